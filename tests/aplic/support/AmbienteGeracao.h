#pragma once

#include "aplic/Aplic2013.h"
#include "aplic/Geradores.h"
#include "aplic/Grupos.h"
#include "platform/DataPacketReader.h"
#include "shell/BaseDados.h"
#include "shell/Funcoes.h"
#include "support/InstalacaoTeste.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTest>
#include <QVariantMap>

#include <memory>
#include <stdexcept>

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
/// <tmp>/saida/, with what the generator tests do around it: rows in, a generator run, its file
/// read back and the log as text.
struct AmbienteGeracao
{
    InstalacaoTeste inst;
    MensageiroGravado msgs;
    OuvinteRegistro ouvinte;
    TDM dm{msgs, QStringLiteral("geracao_") + QString::number(quintptr(this))};
    std::unique_ptr<Aplic2013> g;

    AmbienteGeracao()
    {
        if (!inst.criarBanco().isEmpty() || !dm.conectar())
            return;
        g = std::make_unique<Aplic2013>(dm, msgs, &ouvinte);
        g->Caminho = inst.raiz() + QStringLiteral("/saida/");
        g->Ano = QStringLiteral("2013");
        g->Entidade = QStringLiteral("1");
        grupo(Grupos::Grupo::Mensal, QStringLiteral("03"));
    }

    /// The group (and the month of "Mensal" or "Tempestivos") that the next files belong to.
    void grupo(Grupos::Grupo gr, const QString &mes = {})
    {
        const Grupos::Info &i = Grupos::info(gr);
        g->TipoPasta = QString(i.tipoPasta);
        g->Pasta = QString(i.pasta);
        g->Mes = i.mes.isEmpty() ? mes : QString(i.mes);
        g->Dia = i.dia.isEmpty() ? Funcoes::PegaDia(g->Mes, g->Ano) : QString(i.dia);
        QDir().mkpath(g->pastaNativa());
    }

    bool executar(const QString &sql, const QVariantList &valores = {})
    {
        QSqlQuery q(dm.Conexao());
        if (!q.prepare(sql))
            return false;
        for (qsizetype i = 0; i < valores.size(); ++i)
            q.bindValue(int(i), valores[i]);
        return q.exec();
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

    QString arquivo(const char *tipo) const { return g->pastaNativa() + QString::fromLatin1(tipo) + u".XML"; }
    bool existe(const char *tipo) const { return QFile::exists(arquivo(tipo)); }
    /// The file written for a type; no fields when there is none.
    DataSet ler(const char *tipo) const
    {
        DataSet ds;
        QString erro;
        // A file that is there but cannot be read fails the test; it never reads as "no records".
        if (!DataPacketReader::readFile(arquivo(tipo), ds, &erro) && existe(tipo))
            QTest::qFail(qPrintable(erro), __FILE__, __LINE__);
        return ds;
    }
    /// An empty PDF in the group's folder, as the user places them.
    void pdf(const QString &nome) const
    {
        QFile f(g->pastaNativa() + nome);
        f.open(QIODevice::WriteOnly);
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

    /// Compares fields of record `linha` with the expected texts (a failure names the field).
    static void confere(const DataSet &ds, int linha, const QList<std::pair<const char *, QString>> &esperado)
    {
        QVERIFY2(linha < ds.recordCount(), "registro ausente");
        for (const auto &[campo, valor] : esperado) {
            const QString lido = ds.row(linha).asString(QString::fromLatin1(campo));
            QVERIFY2(lido == valor, qPrintable(QString::fromLatin1(campo) + QStringLiteral(": \"") + lido +
                                               QStringLiteral("\" != \"") + valor + u'"'));
        }
    }
};
