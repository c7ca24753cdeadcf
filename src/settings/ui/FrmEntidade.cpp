#include "settings/ui/FrmEntidade.h"

#include "shell/EdicaoTabela.h"
#include "shell/Funcoes.h"

#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace {

constexpr DefinicaoEdicao kCdsEntidade{
    "CdsEntidade", "SELECT * FROM TABEMPRESA ORDER BY EMPRESA ASC", false, "TABEMPRESA", "", true};

const QStringList &ufs()
{
    static const QStringList u{u"AC"_s, u"AL"_s, u"AM"_s, u"AP"_s, u"BA"_s, u"CE"_s, u"DF"_s,
                               u"ES"_s, u"GO"_s, u"MA"_s, u"MG"_s, u"MS"_s, u"MT"_s, u"PA"_s,
                               u"PB"_s, u"PE"_s, u"PI"_s, u"PR"_s, u"RJ"_s, u"RN"_s, u"RO"_s,
                               u"RR"_s, u"RS"_s, u"SC"_s, u"SE"_s, u"SP"_s, u"TO"_s};
    return u;
}

// The fields every official has, with the suffix of the columns ("_AUTORID", "_CONT", ...).
void oficial(DefinicaoTela &d, const QString &pagina, const QString &sufixo, bool cargo)
{
    QString aviso;
    for (const auto &[campo, mensagem] : TFrmEntidade::cpfs()) {
        if (campo == u"CPF"_s + sufixo)
            aviso = mensagem;
    }
    auto c = [&](const QString &nome, const QString &rotulo, TipoCampo tipo = TipoCampo::Texto) {
        return d.campo(nome + sufixo, rotulo, tipo).pagina(pagina);
    };
    c(u"NOME"_s, u"Nome"_s).largura(50);
    // An empty CPF passes; a wrong one keeps the focus.
    c(u"CPF"_s, u"CPF"_s, TipoCampo::Cpf)
        .aoSair([campo = QString(u"CPF"_s + sufixo), aviso](TelaRegistro &t) {
            const QString cpf = t.texto(campo).trimmed();
            if (!cpf.isEmpty() && !Funcoes::CpfValido(cpf)) {
                t.aviso(aviso);
                t.focar(campo);
            }
        });
    c(u"RG"_s, u"RG"_s).largura(16);
    c(u"END"_s, u"Endereço"_s).largura(50).novaLinha();
    c(u"FONE"_s, u"Fone"_s).largura(16);
    c(u"FILIACAO"_s, u"Filiação"_s).largura(60).novaLinha();
    c(u"EMAIL"_s, u"E-mail"_s).largura(40).novaLinha();
    if (cargo)
        c(u"CARGO"_s, u"Cargo"_s).largura(40);
    c(u"INIMANDATO"_s, u"Início do Mandato"_s, TipoCampo::Data).novaLinha();
    c(u"FIMMANDATO"_s, u"Fim do Mandato"_s, TipoCampo::Data);
}

} // namespace

const QList<std::pair<QString, QString>> &TFrmEntidade::cpfs()
{
    static const QList<std::pair<QString, QString>> c{
        {u"CPF_AUTORID"_s, u"Campo CPF DA AUTORIDADE Inválido!"_s},
        {u"CPF_CONT"_s, u"Campo CPF DO CONTADOR Inválido!"_s},
        {u"CPF_TESOU"_s, u"Campo CPF DO TESOUREIRO Inválido!"_s},
        {u"CPF_ORDENA"_s, u"Campo CPF DO AUTORIZADOR DE DESPESA Inválido!"_s},
        {u"CPF_FINAN"_s, u"Campo CPF DO SECRETÁRIO DE FINANÇAS Inválido!"_s},
    };
    return c;
}

TFrmEntidade::TFrmEntidade(const ContextoTelas &ctx, QWidget *pai) : TelaRegistro(ctx, pai)
{
    setObjectName(u"FrmEntidade"_s);
    DefinicaoTela d(u"Cadastro de Entidades"_s);
    const QString p1 = u"Dados Entidade"_s;
    d.campo(u"EMPRESA"_s, u"Cód."_s, TipoCampo::Inteiro).pagina(p1).somenteLeitura();
    d.campo(u"NOME"_s, u"Nome"_s).pagina(p1).largura(50);
    d.campo(u"CGC"_s, u"CNPJ"_s).pagina(p1).mascara(u"99.999.999/9999-99;_"_s);
    d.campo(u"ENDERECO"_s, u"Endereço"_s).pagina(p1).largura(50).novaLinha();
    d.campo(u"BAIRRO"_s, u"Bairro"_s).pagina(p1).largura(30);
    d.campo(u"CEP"_s, u"CEP"_s).pagina(p1).mascara(u"99999-999;_"_s).novaLinha();
    d.campo(u"FONE"_s, u"Fone"_s).pagina(p1).largura(16);
    d.campo(u"FAX"_s, u"Fax"_s).pagina(p1).largura(16);
    d.campo(u"COD_TCE"_s, u"Código TCE/MT"_s).pagina(p1).largura(8).novaLinha();
    d.campo(u"RESP_LIQUIDA"_s, u"Matric.Resp. Liquidação"_s).pagina(p1).largura(12);

    oficial(d, u"Dados Autoridade"_s, u"_AUTORID"_s, true);
    const QString contador = u"Dados Contador"_s;
    oficial(d, contador, u"_CONT"_s, false);
    d.campo(u"CRC_CONT"_s, u"CRC"_s).pagina(contador).largura(16).novaLinha();
    d.campo(u"UF_CRC_CONT"_s, u"UF CRC"_s, TipoCampo::Lista).pagina(contador).itens(ufs());
    oficial(d, u"Dados Tesoureiro"_s, u"_TESOU"_s, true);
    const QString ordenador = u"Autorizador de Despesa"_s;
    oficial(d, ordenador, u"_ORDENA"_s, true);
    d.campo(u"MATR_ORDENA"_s, u"Matricula"_s).pagina(ordenador).largura(12).novaLinha();
    oficial(d, u"Secretário de Finanças"_s, u"_FINAN"_s, true);

    d.coluna(u"EMPRESA"_s, u"Cód."_s, 5)
        .coluna(u"NOME"_s, u"Nome"_s, 50)
        .coluna(u"CGC"_s, u"CNPJ"_s, 18)
        .coluna(u"COD_TCE"_s, u"Código TCE/MT"_s, 8);
    d.incluir = false;
    d.excluir = false;
    d.alterarNoDuploClique = false;
    d.gradeAcima = true;
    d.primeiroCampo = u"CGC"_s;
    d.limiteErros = 1;
    d.textos.fechar = u"Fechar"_s;
    d.textos.cancelar = u"Cancelar"_s;
    d.textos.erroGravar = Telas::caixa(u"Erro"_s, u"Erro ao Gravar o Registro!"_s, Mensagem::Icone::Erro);
    d.textos.gravou = {};
    d.aoAlterar = [](TelaRegistro &t) {
        if (auto *p = t.findChild<QTabWidget *>(u"Paginas"_s))
            p->setCurrentIndex(0);
    };
    d.aoMostrar = d.aoAlterar;
    auto fonte = std::make_unique<EdicaoTabela>(ctx.dm, kCdsEntidade);
    fonte->definirLimiteErros(1);
    montar(std::move(d), std::move(fonte));
}
