#pragma once

// The fixture of the generator tests: a generation frame over a throw-away database, rows written
// with bound values, a generator run with its file read back, the log as text and the comparison
// of a record's fields.

#include "aplic/Aplic2013.h"
#include "aplic/Geradores.h"
#include "aplic/Grupos.h"
#include "platform/DataPacketReader.h"
#include "platform/DataSet.h"
#include "shell/BaseDados.h"
#include "shell/Funcoes.h"
#include "support/InstalacaoTeste.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTest>
#include <QVariantMap>
#include <QtDebug>

#include <memory>
#include <stdexcept>
#include <utility>

/// Remembers what a run asks the window to do.
class OuvinteRegistro : public OuvinteGeracao
{
public:
    QStringList justificativas; ///< "<pathXML>|<tipo>" per opening of the justification screen
    QStringList movimentos;     ///< what the movement label showed, in order
    void abrirJustificativa(const QString &pathXML, int tipo) override
    {
        justificativas << pathXML + u'|' + QString::number(tipo);
    }
    void movimento(const QString &texto) override { movimentos << texto; }
};

/// A generation frame over a throw-away database of the year 2013, for entity 1, writing under
/// <tmp>/saida/ in the month 03 of "Mensal", with what the generator tests do around it.
struct AmbienteGeracao
{
    /// Field name and expected text of one record.
    using Campos = QList<std::pair<const char *, QString>>;

    InstalacaoTeste inst;
    MensageiroGravado msgs;
    OuvinteRegistro ouvinte;
    TDM dm{msgs, QStringLiteral("geracao_") + QString::number(quintptr(this))};
    std::unique_ptr<Aplic2013> g;

    AmbienteGeracao()
    {
        if (!inst.criarBanco().isEmpty() || !dm.conectar())
            return;
        novoFrame();
    }

    /// Whether the database and the frame are ready.
    bool valido() const { return g != nullptr; }

    /// The output root.
    QString saida() const { return inst.raiz() + QStringLiteral("/saida/"); }

    /// A fresh frame (counters, log and file list empty) over the same database, with the
    /// defaults above; the output root is emptied.
    void novoFrame()
    {
        g.reset();
        QDir(saida()).removeRecursively();
        ouvinte = OuvinteRegistro();
        g = std::make_unique<Aplic2013>(dm, msgs, &ouvinte);
        g->Caminho = saida();
        g->Ano = QStringLiteral("2013");
        g->Entidade = QStringLiteral("1");
        g->iniciarExecucao();
        grupo(Grupos::Grupo::Mensal, QStringLiteral("03"));
    }

    /// The group (and the month of "Mensal" or "Tempestivos") that the next files belong to.
    void grupo(Grupos::Grupo gr, const QString &mes = {})
    {
        const Grupos::Info &i = Grupos::info(gr);
        g->definirGrupo(gr);
        g->Mes = i.mes.isEmpty() ? mes : QString(i.mes);
        g->Dia = i.dia.isEmpty() ? Funcoes::PegaDia(g->Mes, g->Ano) : QString(i.dia);
        QDir().mkpath(g->pastaNativa());
    }

    /// Runs `sql` with the bound `valores`; false (with the server's text as a warning) on failure.
    bool executar(const QString &sql, const QVariantList &valores = {})
    {
        QSqlQuery q(dm.Conexao());
        bool ok = q.prepare(sql);
        for (qsizetype i = 0; ok && i < valores.size(); ++i)
            q.bindValue(int(i), valores[i]);
        ok = ok && q.exec();
        if (!ok)
            qWarning() << sql << q.lastError().text();
        return ok;
    }

    /// A row of `tabela` with these columns (a value of QVariant(QMetaType::fromType<QString>())
    /// stores NULL).
    bool inserir(const char *tabela, const QVariantMap &valores)
    {
        QStringList marcas;
        for (qsizetype i = 0; i < valores.size(); ++i)
            marcas << QStringLiteral("?");
        return executar(QStringLiteral("INSERT INTO ") + QString::fromLatin1(tabela) + QStringLiteral(" (") +
                            valores.keys().join(u',') + QStringLiteral(") VALUES (") + marcas.join(u',') +
                            u')',
                        valores.values());
    }

    /// A law of the module's law table (what the law lookup finds).
    bool lei(int empresa, int numero)
    {
        return executar(
            QStringLiteral("INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA) VALUES (?, ?, ?)"),
            {empresa, numero, QStringLiteral("3-Municipal")});
    }

    /// Runs a generator; the text of the exception it raised, if any.
    QString gerar(const char *tipo)
    {
        const Geradores::Gerador *ger = Geradores::porNome(QString::fromLatin1(tipo));
        if (!ger)
            return QStringLiteral("sem gerador");
        try {
            ger->gerar(*g);
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }

    /// Runs a generator and reads back the file it saved (no fields when it saved none); an
    /// exception fails the test.
    DataSet gerarELer(const char *tipo)
    {
        const QString erro = gerar(tipo);
        if (!erro.isEmpty()) {
            QTest::qFail(qPrintable(QString::fromLatin1(tipo) + QStringLiteral(": ") + erro), __FILE__,
                         __LINE__);
            return DataSet();
        }
        return ler(tipo);
    }

    QString arquivo(const char *tipo) const { return g->pastaNativa() + QString::fromLatin1(tipo) + u".XML"; }
    bool existe(const char *tipo) const { return QFile::exists(arquivo(tipo)); }

    /// The file written for a type; no fields when there is none. A file that is there but cannot
    /// be read fails the test: a damaged file never passes for one without records.
    DataSet ler(const char *tipo) const { return lerArquivo(arquivo(tipo)); }

    /// The data packet at `caminho`, as `ler` reads it.
    static DataSet lerArquivo(const QString &caminho)
    {
        DataSet ds;
        if (!QFile::exists(caminho))
            return ds;
        QString erro;
        if (!DataPacketReader::readFile(caminho, ds, &erro)) {
            QTest::qFail(qPrintable(caminho + QStringLiteral(": ") + erro), __FILE__, __LINE__);
            return DataSet();
        }
        return ds;
    }

    /// An empty PDF in the group's folder, as the user places them.
    void pdf(const QString &nome) const
    {
        QFile f(g->pastaNativa() + nome);
        if (!f.open(QIODevice::WriteOnly))
            QTest::qFail(qPrintable(f.fileName()), __FILE__, __LINE__);
    }

    /// The log as "STATUS|ARQUIVO|REGISTRO|DESCRICAO|RESOLVER" lines.
    QStringList log() const
    {
        QStringList l;
        for (int i = 0; i < g->CdsLog.recordCount(); ++i) {
            const RowView r = g->CdsLog.row(i);
            l << r.asString(u"STATUS") + u'|' + r.asString(u"ARQUIVO") + u'|' + r.asString(u"REGISTRO") +
                     u'|' + r.asString(u"DESCRICAO") + u'|' + r.asString(u"RESOLVER");
        }
        return l;
    }
    const LinhaArquivo &ultimaLinha() const { return g->arquivos().constLast(); }

    /// One field of every record of a file.
    static QStringList coluna(const DataSet &ds, const char *campo)
    {
        QStringList r;
        for (int i = 0; i < ds.recordCount(); ++i)
            r << ds.row(i).asString(QString::fromLatin1(campo));
        return r;
    }

    /// The named fields of every record of a file, one "field|field|..." text per record.
    static QStringList linhas(const DataSet &ds, const QStringList &campos)
    {
        QStringList r;
        for (int i = 0; i < ds.recordCount(); ++i) {
            QStringList v;
            for (const QString &c : campos)
                v << ds.row(i).asString(c);
            r << v.join(u'|');
        }
        return r;
    }

    /// Compares fields of record `linha` with the expected texts (a failure names the field).
    static void confere(const DataSet &ds, int linha, const Campos &esperado)
    {
        QVERIFY2(linha < ds.recordCount(), "registro ausente");
        for (const auto &[campo, valor] : esperado) {
            const QString lido = ds.row(linha).asString(QString::fromLatin1(campo));
            QVERIFY2(lido == valor, qPrintable(QString::fromLatin1(campo) + QStringLiteral(": \"") + lido +
                                               QStringLiteral("\" != \"") + valor + u'"'));
        }
    }
};
