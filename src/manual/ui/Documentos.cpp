/*
 * Builds two record screens from a declarative DefinicaoTela and hands it to montar: the
 * bidding-document parameters, where existing models are only edited to link each one to a court
 * document code, and the miscellaneous documents, with required fields and a type list read from
 * the court's table. The callbacks fill the lists (aoMostrar), set the defaults of a new row
 * (aoIncluir) and decide whether DATA_TEMP can be edited (aoAlterar). anoAtual picks the reference
 * folder for the type list, and AchaProxRegistro proposes the next code.
 */
#include "manual/ui/Documentos.h"

#include "manual/ui/ConsultasManual.h"
#include "shell/BaseDados.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;
using namespace ConsultasManual;

namespace {

// Paired with an empty value in each list that uses it, so choosing this entry stores an empty
// code.
const QString kNenhum = u"00 - Nenhum (Deixar vazio)"_s;

// The current year (CADCLI.MEXER); 0 when it cannot be read.
int anoAtual(TDM &dm)
{
    // Returns 0 both when the query fails (after reporting the error) and when CADCLI has no row,
    // so callers must treat 0 as an unknown year.
    QSqlQuery q(dm.Conexao());
    q.setForwardOnly(true);
    if (!q.exec(u"SELECT FIRST 1 MEXER FROM CADCLI"_s)) {
        dm.Tratar_Erro(q.lastError().text());
        return 0;
    }
    return q.next() ? q.value(0).toInt() : 0;
}

} // namespace

TFrmParamDocumento::TFrmParamDocumento(const ContextoTelas &ctx, QWidget *pai) : TelaRegistro(ctx, pai)
{
    setObjectName(u"FrmParamDocumento"_s);
    DefinicaoTela d(u"CdsModelo"_s, u"Parametrização dos Documentos para Licitação"_s);
    d.campo(u"CODIGO"_s, u"Código"_s, TipoCampo::Inteiro).somenteLeitura();
    d.campo(u"TITULO"_s, u"Título"_s).largura(60).somenteLeitura();
    // The list stores the court's code of the chosen type; "00" leaves the type empty.
    d.campo(u"CODIGO_TCE"_s, u"Código de Documento do TCE"_s, TipoCampo::Lista)
        .itens({kNenhum}, {QString()})
        .largura(60)
        .nome(u"ComboTCE"_s)
        .novaLinha();
    // Columns of the grid: field, header and width, in that order.
    d.coluna(u"CODIGO"_s, u"Código"_s, 8)
        .coluna(u"TITULO"_s, u"Título"_s, 60)
        .coluna(u"CODIGO_TCE"_s, u"Cód. TCE"_s, 8);
    // The list is rebuilt from kNenhum each time, so the "none" entry always comes first, followed
    // by the table's codes and descriptions joined by " - ".
    d.aoMostrar = [](TelaRegistro &t) {
        QStringList itens{kNenhum}, valores{QString()};
        itensTabela(t, u"PROC_LICIT_TIPO_DOCUMENTO"_s, u"PLICTDOC_CODIGO"_s, u"PLICTDOC_DESCRICAO"_s, 2,
                    u" - "_s, itens, valores);
        t.definirItens(u"CODIGO_TCE"_s, itens, valores);
    };
    // Without inclusion and deletion the screen only edits models that already exist.
    d.incluir = false;
    d.excluir = false;
    d.nomeAlterar = u"BTNALTERA"_s;
    d.primeiroCampo = u"CODIGO_TCE"_s;
    montar(std::move(d));
}

TFrmDocumentosDiversos::TFrmDocumentosDiversos(const ContextoTelas &ctx, QWidget *pai)
    : TelaRegistro(ctx, pai)
{
    setObjectName(u"FrmDocumentosDiversos"_s);
    DefinicaoTela d(u"CdsDocDiv"_s, u"Documentos Diversos"_s);
    d.campo(u"CODIGO"_s, u"Código"_s, TipoCampo::Inteiro).somenteLeitura();
    d.campo(u"DD_NUMERO"_s, u"N.º Sequencial Docum."_s)
        .largura(16)
        .dica(u"Número sequencial de do documento que deverá ser\ninformado no padrão: 99999999999/AAAA, ou "
              u"seja, "
              "nº\ndo documento + barra + ano (c/ 4 dígitos). Preencher\ncom \"0\" (zero) à esquerda "
              "obedecendo ao "
              "tamanho do\ncampo."_s);
    d.campo(u"DD_EXERCICIO"_s, u"Exercicio"_s)
        .mascara(u"9999;_"_s)
        .dica(u"Informar o exercício da aplicação/execução do documento. Se for\no mesmo da carga enviada, "
              "informar igual, senão informar o\ncorrespondente."_s);
    d.campo(u"DD_MESCOMPETENCIA"_s, u"Mês Compet."_s, TipoCampo::Inteiro)
        .largura(3)
        .dica(u"Informar o mês de competência (1 a 12) da informação. Se for o\nmesmo da carga enviada, "
              "informar igual, senão informar o\ncorrespondente."_s);
    d.campo(u"TDD_CODIGO"_s, u"Tipo de Documento"_s, TipoCampo::Lista)
        .largura(60)
        .nome(u"ComboTipoDoc"_s)
        .dica(u"Verificar as regras na tabela TI.TIPO_DOCUMENTO_DIVERSO do Aplic"_s)
        .novaLinha();
    d.campo(u"DD_NOMEARQPDF"_s, u"Nome do Arquivo PDF"_s)
        .largura(19)
        .dica(u"<prefixo do nome do campo do arquivo pdf> + '_' + <AnoMes> + '_' + <NumeroSequencial> + "
              "'.pdf'\n<AnoMes> = AAAAMM\n<NumeroSequencial> = 00000 (com 5 posições completando com zeros a "
              "esquerda)"_s)
        .novaLinha();
    d.campo(u"TIPO"_s, u"Tipo Gerado"_s).largura(15).somenteLeitura();
    d.campo(u"DATA_TEMP"_s, u"Data do Tempestivo"_s, TipoCampo::Data);
    d.obrigatorio(u"DD_NOMEARQPDF"_s, u"Campo \"Nome do Arquivo PDF\" Obrigatório!!!"_s)
        .obrigatorio(u"DD_NUMERO"_s, u"Campo \"Nº Sequencial do Documento\" Obrigatório!!!"_s)
        .obrigatorio(u"TDD_CODIGO"_s, u"Campo \"Tipo de Documento\" Obrigatório!!!"_s)
        .obrigatorio(u"DD_EXERCICIO"_s, u"Campo \"Exercicio\" Obrigatório!!!"_s)
        .obrigatorio(u"DD_MESCOMPETENCIA"_s, u"Campo \"Mes Competência\" Obrigatório!!!"_s);
    d.aoMostrar = [](TelaRegistro &t) {
        // Up to 2012 the types are those of the next year's reference folder.
        QString pasta = t.pastaTribunal();
        // A year of 0 fails the ano > 0 test, so the folder is then left as it is.
        const int ano = anoAtual(t.dm());
        // The last five characters are taken to be a four-digit year plus a backslash: with ano
        // 2011, a folder ending in "2011\" becomes one ending in "2012\".
        if (!pasta.isEmpty() && ano > 0 && ano <= 2012)
            pasta = pasta.left(pasta.size() - 5) + QString::number(ano + 1) + u'\\';
        QStringList itens, valores;
        // The items are replaced only when the table could be read; otherwise the list keeps its
        // earlier items.
        if (itensTabela(t, u"TIPO_DOCUMENTO_DIVERSO"_s, u"TDD_CODIGO"_s, u"TDD_DESCRICAO"_s, 3, u" - "_s,
                        itens, valores, -1, pasta))
            t.definirItens(u"TDD_CODIGO"_s, itens, valores);
    };
    // Captures this because the code proposal needs AchaProxRegistro of this screen.
    d.aoIncluir = [this](TelaRegistro &t) {
        t.definirValor(u"CODIGO"_s, AchaProxRegistro());
        // The row must not reach the database without its group.
        t.definirValor(u"TIPO"_s, kTipoManual);
        // A manual row is not a "TEMPESTIVO" one, so its date stays locked until aoAlterar sees
        // that type.
        t.habilitarCampo(u"DATA_TEMP"_s, false);
    };
    d.aoAlterar = [](TelaRegistro &t) {
        // Enabled only when the generated type, ignoring blanks, is exactly "TEMPESTIVO"; every
        // other type locks the date.
        t.habilitarCampo(u"DATA_TEMP"_s, t.texto(u"TIPO"_s).trimmed() == u"TEMPESTIVO");
    };
    d.nomeAlterar = u"BTNALTERA"_s;
    d.primeiroCampo = u"DD_NUMERO"_s;
    montar(std::move(d));
}

// Proposes the highest code plus one: a maximum of 41 gives "42". On an empty table Max yields a
// NULL, which toInt turns into 0, so the first code is "1".
QString TFrmDocumentosDiversos::AchaProxRegistro()
{
    QSqlQuery q(dm().Conexao());
    q.setForwardOnly(true);
    if (!q.exec(u"Select Max(Codigo) as Codigo from TCEMT_DOCDIVERSOS "_s)) {
        dm().Tratar_Erro(q.lastError().text());
        return u"0"_s; // the database numbers the row
    }
    return QString::number(q.next() ? q.value(0).toInt() + 1 : 1);
}
