#include "support/Arquivos.h"

#include <QFile>

namespace arquivos {

DataSet conjunto(const QList<FieldDef> &campos, const QList<QStringList> &linhas)
{
    DataSet ds(campos);
    for (const QStringList &l : linhas) {
        ds.append();
        for (int i = 0; i < l.size(); ++i)
            ds.setString(i, l[i]);
        ds.post();
    }
    return ds;
}

QByteArray ler(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool gravar(const QString &arquivo, const QByteArray &bytes)
{
    QFile f(arquivo);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace arquivos
