#include "manual/ui/Responsaveis.h"

#include "manual/ui/ConsultasManual.h"

using namespace Qt::StringLiterals;
using namespace ConsultasManual;

namespace {

TabelaCodigos tiposResponsavel(const QString &titulo)
{
    return {u"TIPO_RESPONSAVEL"_s, u"TRESP_CODIGO"_s, u"TRESP_DESCRICAO"_s, titulo};
}

const TabelaCodigos &tiposBem()
{
    static const TabelaCodigos t{u"TIPO_BEM"_s, u"BEM_CODIGO"_s, u"BEM_DESCRICAO"_s, u"T.I. TIPO DE BEM"_s};
    return t;
}

// The kinds of official whose periods carry asset declarations.
const QString kTiposComBens = u"('03','04','05','10','11')"_s;

// A court-table field: the lookup button and the check when it is left.
void campoTribunal(DeclaracaoCampo c, const TabelaCodigos &t, const QString &campo)
{
    c.consulta([t, campo](TelaRegistro &tela) {
         consultarTabela(tela, t, campo);
     }).aoSair([t, campo](TelaRegistro &tela) { conferirTabela(tela, t, campo); });
}

// The period-in-office field of the asset and debt screens (`soComBens`: kinds with assets only).
void campoPeriodo(DefinicaoTela &d, bool soComBens)
{
    const QString filtro = soComBens ? u" AND TIPO_RESP IN "_s + kTiposComBens : QString();
    auto consultar = [filtro](TelaRegistro &t) {
        consultarSql(t, u"Pesquisa Responsável Período Atividade"_s,
                     {{u"CODIGO"_s, u"Código"_s, 6},
                      {u"PESS_MATRICULA"_s, u"Matricula"_s, 10},
                      {u"TIPO_RESP"_s, u"Tipo"_s, 4},
                      {u"TIPO_ATIV"_s, u"Ativ."_s, 4},
                      {u"DATA_REF"_s, u"Data"_s, 10},
                      {u"ORG_CODIGO"_s, u"Orgão"_s, 5}},
                     u"SELECT * FROM TCEMT_RESPATIV WHERE 1 = 1"_s + filtro + u" ORDER BY CODIGO"_s, {},
                     u"CODIGO"_s, u"CODATIV"_s);
    };
    d.campo(u"CODATIV"_s, u"Resp. Período Atividade"_s, TipoCampo::Inteiro)
        .consulta(consultar, u"LocAtiv"_s)
        .aoSair([filtro, consultar](TelaRegistro &t) {
            const QString codigo = t.texto(u"CODATIV"_s).trimmed();
            if (codigo.isEmpty())
                return;
            if (!existe(t.dm(), u"SELECT CODIGO FROM TCEMT_RESPATIV WHERE CODIGO = ?"_s + filtro,
                        {codigo.toInt()}))
                consultar(t);
        });
}

void padraoResponsaveis(DefinicaoTela &d)
{
    d.nomeAlterar = u"BTNALTERA"_s;
    d.alterarNoDuploClique = true;
}

} // namespace

TFrmCadResp::TFrmCadResp(const ContextoTelas &ctx, QWidget *pai) : TelaRegistro(ctx, pai)
{
    setObjectName(u"FrmCadResp"_s);
    DefinicaoTela d(u"CdsCadResp"_s, u"Cadastro de Responsáveis"_s);
    d.campo(u"PESS_MATRICULA"_s, u"Matricula"_s).largura(10);
    d.campo(u"NOME"_s, u"Nome"_s).largura(40);
    d.campo(u"RG"_s, u"RG"_s).largura(15);
    d.campo(u"CASADO"_s, u"Casado"_s, TipoCampo::Lista).itens({u"SIM"_s, u"NÃO"_s}).novaLinha();
    d.campo(u"CONJUGUE"_s, u"Nome do Conjugue"_s).largura(40);
    d.campo(u"CPFCONJUGUE"_s, u"CPF do Conjugue"_s, TipoCampo::Cpf);
    d.campo(u"NOMEPAI"_s, u"Nome do Pai"_s).largura(40).novaLinha();
    d.campo(u"NOMEMAE"_s, u"Nome da Mãe"_s).largura(40);
    d.campo(u"ENDERECO"_s, u"Endereço"_s).largura(40).novaLinha();
    d.campo(u"COMPLEMENTO"_s, u"Complemento"_s).largura(15);
    d.campo(u"BAIRRO"_s, u"Bairro"_s).largura(20);
    d.campo(u"CEP"_s, u"CEP"_s).largura(9).novaLinha();
    d.campo(u"FONE"_s, u"Telefone"_s).largura(14);
    d.campo(u"CELULAR"_s, u"Celular"_s).largura(14);
    d.campo(u"EMAIL"_s, u"E-mail"_s).largura(30).novaLinha();
    d.campo(u"CRC"_s, u"CRC"_s).largura(16);
    d.coluna(u"PESS_MATRICULA"_s, u"Matricula"_s, 10)
        .coluna(u"NOME"_s, u"Nome"_s, 40)
        .coluna(u"RG"_s, u"RG"_s, 15)
        .coluna(u"CASADO"_s, u"Casado"_s, 6)
        .coluna(u"FONE"_s, u"Telefone"_s, 14)
        .coluna(u"EMAIL"_s, u"E-mail"_s, 30);

    const auto casado = [](TelaRegistro &t) { return t.texto(u"CASADO"_s) == u"SIM"; };
    d.obrigatorio(u"PESS_MATRICULA"_s, u"Campo \"Matricula\" Obrigatório!!!"_s)
        .regra(
            [this](TelaRegistro &t) {
                // The natural key: a new number, or a changed one, must not be in the table yet.
                const QString numero = t.texto(u"PESS_MATRICULA"_s).trimmed();
                if (!t.incluindo() && numero == m_matriculaOriginal)
                    return true;
                return !existe(t.dm(), u"SELECT PESS_MATRICULA FROM TCEMT_RESP WHERE PESS_MATRICULA = ?"_s,
                               {numero});
            },
            u"PESS_MATRICULA"_s, u"Matrícula já Cadastrada!!!"_s, Mensagem::Icone::Atencao)
        .obrigatorio(u"NOME"_s, u"Campo \"Nome\" Obrigatório!!!"_s)
        .obrigatorio(u"RG"_s, u"Campo \"RG\" Obrigatório!!!"_s)
        .obrigatorio(u"CONJUGUE"_s, u"Campo \"Nome do Conjugue\" Obrigatório!!!"_s, casado)
        .obrigatorio(u"CPFCONJUGUE"_s, u"Campo \"CPF do Conjugue\" Obrigatório!!!"_s, casado)
        .obrigatorio(u"NOMEMAE"_s, u"Campo \"Nãe\" Obrigatório!!!"_s)
        .obrigatorio(u"ENDERECO"_s, u"Campo \"Endereço\" Obrigatório!!!"_s)
        .obrigatorio(u"BAIRRO"_s, u"Campo \"Bairro\" Obrigatório!!!"_s)
        .obrigatorio(u"CEP"_s, u"Campo \"CEP\" Obrigatório!!!"_s)
        .obrigatorio(u"FONE"_s, u"Campo \"TELEFONE\" a partir de 2013 é Obrigatório!!!"_s)
        .obrigatorio(u"CELULAR"_s, u"Campo \"CELULAR\" a partir de 2013 é Obrigatório!!!"_s)
        .obrigatorio(u"EMAIL"_s, u"Campo \"E-MAIL\" a partir de 2013 é Obrigatório!!!"_s);
    d.aoIncluir = [this](TelaRegistro &t) {
        m_matriculaOriginal.clear();
        t.definirValor(u"CASADO"_s, u"SIM"_s);
    };
    d.aoAlterar = [this](TelaRegistro &t) { m_matriculaOriginal = t.texto(u"PESS_MATRICULA"_s).trimmed(); };
    padraoResponsaveis(d);
    montar(std::move(d));
}

TFrmRemResp::TFrmRemResp(const ContextoTelas &ctx, QWidget *pai) : TelaRegistro(ctx, pai)
{
    setObjectName(u"FrmRemResp"_s);
    DefinicaoTela d(u"CdsRem"_s, u"Remuneração Responsável"_s);
    d.entidade();
    campoTribunal(d.campo(u"TIPO"_s, u"Tipo do Responsável"_s).largura(3),
                  tiposResponsavel(u"T.I. TIPO RESPONSÁVEL"_s), u"TIPO"_s);
    d.campo(u"MES"_s, u"Mês"_s).mascara(u"99;_"_s).novaLinha();
    d.campo(u"ANO"_s, u"Ano"_s).mascara(u"9999;_"_s);
    d.campo(u"LEI"_s, u"Lei"_s).largura(10);
    d.campo(u"DTLEI"_s, u"Data da Lei"_s, TipoCampo::Data);
    d.campo(u"DTVIG"_s, u"Data da Vigência"_s, TipoCampo::Data).novaLinha();
    d.campo(u"VALOR"_s, u"Valor"_s, TipoCampo::Valor);
    d.obrigatorio(u"EMPRESA"_s, u"Campo Entidade Obrigatório!!!"_s)
        .obrigatorio(u"TIPO"_s, u"Campo Tipo do Responsável Obrigatório!!!"_s)
        .obrigatorio(u"MES"_s, u"Campo Mês Obrigatório!!!"_s)
        .obrigatorio(u"ANO"_s, u"Campo Ano Obrigatório!!!"_s)
        .obrigatorio(u"LEI"_s, u"Campo Lei Obrigatório!!!"_s)
        .obrigatorio(u"DTLEI"_s, u"Campo Data da Lei Obrigatório!!!"_s)
        .obrigatorio(u"DTVIG"_s, u"Campo Data da Vigência Obrigatório!!!"_s)
        .obrigatorio(u"VALOR"_s, u"Campo Valor Obrigatório!!!"_s);
    padraoResponsaveis(d);
    montar(std::move(d));
}

TFrmRespAtiv::TFrmRespAtiv(const ContextoTelas &ctx, QWidget *pai) : TelaRegistro(ctx, pai)
{
    setObjectName(u"FrmRespAtiv"_s);
    DefinicaoTela d(u"CdsRespAtiv"_s, u"Responsável Período Atividade"_s);
    auto consultarResp = [](TelaRegistro &t) {
        consultarSql(t, u"Pesquisa Responsáveis"_s,
                     {{u"PESS_MATRICULA"_s, u"Matricula"_s, 10}, {u"NOME"_s, u"Nome"_s, 50}},
                     u"SELECT * FROM TCEMT_RESP ORDER BY NOME"_s, {}, u"PESS_MATRICULA"_s,
                     u"PESS_MATRICULA"_s);
    };
    d.campo(u"PESS_MATRICULA"_s, u"Responsável"_s)
        .largura(10)
        .consulta(consultarResp, u"LocResp"_s)
        .aoSair([consultarResp](TelaRegistro &t) {
            const QString n = t.texto(u"PESS_MATRICULA"_s).trimmed();
            if (!n.isEmpty() &&
                !existe(t.dm(), u"SELECT PESS_MATRICULA FROM TCEMT_RESP WHERE PESS_MATRICULA = ?"_s, {n}))
                consultarResp(t);
        });
    campoTribunal(d.campo(u"TIPO_RESP"_s, u"Tipo Responsável"_s).largura(3),
                  tiposResponsavel(u"T.I. TIPO DE RESPONSÁVEL"_s), u"TIPO_RESP"_s);
    d.campo(u"TIPO_ATIV"_s, u"Atividade"_s, TipoCampo::Opcoes)
        .itens({u"1-Inicio Atividade"_s, u"2-Fim Atividade"_s}, {u"1"_s, u"2"_s})
        .novaLinha();
    d.campo(u"DATA_REF"_s, u"Data Inicio/Fim"_s, TipoCampo::Data);
    auto consultarOrgao = [](TelaRegistro &t) {
        consultarSql(t, u"Pesquisa Orgão"_s, {{u"ORGAO"_s, u"Orgão"_s, 6}, {u"NOME"_s, u"Descrição"_s, 50}},
                     u"SELECT DISTINCT ORGAO,NOME FROM TABORGAO ORDER BY ORGAO"_s, {}, u"ORGAO"_s,
                     u"ORG_CODIGO"_s);
    };
    d.campo(u"ORG_CODIGO"_s, u"Orgão"_s)
        .largura(3)
        .novaLinha()
        .consulta(consultarOrgao, u"LocOrgao"_s)
        .aoSair([consultarOrgao](TelaRegistro &t) {
            const QString o = t.texto(u"ORG_CODIGO"_s).trimmed();
            if (!o.isEmpty() && !existe(t.dm(), u"SELECT FIRST 1 ORGAO FROM TABORGAO WHERE ORGAO = ?"_s, {o}))
                consultarOrgao(t);
        });
    d.campo(u"ORDENADOR"_s, u"Ordenador de Despesa"_s, TipoCampo::Lista).itens({u"SIM"_s, u"NÃO"_s});
    d.obrigatorio(u"PESS_MATRICULA"_s, u"Campo \"Responsável\" Obrigatório!!!"_s)
        .obrigatorio(u"TIPO_RESP"_s, u"Campo \"Tipo Responsável\" Obrigatório!!!"_s)
        .obrigatorio(u"DATA_REF"_s, u"Campo \"Data Inicio/Fim\" Obrigatório!!!"_s)
        .obrigatorio(u"ORG_CODIGO"_s, u"Campo \"Orgão\" Obrigatório!!!"_s);
    d.aoIncluir = [](TelaRegistro &t) {
        t.definirValor(u"TIPO_ATIV"_s, u"1"_s);
        t.definirValor(u"ORDENADOR"_s, u"NÃO"_s);
    };
    padraoResponsaveis(d);
    montar(std::move(d));
}

TFrmRespBem::TFrmRespBem(const ContextoTelas &ctx, QWidget *pai) : TelaRegistro(ctx, pai)
{
    setObjectName(u"FrmRespBem"_s);
    DefinicaoTela d(u"CdsRespBem"_s, u"Declaração Bem Responsável"_s);
    campoPeriodo(d, true);
    d.campo(u"DATA_DECL"_s, u"Data da Declaração"_s, TipoCampo::Data);
    d.campo(u"COMPL_BEM"_s, u"Descrição do Bem"_s).largura(50).novaLinha();
    campoTribunal(d.campo(u"TIPO_BEM"_s, u"Tipo de Bem"_s, TipoCampo::Inteiro).largura(4), tiposBem(),
                  u"TIPO_BEM"_s);
    d.campo(u"REG_CARTORIO"_s, u"Registro no Cartório"_s).largura(20).novaLinha();
    // The registry office: the asset file sends it with the registration number.
    d.campo(u"CARTORIO"_s, u"Cartório"_s).largura(40);
    d.campo(u"ENDERECO"_s, u"Endereço do Cartório"_s).largura(50).novaLinha();
    d.campo(u"DTAQUISICAO"_s, u"Data de Aquisição"_s, TipoCampo::Data).novaLinha();
    auto consultarFornecedor = [](TelaRegistro &t) {
        consultarSql(t, u"Pesquisa Fornecedores"_s,
                     {{u"CODIF"_s, u"Código"_s, 8}, {u"NOME"_s, u"Nome"_s, 50}},
                     u"SELECT * FROM DESFOR ORDER BY NOME"_s, {}, u"CODIF"_s, u"CODIF"_s);
    };
    d.campo(u"CODIF"_s, u"Vendedor"_s, TipoCampo::Inteiro)
        .consulta(consultarFornecedor, u"LocDesfor"_s)
        .aoSair([consultarFornecedor](TelaRegistro &t) {
            const QString c = t.texto(u"CODIF"_s).trimmed();
            if (!c.isEmpty() && !existe(t.dm(), u"SELECT CODIF FROM DESFOR WHERE CODIF = ?"_s, {c.toInt()}))
                consultarFornecedor(t);
        });
    d.campo(u"VALOR"_s, u"Valor"_s, TipoCampo::Valor);
    d.obrigatorio(u"CODATIV"_s, u"Campo \"Responsável\" Obrigatório!!!"_s)
        .obrigatorio(u"DATA_DECL"_s, u"Campo \"Data de Inscrição\" Obrigatório!!!"_s)
        .obrigatorio(u"TIPO_BEM"_s, u"Campo \"Tipo de Bem\" Obrigatório!!!"_s);
    padraoResponsaveis(d);
    montar(std::move(d));
}

TFrmRespDiv::TFrmRespDiv(const ContextoTelas &ctx, QWidget *pai) : TelaRegistro(ctx, pai)
{
    setObjectName(u"FrmRespDiv"_s);
    DefinicaoTela d(u"CdsRespDiv"_s, u"Responsável Saldo Dívida"_s);
    campoPeriodo(d, false);
    d.campo(u"DATASALDO"_s, u"Data Saldo"_s, TipoCampo::Data);
    d.campo(u"ORIGEM_DIVIDA"_s, u"Origem da Dívida"_s).largura(50).novaLinha();
    d.campo(u"VALOR"_s, u"Valor"_s, TipoCampo::Valor).novaLinha();
    d.obrigatorio(u"CODATIV"_s, u"Campo \"Resp.Ativ.\" Obrigatório!!!"_s)
        .obrigatorio(u"DATASALDO"_s, u"Campo \"Data Saldo\" Obrigatório!!!"_s)
        .obrigatorio(u"ORIGEM_DIVIDA"_s, u"Campo \"Origem da Dívida\" Obrigatório!!!"_s)
        .obrigatorio(u"VALOR"_s, u"Campo \"Valor\" Obrigatório!!!"_s);
    padraoResponsaveis(d);
    montar(std::move(d));
}
