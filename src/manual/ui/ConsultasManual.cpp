/*
 * Runs the lookups that the manual screens share. A court reference table is read from the
 * screen's court folder, or from a given folder, into a JanelaConsulta grid or into parallel lists
 * of items and codes. A SQL query with bound parameters can also fill a grid, or simply answer
 * whether a row exists. Each lookup dialog is destroyed before the field takes the focus, and a
 * failed load shows its reason to the user.
 */
#include "manual/ui/ConsultasManual.h"

#include "shell/BaseDados.h"
#include "shell/ConsultaDataSet.h"
#include "shell/TabelasTribunal.h"
#include "shell/TrataErros.h"
#include "shell/ui/JanelaConsulta.h"
#include "shell/ui/TelaRegistro.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace ConsultasManual {

namespace {

// Reads a court table into destino. An explicit folder wins over the screen's court folder. With
// no folder at all, it returns false and shows no message. A read failure shows the reader's error
// as an error warning.
bool carregar(TelaRegistro &tela, const QString &tabela, DataSet &destino, const QString &pasta = {})
{
    const QString p = pasta.isEmpty() ? tela.pastaTribunal() : pasta;
    if (p.isEmpty())
        return false;
    QString erro;
    if (!TabelasTribunal::carregar(TrataErros::CaminhoNativo(p), tabela, destino, &erro)) {
        tela.aviso(erro, Mensagem::Icone::Erro);
        return false;
    }
    return true;
}

} // namespace

void consultarTabela(TelaRegistro &tela, const TabelaCodigos &t, const QString &campo)
{
    {
        // The grid has two columns: the code and the description.
        JanelaConsulta loc(t.titulo, {{t.chave, u"Código"_s, 8}, {t.descricao, u"Descrição"_s, 60}}, &tela);
        loc.setObjectName(u"FrmLocInterno"_s);
        // If the table cannot be loaded, no dialog is shown, but the field still takes the focus
        // below.
        if (carregar(tela, t.tabela, loc.dados())) {
            loc.atualizar();
            loc.resize(640, 420);
            if (loc.exec() == QDialog::Accepted && !loc.valor(t.chave).isEmpty())
                tela.definirValor(campo, loc.valor(t.chave));
        }
    }
    // Outside the block, so the dialog is already destroyed when the focus moves.
    tela.focar(campo);
}

void conferirTabela(TelaRegistro &tela, const TabelaCodigos &t, const QString &campo)
{
    const QString codigo = tela.texto(campo).trimmed();
    if (codigo.isEmpty())
        return;
    TabelaTribunal tab;
    const QString pasta = tela.pastaTribunal();
    // With no court folder, or a table that cannot be read, any code is accepted.
    if (pasta.isEmpty() || !tab.carregar(TrataErros::CaminhoNativo(pasta), t.tabela))
        return; // nothing to check against
    if (!tab.contem(t.chave, codigo))
        consultarTabela(tela, t, campo);
}

bool itensTabela(TelaRegistro &tela, const QString &tabela, const QString &chave, const QString &descricao,
                 int digitos, const QString &separador, QStringList &itens, QStringList &valores,
                 int corteDescricao, const QString &pasta)
{
    DataSet ds;
    if (!carregar(tela, tabela, ds, pasta))
        return false;
    for (int i = 0; i < ds.recordCount(); ++i) {
        const RowView r = ds.row(i);
        const QString codigo = r.asString(chave).trimmed();
        QString desc = r.asString(descricao);
        // A negative corteDescricao keeps the whole description.
        if (corteDescricao >= 0)
            desc = desc.left(corteDescricao);
        // For example, code "7" with digitos 3 and separador " - " gives "007 - <description>".
        // The code in valores stays "7", trimmed and unpadded. Items are appended to the lists,
        // which are not cleared first.
        itens << codigo.rightJustified(digitos, u'0') + separador + desc;
        valores << codigo;
    }
    return true;
}

void consultarSql(TelaRegistro &tela, const QString &titulo, QList<ColunaGrade> colunas, const QString &sql,
                  const QVariantList &parametros, const QString &origem, const QString &campo)
{
    {
        JanelaConsulta loc(titulo, std::move(colunas), &tela);
        QString erro;
        if (!ConsultaDataSet::abrir(tela.dm().Conexao(), sql, parametros, loc.dados(), &erro))
            tela.dm().Tratar_Erro(erro); // the list opens empty, after the database's reason
        loc.atualizar();
        loc.resize(640, 420);
        // An accepted row whose origem column is empty leaves the field as it was.
        if (loc.exec() == QDialog::Accepted && !loc.valor(origem).isEmpty())
            tela.definirValor(campo, loc.valor(origem));
    }
    tela.focar(campo);
}

bool existe(TDM &dm, const QString &sql, const QVariantList &parametros)
{
    QSqlQuery q(dm.Conexao());
    q.setForwardOnly(true);
    // A prepare failure and an exec failure are both shown through Tratar_Erro and count as "no
    // row".
    if (!q.prepare(sql)) {
        dm.Tratar_Erro(q.lastError().text());
        return false;
    }
    for (const QVariant &v : parametros)
        q.addBindValue(v);
    if (!q.exec()) {
        dm.Tratar_Erro(q.lastError().text());
        return false;
    }
    return q.next();
}

} // namespace ConsultasManual
