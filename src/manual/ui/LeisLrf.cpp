/*
 * Builds several record screens on TelaRegistro, each describing its fields, required checks,
 * rules and hooks in a DefinicaoTela and handing it to montar(). The law screen also adds an
 * import that creates law records from numbers found in other tables of the database and saves
 * them in one write. The drop-downs of the impact and liability screens are filled when the screen
 * is shown, from a table through listaTribunal.
 */
#include "manual/ui/LeisLrf.h"

#include "manual/ui/ConsultasManual.h"
#include "manual/ui/FrmLocLei.h"
#include "shell/BaseDados.h"

#include <QDate>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;
using namespace ConsultasManual;

namespace {

// Shared by the screens whose entity field is required through obrigatorio.
const QString kEntidade = u"Campo Entidade Obrigatório!!!"_s;

// The laws the suite's own tables name, with the client's entity and the approval date.
const QString kSqlImportar =
    u"SELECT (SELECT FIRST 1 EMPRESA FROM CADCLI) AS EMPRESA, LEI AS NUMERO, COALESCE(DTAPROV, DTLEI) AS "
    "DATA FROM PPA_CADASTRO WHERE LEI <> '' "
    "UNION SELECT (SELECT FIRST 1 EMPRESA FROM CADCLI), LEI, DTLEI FROM CADDECRETO WHERE DTLEI IS NOT NULL "
    "UNION SELECT (SELECT FIRST 1 EMPRESA FROM CADCLI), LEI, DTLEI FROM PARAMORC "
    "UNION SELECT (SELECT FIRST 1 EMPRESA FROM CADCLI), CAST(LEI_NUMERO AS VARCHAR(10)), DT_LEI FROM "
    "TABUNIDADE WHERE LEI_NUMERO IS NOT NULL"_s;

// A field with no control is checked as plain text; otherwise the control's own fill kind decides
// what counts as filled.
bool preenchido(TelaRegistro &t, const QString &campo)
{
    const ControleCampo *c = t.campo(campo);
    return Verificacoes::preenchido(c ? c->preenchimento() : Verificacoes::Preenchimento::Texto,
                                    t.texto(campo));
}

// A court-table drop-down: shows the descriptions (or "code-description") and stores the codes.
void listaTribunal(TelaRegistro &t, const QString &campo, const QString &tabela, const QString &chave,
                   const QString &descricao)
{
    QStringList itens, valores;
    // If the table cannot be read, the drop-down keeps whatever items it had.
    if (!itensTabela(t, tabela, chave, descricao, 0, u""_s, itens, valores))
        return;
    // Only the description is shown.
    for (qsizetype i = 0; i < itens.size(); ++i)
        itens[i] = itens[i].mid(valores[i].size());
    // Each shown item loses as many leading characters as its code has, e.g. two for code "12",
    // while the stored values remain the codes.
    t.definirItens(campo, itens, valores);
}

} // namespace

TFrmLeiManual::TFrmLeiManual(const ContextoTelas &ctx, QWidget *pai) : TelaRegistro(ctx, pai)
{
    setObjectName(u"FrmLeiManual"_s);
    DefinicaoTela d(u"CdsLei"_s, u"Lançamento Manual de Leis"_s);
    d.entidade();
    d.campo(u"ESFERA"_s, u"Esfera"_s, TipoCampo::Lista)
        .itens({u"1-Federal"_s, u"2-Estadual"_s, u"3-Municipal"_s});
    d.campo(u"NATUREZA"_s, u"Natureza"_s, TipoCampo::Lista).largura(30);
    d.campo(u"LEI_NUMERO"_s, u"Lei Número"_s, TipoCampo::Inteiro).novaLinha();
    // Only a warning on leaving the field: the record can still be saved. The second parameter
    // excludes the law's own number, so a law cannot point to itself.
    d.campo(u"LEI_NUMEROALT"_s, u"Lei Alterada"_s, TipoCampo::Inteiro).aoSair([](TelaRegistro &t) {
        const QString alterada = t.texto(u"LEI_NUMEROALT"_s).trimmed();
        if (alterada.isEmpty())
            return;
        if (!existe(t.dm(), u"SELECT LEI_NUMERO FROM TCEMT_LEI WHERE LEI_NUMERO = ? AND LEI_NUMERO <> ?"_s,
                    {alterada.toInt(), t.texto(u"LEI_NUMERO"_s).trimmed().toInt()}))
            t.aviso(u"Lei a ser alterada não Cadastrada!!!"_s);
    });
    d.campo(u"LEI_TIPOALTERA"_s, u"Tipo de Alteração"_s, TipoCampo::Lista)
        .itens({u"1-Revogada"_s, u"2-Alterada"_s});
    d.campo(u"LEI_ALTERA"_s, u"Altera Lei"_s, TipoCampo::Lista).itens({u"S"_s, u"N"_s});
    d.campo(u"DATAAPROVACAO"_s, u"Data de Aprovação"_s, TipoCampo::Data).novaLinha();
    d.campo(u"LEI_DATAPUBLICACAO"_s, u"Data de Publicação"_s, TipoCampo::Data);
    d.campo(u"LEI_VEICCOMUNICACAO"_s, u"Veículo de Comunicação"_s).largura(50).novaLinha();
    // LEI_NUMEROALT and LEI_TIPOALTERA are required only when LEI_ALTERA holds "S".
    const auto altera = [](TelaRegistro &t) { return t.texto(u"LEI_ALTERA"_s) == u"S"; };
    d.obrigatorio(u"EMPRESA"_s, kEntidade)
        .obrigatorio(u"LEI_NUMERO"_s, u"Campo Lei Obrigatório!!!"_s)
        .obrigatorio(u"ESFERA"_s, u"Campo Esfera Obrigatório!!!"_s)
        .obrigatorio(u"NATUREZA"_s, u"Campo Natureza Obrigatório!!!"_s)
        .obrigatorio(u"DATAAPROVACAO"_s, u"Campo Data de Aprovação Obrigatório!!!"_s)
        .obrigatorio(u"LEI_ALTERA"_s, u"Campo Altera Lei Obrigatório!!!"_s)
        .obrigatorio(u"LEI_NUMEROALT"_s, u"Campo Lei Alterada Obrigatório!!!"_s, altera)
        .obrigatorio(u"LEI_TIPOALTERA"_s, u"Campo Tipo de Alteração Obrigatório!!!"_s, altera)
        .regra(
            [](TelaRegistro &t) {
                // A number is registered once, whatever the entity or the year.
                return !t.incluindo() ||
                       !existe(t.dm(), u"SELECT LEI_NUMERO FROM TCEMT_LEI WHERE LEI_NUMERO = ?"_s,
                               {t.texto(u"LEI_NUMERO"_s).trimmed().toInt()});
            },
            u"LEI_NUMERO"_s, u"Lei já Cadastrada!!!"_s, Mensagem::Icone::Atencao);
    // No values are given, so the field stores the shown text itself, "NN-" plus up to 27
    // characters of description.
    d.aoMostrar = [](TelaRegistro &t) {
        // The natures of the court's table: "NN-" and the first 27 characters of the description.
        QStringList itens, valores;
        if (itensTabela(t, u"NATUREZA_LEI"_s, u"NLEI_CODIGO"_s, u"NLEI_DESCRICAO"_s, 2, u"-"_s, itens,
                        valores, 27))
            t.definirItens(u"NATUREZA"_s, itens);
    };
    // The cast holds because this button is added only to this screen's definition.
    d.botao(
        u"Importar"_s, [](TelaRegistro &t) { static_cast<TFrmLeiManual &>(t).BtnImportarClick(); },
        u"BtnImportar"_s);
    d.alterarNoDuploClique = true;
    montar(std::move(d));
}

// Ignored while a record is being edited.
void TFrmLeiManual::BtnImportarClick()
{
    if (editando())
        return;
    QSqlQuery q(dm().Conexao());
    q.setForwardOnly(true);
    if (!q.exec(kSqlImportar)) {
        dm().Tratar_Erro(q.lastError().text());
        return;
    }
    struct Lei
    {
        QVariant empresa;
        int numero;
        QDate data;
    };
    QList<Lei> leis;
    // Numbers with other characters, or empty, are skipped; a number such as " 15 " is trimmed and
    // kept.
    while (q.next()) {
        bool ok = false;
        const int numero = q.value(1).toString().trimmed().toInt(&ok);
        if (ok) // a number the suite keeps with other characters is no law number
            leis.append({q.value(0), numero, q.value(2).toDate()});
    }
    // The result set is released before the rows are written.
    q.finish();
    if (leis.isEmpty()) {
        mensageiro().mostrar(Telas::caixa(u"Informação"_s, u"Não há registros para importar!!!"_s,
                                          Mensagem::Icone::Informacao));
        return;
    }
    DataSet &ds = dados();
    // Numbers already in the screen's rows plus each number added in this run, so a number that
    // several source tables name is added once; the first row read wins.
    QSet<int> presentes;
    for (int i = 0; i < ds.recordCount(); ++i)
        presentes.insert(ds.row(i).asString(u"LEI_NUMERO").toInt());
    bool novas = false;
    for (const Lei &l : std::as_const(leis)) {
        if (presentes.contains(l.numero))
            continue;
        presentes.insert(l.numero);
        ds.append();
        ds.setValue(ds.fieldIndex(u"EMPRESA"_s), l.empresa);
        ds.setValue(ds.fieldIndex(u"LEI_NUMERO"_s), l.numero);
        // Fixed defaults written as the drop-down texts, so the natures list can show them.
        ds.setString(u"ESFERA", u"3-Municipal");
        ds.setString(u"NATUREZA", u"5-Outros");
        ds.setString(u"LEI_ALTERA", u"N");
        // A source row with no date leaves the approval date empty.
        if (l.data.isValid())
            ds.setValue(ds.fieldIndex(u"DATAAPROVACAO"_s), l.data);
        ds.post();
        novas = true;
    }
    // Everything appended is saved in one write. On failure cancelUpdates drops all pending rows,
    // each database error is reported, and the screen is reloaded.
    if (novas) {
        const ResultadoGravacao r = fonte().gravar();
        if (!r.ok) {
            ds.cancelUpdates();
            for (const QString &e : r.errosBanco)
                dm().Tratar_Erro(e);
            mensageiro().mostrar(
                Telas::caixa(u"Erro"_s, u"Erro ao Efetuar a Importação!!!"_s, Mensagem::Icone::Erro));
            recarregar();
            return;
        }
    }
    // Also shown when every number already existed and nothing was written.
    mensageiro().mostrar(
        Telas::caixa(u"Informação"_s, u"Importação Efetuada com Sucesso!!!"_s, Mensagem::Icone::Informacao));
    recarregar();
}

TFrmAnexo::TFrmAnexo(const ContextoTelas &ctx, QWidget *pai) : TelaRegistro(ctx, pai)
{
    setObjectName(u"FrmAnexo"_s);
    DefinicaoTela d(u"Cdsanexos"_s, u"Lançamento de Publicação de Anexos"_s);
    d.entidade();
    // The mask limits the year to four digits.
    d.campo(u"LRFPA_EXERCICIO"_s, u"Exercício"_s).mascara(u"9999;_"_s);
    d.campo(u"LRFPA_PERIODO"_s, u"Período"_s).largura(2);
    d.campo(u"LRFPA_TIPO"_s, u"Tipo"_s, TipoCampo::Lista).itens({u"RREO"_s, u"RGF"_s}).novaLinha();
    d.campo(u"LRFPA_PERIODICIDADE"_s, u"Periodicidade"_s, TipoCampo::Lista)
        .itens({u"Semestral"_s, u"Quadrimestral"_s});
    d.campo(u"LRFPA_VEICCOMUNICACAO"_s, u"Veículo de Comunicação"_s).largura(50).novaLinha();
    d.campo(u"LRFPA_DATA"_s, u"Data"_s, TipoCampo::Data);
    d.obrigatorio(u"EMPRESA"_s, kEntidade)
        .obrigatorio(u"LRFPA_EXERCICIO"_s, u"Campo Exercicio Obrigatório!!!"_s)
        .obrigatorio(u"LRFPA_TIPO"_s, u"Campo Tipo Obrigatório!!!"_s)
        .obrigatorio(u"LRFPA_PERIODO"_s, u"Campo Periodo Obrigatório!!!"_s)
        .obrigatorio(u"LRFPA_PERIODICIDADE"_s, u"Campo Periodicidade Obrigatório!!!"_s)
        .obrigatorio(u"LRFPA_DATA"_s, u"Campo Data Obrigatório!!!"_s)
        .obrigatorio(u"LRFPA_VEICCOMUNICACAO"_s, u"Campo Veículo de Comunicação Obrigatório!!!"_s);
    d.alterarNoDuploClique = false;
    montar(std::move(d));
}

TFrmEstimativa::TFrmEstimativa(const ContextoTelas &ctx, QWidget *pai) : TelaRegistro(ctx, pai)
{
    setObjectName(u"FrmEstimativa"_s);
    DefinicaoTela d(u"CdsEstimativa"_s, u"Lançamento de Estimativa de Impacto"_s);
    // This screen's entity field is ENTIDADE, and obrigatorio below names it so.
    d.entidade(u"ENTIDADE"_s);
    d.campo(u"DATA"_s, u"Data"_s, TipoCampo::Data);
    d.campo(u"TIPO"_s, u"Tipo de Impacto"_s, TipoCampo::Lista).largura(60).novaLinha();
    // A check mark stored as "S" or "N"; each new record starts with "N" through aoIncluir.
    d.campo(u"DECLARACAO"_s, u"Existe declaração do Ordenador"_s, TipoCampo::Marca)
        .itens({}, {u"S"_s, u"N"_s})
        .novaLinha();
    d.campo(u"ATO"_s, u"Informar o(s) ato(s) administrativo(s)"_s, TipoCampo::Memo).novaLinha();
    d.obrigatorio(u"ENTIDADE"_s, kEntidade)
        .obrigatorio(u"DATA"_s, u"Campo Data Obrigatório!!!"_s)
        .obrigatorio(u"ATO"_s, u"Campo Ato Administrativo Obrigatório!!!"_s);
    d.aoMostrar = [](TelaRegistro &t) {
        listaTribunal(t, u"TIPO"_s, u"TIPO_IMPACTO_LRF"_s, u"TIMPLRF_CODIGO"_s, u"TIMPLRF_DESCRICAO"_s);
    };
    d.aoIncluir = [](TelaRegistro &t) { t.definirValor(u"DECLARACAO"_s, u"N"_s); };
    d.alterarNoDuploClique = false;
    montar(std::move(d));
}

TFrmBcoNOficial::TFrmBcoNOficial(const ContextoTelas &ctx, QWidget *pai) : TelaRegistro(ctx, pai)
{
    setObjectName(u"FrmBcoNOficial"_s);
    DefinicaoTela d(u"CdsBco"_s, u"Lançamento Manual de Banco não Oficial"_s);
    // The tip lists the forms the month/year takes: 00 for the budget, 99 for the initial load, or
    // the month itself.
    d.campo(u"MESANO"_s, u"Mês/Ano"_s)
        .mascara(u"99/9999;_"_s)
        .nome(u"EdtMesAno"_s)
        .dica(u"Mês/Ano: 00/ANO (Orçamento)\nMês/Ano: 99/ANO (Carga Inicial)\nMês/Ano: MÊS/ANO (Mensal)"_s);
    d.campo(u"CODIGO_BANCO"_s, u"Banco"_s).mascara(u"999;_"_s);
    d.campo(u"LEI_NUMERO"_s, u"Lei Número"_s, TipoCampo::Inteiro).novaLinha();
    d.entidade();
    d.campo(u"ANOLEI"_s, u"Ano Lei"_s)
        .mascara(u"9999;_"_s)
        .consulta([](TelaRegistro &t) { Leis::LocLEIClick(t); }, u"LocLEI"_s);
    // Each missing value is a box titled "Atenção"; the focus stays where it is.
    const auto exigir = [&d](const QString &campo, const QString &mensagem) {
        d.regra([campo](TelaRegistro &t) { return preenchido(t, campo); }, {}, mensagem,
                Mensagem::Icone::Atencao);
    };
    exigir(u"MESANO"_s, u"Informe o Mês e o Ano de Refêrencia!!!"_s);
    exigir(u"CODIGO_BANCO"_s, u"Informe o número do Banco!!!"_s);
    exigir(u"LEI_NUMERO"_s, u"Informe o número da Lei!!!"_s);
    exigir(u"ANOLEI"_s, u"Informe o Ano da Lei!!!"_s);
    // The law check sits between the year rule and the entity rule, keeping that order among the
    // messages.
    Leis::exigirLei(d);
    exigir(u"EMPRESA"_s, u"Informe a Entidade!!!"_s);
    // Existing records cannot be changed on this screen; they can only be added.
    d.alterar = false;
    d.alterarNoDuploClique = false;
    // The save messages are replaced by boxes titled "TCE - MT" with no icon.
    d.textos.erroGravar =
        Telas::caixa(u"TCE - MT"_s, u"Erro ao Gravar o Registro!!!"_s, Mensagem::Icone::Nenhum);
    d.textos.gravou =
        Telas::caixa(u"TCE - MT"_s, u"Registro Gravado com Sucesso!!!"_s, Mensagem::Icone::Nenhum);
    montar(std::move(d));
}

TFrmLdoRisco::TFrmLdoRisco(const ContextoTelas &ctx, QWidget *pai) : TelaRegistro(ctx, pai)
{
    setObjectName(u"FrmLdoRisco"_s);
    DefinicaoTela d(u"CdsRisco"_s, u"LDO Passivo/Riscos"_s);
    d.campo(u"LEI"_s, u"Lei"_s).largura(10);
    d.campo(u"TIPO"_s, u"Tipo de Passivo"_s, TipoCampo::Lista).largura(50);
    d.campo(u"VALOR"_s, u"Valor"_s, TipoCampo::Valor).novaLinha();
    d.campo(u"PASSIVO"_s, u"Passivo"_s, TipoCampo::Memo).novaLinha();
    d.campo(u"PROVIDENCIA"_s, u"Providência"_s, TipoCampo::Memo).novaLinha();
    // This screen has no entity field and no required fields; only the liability types list is
    // filled when it is shown.
    d.aoMostrar = [](TelaRegistro &t) {
        listaTribunal(t, u"TIPO"_s, u"TIPO_PASSIVO_CONTINGENTE"_s, u"TPC_CODIGO"_s, u"TPC_DESCRICAO"_s);
    };
    d.alterarNoDuploClique = false;
    montar(std::move(d));
}
