#pragma once

// What the generator tests share: rows written with bound values into the test database, a
// generator run with its file read back, and the comparison of a record's fields.

#include "aplic/Aplic2013.h"
#include "aplic/Geradores.h"
#include "platform/DataPacketReader.h"
#include "platform/DataSet.h"

#include <QFile>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantMap>
#include <QtDebug>

#include <utility>

namespace ArquivosTeste {

/// Field name and expected text of one record.
using Campos = QList<std::pair<const char *, QString>>;

/// Runs `sql` with the bound `valores`; false (with the server's text as a warning) on failure.
inline bool executar(QSqlDatabase db, const QString &sql, const QVariantList &valores = {})
{
    QSqlQuery q(db);
    bool ok = q.prepare(sql);
    for (qsizetype i = 0; ok && i < valores.size(); ++i)
        q.bindValue(int(i), valores[i]);
    ok = ok && q.exec();
    if (!ok)
        qWarning() << sql << q.lastError().text();
    return ok;
}

/// Inserts one row of `tabela` with the columns and values of `valores`.
inline bool inserir(QSqlDatabase db, const char *tabela, const QVariantMap &valores)
{
    QStringList marcas;
    for (qsizetype i = 0; i < valores.size(); ++i)
        marcas << QStringLiteral("?");
    return executar(db,
                    QStringLiteral("INSERT INTO ") + QString::fromLatin1(tabela) + QStringLiteral(" (") +
                        valores.keys().join(u',') + QStringLiteral(") VALUES (") + marcas.join(u',') + u')',
                    valores.values());
}

/// Runs the generator of `tipo`; the file it saved in the group's folder, read back (no fields
/// when none was saved).
inline DataSet gerar(Aplic2013 &g, const char *tipo)
{
    const Geradores::Gerador *ger = Geradores::porNome(QString::fromLatin1(tipo));
    if (!ger) {
        qWarning() << "sem gerador" << tipo;
        return DataSet();
    }
    ger->gerar(g);
    DataSet lido;
    const QString arquivo = g.pastaNativa() + QString::fromLatin1(tipo) + QStringLiteral(".XML");
    QString erro;
    if (QFile::exists(arquivo) && !DataPacketReader::readFile(arquivo, lido, &erro))
        qWarning() << erro;
    return lido;
}

/// One field of every record.
inline QStringList coluna(const DataSet &ds, const char *campo)
{
    QStringList r;
    for (int i = 0; i < ds.recordCount(); ++i)
        r << ds.row(i).asString(QString::fromLatin1(campo));
    return r;
}

/// The first field of record `linha` that differs from `esperado`, described; empty when all match.
inline QString diferenca(const DataSet &ds, int linha, const Campos &esperado)
{
    if (linha >= ds.recordCount())
        return QStringLiteral("registro ausente");
    for (const auto &[campo, valor] : esperado) {
        const QString atual = ds.row(linha).asString(QString::fromLatin1(campo));
        if (atual != valor)
            return QString::fromLatin1(campo) + QStringLiteral(": \"") + atual + QStringLiteral("\" != \"") +
                   valor + u'"';
    }
    return {};
}

} // namespace ArquivosTeste
