#pragma once

#include "platform/DataSet.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

/// Files for the viewer's tests.
namespace arquivos {

/// A dataset with these fields and one row per list of texts (an empty text is null).
DataSet conjunto(const QList<FieldDef> &campos, const QList<QStringList> &linhas);
/// The bytes of a file; empty when it cannot be read.
QByteArray ler(const QString &arquivo);
/// Writes the bytes to a file; false when it cannot.
bool gravar(const QString &arquivo, const QByteArray &bytes);

} // namespace arquivos
