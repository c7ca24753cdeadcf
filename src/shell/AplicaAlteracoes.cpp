#include "shell/AplicaAlteracoes.h"

#include "platform/DataSet.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

bool identificadorValido(const QString &nome)
{
    static const QRegularExpression re(u"^[A-Za-z_][A-Za-z0-9_$]*$"_s);
    return re.match(nome).hasMatch();
}

namespace {

// Decimals go as text and the database converts them exactly.
QString marcador(const FieldDef &f)
{
    return f.kind == FieldKind::Decimal ? u"CAST(? AS VARCHAR(40))"_s : u"?"_s;
}

bool comparavel(const FieldDef &f)
{
    return f.kind != FieldKind::Memo && f.kind != FieldKind::Blob;
}

struct Plano
{
    QList<int> colunas; // dataset fields that are columns of the table
    QList<int> chave;   // fields that find a row
    bool todasColunas = false;
    QString erro;
};

Plano planejar(const QSqlDatabase &db, const DataSet &ds, const DestinoAlteracoes &destino)
{
    Plano p;
    if (!identificadorValido(destino.tabela)) {
        p.erro = u"Nome de tabela inválido: %1"_s.arg(destino.tabela);
        return p;
    }
    const QSqlRecord tabela = db.record(destino.tabela);
    if (tabela.isEmpty()) {
        p.erro = u"Tabela %1 não encontrada no banco de dados."_s.arg(destino.tabela);
        return p;
    }
    for (int i = 0; i < ds.fieldCount(); ++i) {
        if (tabela.contains(ds.fieldDef(i).name) && identificadorValido(ds.fieldDef(i).name))
            p.colunas.append(i);
    }
    QStringList chave = destino.chave;
    if (chave.isEmpty()) {
        const QSqlIndex pk = db.primaryIndex(destino.tabela);
        for (int i = 0; i < pk.count(); ++i)
            chave.append(pk.fieldName(i));
    }
    for (const QString &c : chave) {
        const int i = ds.fieldIndex(c);
        if (i < 0 || !p.colunas.contains(i)) {
            chave.clear();
            p.chave.clear();
            break;
        }
        p.chave.append(i);
    }
    if (p.chave.isEmpty()) {
        p.todasColunas = true;
        for (int i : std::as_const(p.colunas)) {
            if (comparavel(ds.fieldDef(i)))
                p.chave.append(i);
        }
    }
    return p;
}

// "WHERE A = ? AND B IS NULL ..." with the original values bound in order.
QString onde(const DataSet &ds, const Plano &p, const RowView &original, QVariantList &valores)
{
    QStringList partes;
    for (int i : p.chave) {
        const FieldDef &f = ds.fieldDef(i);
        if (original.isNull(i)) {
            partes.append(f.name + u" IS NULL"_s);
        } else {
            partes.append(f.name + u" = "_s + marcador(f));
            valores.append(original.value(i));
        }
    }
    return u" WHERE "_s + partes.join(u" AND "_s);
}

bool executar(QSqlQuery &q, const QString &sql, const QVariantList &valores, QString *erro)
{
    if (!q.prepare(sql)) {
        *erro = q.lastError().text();
        return false;
    }
    for (qsizetype i = 0; i < valores.size(); ++i)
        q.bindValue(int(i), valores[i]);
    if (!q.exec()) {
        *erro = q.lastError().text();
        return false;
    }
    return true;
}

QString contagemErrada(const QString &tabela, int linhas, bool exclusao)
{
    if (linhas == 0)
        return u"O registro não foi encontrado na tabela %1: pode ter sido alterado ou excluído por outro "
               u"usuário."_s.arg(tabela);
    return (exclusao ? u"A exclusão atingiria %1 registros iguais da tabela %2; nada foi excluído."_s
                     : u"A alteração atingiria %1 registros iguais da tabela %2; nada foi gravado."_s)
        .arg(linhas)
        .arg(tabela);
}

} // namespace

ResultadoAplicacao aplicarAlteracoes(const QSqlDatabase &db, const DataSet &ds,
                                     const DestinoAlteracoes &destino, int limiteErros)
{
    ResultadoAplicacao r;
    const QList<DataSet::Change> mudancas = ds.changes();
    if (mudancas.isEmpty())
        return r;
    const Plano p = planejar(db, ds, destino);
    if (!p.erro.isEmpty()) {
        r.erros = int(mudancas.size());
        r.mensagens.append(p.erro);
        return r;
    }
    const QString &tabela = destino.tabela;
    QSqlQuery q(db);
    auto falhou = [&](const QString &texto) {
        ++r.erros;
        r.mensagens.append(texto);
        return limiteErros >= 0 && r.erros >= limiteErros;
    };

    for (const DataSet::Change &m : mudancas) {
        QVariantList valores;
        QString erro;
        if (m.kind == DataSet::ChangeKind::Insert) {
            QStringList nomes, marcas;
            for (int i : p.colunas) {
                if (m.current.isNull(i))
                    continue;
                nomes.append(ds.fieldDef(i).name);
                marcas.append(marcador(ds.fieldDef(i)));
                valores.append(m.current.value(i));
            }
            QString sql = nomes.isEmpty() ? u"INSERT INTO %1 DEFAULT VALUES"_s.arg(tabela)
                                          : u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(
                                                tabela, nomes.join(u", "_s), marcas.join(u", "_s));
            QStringList retorno;
            if (!p.todasColunas) {
                for (int i : p.chave)
                    retorno.append(ds.fieldDef(i).name);
                sql += u" RETURNING "_s + retorno.join(u", "_s);
            }
            if (!executar(q, sql, valores, &erro)) {
                if (falhou(erro))
                    break;
                continue;
            }
            QVariantMap chave;
            if (!retorno.isEmpty() && q.next()) {
                for (qsizetype k = 0; k < retorno.size(); ++k)
                    chave.insert(retorno[k], q.value(int(k)));
            }
            r.chavesInseridas.append(chave);
            continue;
        }

        QString sql;
        const bool exclusao = m.kind == DataSet::ChangeKind::Delete;
        if (exclusao) {
            sql = u"DELETE FROM "_s + tabela;
        } else {
            QStringList sets;
            for (int i : m.changedFields()) {
                if (!p.colunas.contains(i))
                    continue;
                sets.append(ds.fieldDef(i).name + u" = "_s + marcador(ds.fieldDef(i)));
                valores.append(m.current.value(i));
            }
            if (sets.isEmpty())
                continue; // nothing of this table changed
            sql = u"UPDATE %1 SET %2"_s.arg(tabela, sets.join(u", "_s));
        }
        sql += onde(ds, p, m.original, valores);
        if (!executar(q, sql, valores, &erro)) {
            if (falhou(erro))
                break;
            continue;
        }
        const int linhas = q.numRowsAffected();
        if (linhas == 0 || (p.todasColunas && linhas != 1)) {
            // The statement did run; the caller rolls the transaction back.
            if (falhou(contagemErrada(tabela, linhas, exclusao)))
                break;
        }
    }
    return r;
}
