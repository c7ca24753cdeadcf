#include "manual/ui/Previdencia.h"

#include "manual/ui/FrmLocLei.h"

using namespace Qt::StringLiterals;

namespace {

const QString kEntidade = u"Campo Entidade Obrigatório!!!"_s;
const QString kMes = u"Campo Mês de Referência Obrigatório!!!"_s;
const QString kValor = u"Campo Valor da Despesa Obrigatório!!!"_s;

const QStringList &meses()
{
    static const QStringList m{u"01-Janeiro"_s,  u"02-Fevereiro"_s, u"03-Março"_s,    u"04-Abril"_s,
                               u"05-Maio"_s,     u"06-Junho"_s,     u"07-Julho"_s,    u"08-Agosto"_s,
                               u"09-Setembro"_s, u"10-Outubro"_s,   u"11-Novembro"_s, u"12-Dezembro"_s};
    return m;
}

const QStringList &tiposEntidade()
{
    static const QStringList t{
        u"1-Prefeitura"_s,      u"2-Câmara"_s, u"3-Previdência Social"_s, u"4-Assistência Social"_s,
        u"5-Educação/Ensino"_s, u"6-Saúde"_s,  u"7-Água e Esgoto"_s,      u"8-Consórcio"_s,
        u"9-Associação"_s,      QString()};
    return t;
}

// The law number and year with the law lookup beside the year.
void camposLei(DefinicaoTela &d)
{
    d.campo(u"LEI_NUMERO"_s, u"Lei Número"_s, TipoCampo::Inteiro);
    d.campo(u"ANOLEI"_s, u"Ano Lei"_s)
        .mascara(u"9999;_"_s)
        .consulta([](TelaRegistro &t) { Leis::LocLEIClick(t); }, u"LocLEI"_s);
}

} // namespace

TFrmPrevBeneficio::TFrmPrevBeneficio(const ContextoTelas &ctx, QWidget *pai) : TelaRegistro(ctx, pai)
{
    setObjectName(u"FrmPrevBeneficio"_s);
    DefinicaoTela d(u"CdsPBeneficio"_s, u"Lançamento da Tabela Previdência Beneficio"_s);
    d.entidade();
    camposLei(d);
    d.campo(u"TIPOBENEFICIO"_s, u"Tipo de Benefício"_s, TipoCampo::Lista)
        .itens({u"01-Salário Família"_s, u"02-Salário Maternidade"_s, u"03-Auxilio Funderal"_s,
                u"04-Auxílio Doença"_s, u"36-Auxílio Natalidade"_s, u"37-Auxílio Reclusão"_s,
                u"38-Auxílio Creche"_s, u"39-Auxílio Invalidez"_s, u"40-Auxílio Acidente"_s,
                u"41-Assistência Pré - Escolar"_s});
    d.obrigatorio(u"EMPRESA"_s, kEntidade)
        .obrigatorio(u"TIPOBENEFICIO"_s, u"Campo Tipo de Benefício Obrigatório!!!"_s)
        .obrigatorio(u"LEI_NUMERO"_s, u"Campo Lei Número Obrigatório!!!"_s)
        .obrigatorio(u"ANOLEI"_s, u"Campo Ano Lei Obrigatório!!!"_s);
    Leis::exigirLei(d);
    d.alterarNoDuploClique = false;
    montar(std::move(d));
}

TFrmPrevContribuicao::TFrmPrevContribuicao(const ContextoTelas &ctx, QWidget *pai) : TelaRegistro(ctx, pai)
{
    setObjectName(u"FrmPrevContribuicao"_s);
    DefinicaoTela d(u"CdsPContribuicao"_s, u"Lançamento de Aliquota de Contribuição"_s);
    d.entidade();
    d.campo(u"TIPOCONTRIBUICAO"_s, u"Tipo de Contribuição"_s, TipoCampo::Lista)
        .itens({u"1-Patronal"_s, u"2-Servidor"_s, u"3-Inativo"_s, u"4-Pensionista"_s});
    camposLei(d);
    d.campo(u"ALIQUOTA"_s, u"Alíquota"_s, TipoCampo::Valor);
    d.obrigatorio(u"EMPRESA"_s, kEntidade)
        .obrigatorio(u"TIPOCONTRIBUICAO"_s, u"Campo Tipo de Contribuição Obrigatório!!!"_s)
        .obrigatorio(u"LEI_NUMERO"_s, u"Campo Lei Número Obrigatório!!!"_s)
        .obrigatorio(u"ANOLEI"_s, u"Campo Ano Lei Obrigatório!!!"_s);
    Leis::exigirLei(d);
    d.obrigatorio(u"ALIQUOTA"_s, u"Campo Aliquota Obrigatório!!!"_s);
    d.alterarNoDuploClique = false;
    montar(std::move(d));
}

TFrmPrevDespesa::TFrmPrevDespesa(const ContextoTelas &ctx, QWidget *pai) : TelaRegistro(ctx, pai)
{
    setObjectName(u"FrmPrevDespesa"_s);
    DefinicaoTela d(u"CdsPDespesa"_s, u"Lançamento de Despesa Realizadas"_s);
    d.entidade();
    d.campo(u"TIPODESPESA"_s, u"Tipo de Despesa"_s, TipoCampo::Lista)
        .itens({u"01-Proventos"_s, u"02-Pensões"_s, u"03-Outros Benef. Previdênciarios"_s,
                u"04-Despesa Administrativa"_s, u"05-Despesa com Aplicações Financeiras"_s,
                u"06-Serviço de Calculo Atuarial"_s, u"07-Consultoria e Assessoria Técnica"_s,
                u"08-Alocação de Sistemas"_s, u"09-Contribuição de Reservas"_s,
                u"10-Pagto. Pessoal Vinculados ao RPPS"_s});
    d.campo(u"VALOR"_s, u"Valor"_s, TipoCampo::Valor);
    d.campo(u"MES"_s, u"Mês de Referência"_s, TipoCampo::Lista).itens(meses());
    d.obrigatorio(u"EMPRESA"_s, kEntidade)
        .obrigatorio(u"TIPODESPESA"_s, u"Campo Tipo de Despesa Obrigatório!!!"_s)
        .obrigatorio(u"MES"_s, kMes)
        .obrigatorio(u"VALOR"_s, kValor);
    d.alterarNoDuploClique = false;
    montar(std::move(d));
}

TFrmPrevFolha::TFrmPrevFolha(const ContextoTelas &ctx, QWidget *pai) : TelaRegistro(ctx, pai)
{
    setObjectName(u"FrmPrevFolha"_s);
    DefinicaoTela d(u"CdsPFolha"_s, u"Folha Segurado"_s);
    d.entidade();
    d.campo(u"TIPOENTIDADE"_s, u"Tipo de Entidade"_s, TipoCampo::Lista).itens(tiposEntidade());
    d.campo(u"VALOR"_s, u"Valor"_s, TipoCampo::Valor);
    d.campo(u"TIPORFOLHA"_s, u"Tipo de Folha"_s, TipoCampo::Lista)
        .itens({u"1-Servidor"_s, u"2-Inativo"_s, u"3-Pensionista"_s});
    d.campo(u"MES"_s, u"Mês de Referência"_s, TipoCampo::Lista).itens(meses());
    d.campo(u"UGCODIGO"_s, u"Código da UG"_s).largura(8);
    d.obrigatorio(u"EMPRESA"_s, kEntidade)
        .obrigatorio(u"TIPOENTIDADE"_s, u"Campo Tipo de Entidade Obrigatório!!!"_s)
        .obrigatorio(u"TIPORFOLHA"_s, u"Campo Tipo de Folha Obrigatório!!!"_s)
        .obrigatorio(u"MES"_s, kMes)
        .obrigatorio(u"UGCODIGO"_s, u"Campo Código da UG Obrigatório!!!"_s)
        .obrigatorio(u"VALOR"_s, kValor);
    d.alterarNoDuploClique = false;
    montar(std::move(d));
}

TFrmPrevRecurso::TFrmPrevRecurso(const ContextoTelas &ctx, QWidget *pai) : TelaRegistro(ctx, pai)
{
    setObjectName(u"FrmPrevRecurso"_s);
    DefinicaoTela d(u"CdsPRecurso"_s, u"Lançamento de Origem do Recurso"_s);
    d.campo(u"DATA"_s, u"Data"_s, TipoCampo::Data);
    d.entidade();
    d.campo(u"TIPOENTIDADE"_s, u"Tipo de Entidade"_s, TipoCampo::Lista).itens(tiposEntidade());
    d.campo(u"TIPORECURSO"_s, u"Tipo de Recurso"_s, TipoCampo::Lista)
        .itens({u"1-Servidor"_s, u"2-Patronal"_s, u"3-Aplicação Financeira"_s,
                u"4-Recebimento Compensação Financeira"_s, u"5-Recebimento Multas e Juros de Mora"_s,
                u"6-Parcelamento de Dívida"_s});
    d.campo(u"MES"_s, u"Mês de Referência"_s, TipoCampo::Lista).itens(meses());
    d.campo(u"VALOR"_s, u"Valor"_s, TipoCampo::Valor);
    d.campo(u"UGCODIGO"_s, u"Código da UG"_s).largura(8);
    d.obrigatorio(u"EMPRESA"_s, kEntidade)
        .obrigatorio(u"TIPOENTIDADE"_s, u"Campo Tipo de Entidade Obrigatório!!!"_s)
        .obrigatorio(u"TIPORECURSO"_s, u"Campo Tipo de Recurso Obrigatório!!!"_s)
        .obrigatorio(u"MES"_s, kMes)
        .obrigatorio(u"DATA"_s, u"Campo Data Obrigatório!!!"_s)
        .obrigatorio(u"VALOR"_s, kValor)
        .obrigatorio(u"UGCODIGO"_s, u"Campo Código da UG Obrigatório!!!"_s);
    d.alterarNoDuploClique = false;
    montar(std::move(d));
}
