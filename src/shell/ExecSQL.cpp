#include "shell/ExecSQL.h"

#include "shell/BaseDados.h"
#include "shell/Funcoes.h"

#include <QSqlError>
#include <QSqlQuery>

bool ExecSQL(TDM &dm, const QString &sql, const QVariantList &parametros)
{
    QString erro;
    bool ok = dm.conectado() || dm.conectar(&erro);
    if (ok) {
        QSqlQuery q(dm.Conexao());
        ok = q.prepare(sql);
        for (qsizetype i = 0; ok && i < parametros.size(); ++i)
            q.bindValue(int(i), parametros[i]);
        ok = ok && q.exec();
        if (!ok)
            erro = q.lastError().text();
    }
    // A lock conflict ends the program wherever it is met: its own message, then the end.
    if (!ok && Funcoes::Upper(erro).contains(u"DEADLOCK")) {
        dm.Tratar_Erro(erro);
        return false;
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
