#include "shell/ExecSQL.h"

#include "shell/BaseDados.h"

#include <QSqlQuery>

bool ExecSQL(TDM &dm, const QString &sql, const QVariantList &parametros)
{
    bool ok = dm.conectado() || dm.conectar();
    if (ok) {
        QSqlQuery q(dm.Conexao());
        ok = q.prepare(sql);
        for (qsizetype i = 0; ok && i < parametros.size(); ++i)
            q.bindValue(int(i), parametros[i]);
        ok = ok && q.exec();
    }
    if (!ok)
        dm.mensageiro().mostrar(
            {QStringLiteral("Atenção"),
             QStringLiteral("Erro no processo de gravação do registro.\rTente Novamente!"),
             Mensagem::Icone::Erro,
             Mensagem::Ok,
             0,
             {}});
    return ok;
}
