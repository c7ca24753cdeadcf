/*
 * Runs the export over one connection: executar checks the period, the folder and the entity count
 * in that order, then walks the fixed file list and hands each ticked file that is produced to
 * produzir. Produzir builds the file's query, traces it, reads every row into formatted fields,
 * joins them into bytes and passes them to gravarArquivoAtomico. Both share the ResultadoLrf:
 * produzir raises criados or erros and appends written paths, and its false return makes executar
 * mark the run Abortada and skip the summary.
 */
#include "GeradorLrf.h"

#include "platform/IniFile.h"
#include "shell/TrataErros.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

// A null listener is replaced by m_semOuvinte, whose methods do nothing, so m_ouvinte is never
// null and no call needs a check.
GeradorLrf::GeradorLrf(QSqlDatabase db, OuvinteLrf *ouvinte)
    : m_db(std::move(db)), m_ouvinte(ouvinte ? ouvinte : &m_semOuvinte)
{}

QString GeradorLrf::caminhoArquivo(const QString &pasta, const QString &nome)
{
    QString p = TrataErros::CaminhoNativo(pasta);
    // The separator is added only to a non-empty folder, so an empty folder yields the bare name.
    if (!p.isEmpty() && !p.endsWith(u'/'))
        p += u'/';
    return p + nome;
}

bool GeradorLrf::pastaExiste(const QString &pasta)
{
    return !pasta.trimmed().isEmpty() && QFileInfo(TrataErros::CaminhoNativo(pasta)).isDir();
}

ResultadoLrf GeradorLrf::executar(const OpcoesLrf &o)
{
    ResultadoLrf r;
    const Lrf::Periodo p = Lrf::Periodo::doBimestre(o.ano.toInt(), o.bimestre);
    // Both tests guard the index: the range check stops negative or large indexes, and valido()
    // also stops a period doBimestre could not build.
    if (o.bimestre < 0 || o.bimestre > 5 || !p.valido()) {
        r.fim = ResultadoLrf::Fim::SemBimestre;
        r.mensagem = kSemBimestre;
        return r;
    }
    if (!pastaExiste(o.pasta)) {
        r.fim = ResultadoLrf::Fim::PastaInvalida;
        r.mensagem = kSemPasta;
        return r;
    }
    // Repeats the window's limit so a caller without the window gets the same stop before anything
    // is written.
    if (o.entidades.size() > Lrf::kMaximoEntidades) {
        r.fim = ResultadoLrf::Fim::Entidades;
        r.mensagem = QStringLiteral("Marque no máximo %1 entidades.").arg(Lrf::kMaximoEntidades);
        return r;
    }
    // Files follow arquivos() order, not the set's, so the output order is fixed whatever boxes
    // were ticked.
    for (const Lrf::InfoArquivo &i : Lrf::arquivos()) {
        if (!o.arquivos.contains(i.arquivo))
            continue;
        // The files offered but not produced only take their step of the run's progress.
        if (!i.produzido) {
            m_ouvinte->arquivoConcluido();
            continue;
        }
        if (!produzir(i.arquivo, o, p, r)) {
            r.fim = ResultadoLrf::Fim::Abortada;
            return r;
        }
    }
    // Reached only when no query failed; an aborted run returns earlier and logs no summary.
    m_ouvinte->log(QStringLiteral(".: Finalizei :."));
    m_ouvinte->log(QString::number(r.criados) + QStringLiteral(" arquivo(s) criado(s) com sucesso!"));
    m_ouvinte->log(QString::number(r.erros) + QStringLiteral(" arquivo(s) NÃO CRIADO(S) por algum ERRO!"));
    return r;
}

bool GeradorLrf::produzir(Lrf::Arquivo a, const OpcoesLrf &o, const Lrf::Periodo &p, ResultadoLrf &r)
{
    const QString nomeARQ = Lrf::nomeArquivo(a);
    const Lrf::Consulta c = Lrf::consulta(a, p, o.entidades);

    // The trace: the file's name, then the query and the values of its markers.
    QStringList valores;
    for (const QVariant &v : c.valores)
        valores << (v.typeId() == QMetaType::QDate ? v.toDate().toString(QStringLiteral("MM/dd/yyyy"))
                                                   : v.toString());
    m_ouvinte->traco(QStringLiteral(" \n-- ############ ") + nomeARQ.toUpper() +
                     QStringLiteral(") ############\n \n") + c.sql +
                     (valores.isEmpty() ? QString() : QStringLiteral("\n-- valores: ") + valores.join(u',')));

    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    bool ok = q.prepare(c.sql);
    // Values are bound by position from 0, matching the marker order that Consulta keeps; nothing
    // is bound once prepare has failed.
    for (qsizetype i = 0; ok && i < c.valores.size(); ++i)
        q.bindValue(int(i), c.valores[i]);
    ok = ok && q.exec();
    // The rows are read whole before the file is touched, so a refused query leaves the earlier
    // file of that name as it was.
    QList<QStringList> linhas;
    if (ok) {
        const QSqlRecord reg = q.record();
        while (q.next()) {
            linhas << Lrf::campos(
                a, [&](const char *nome) { return q.value(reg.indexOf(QString::fromLatin1(nome))); },
                o.separadorDecimal);
        }
        // An error raised while fetching, after exec succeeded, also counts as a refused query.
        ok = !q.lastError().isValid();
    }
    // A refused query writes no file, records the name and message, counts an error and returns
    // false so executar stops the run.
    if (!ok) {
        r.arquivo = nomeARQ;
        r.mensagem = QStringLiteral("Erro na consulta do arquivo ") + nomeARQ + QStringLiteral(":\n") +
                     q.lastError().text();
        m_ouvinte->log(QStringLiteral("==> ERRO NA CRIAÇÃO DO ARQUIVO:  ") + nomeARQ);
        ++r.erros;
        return false;
    }
    m_ouvinte->arquivoAberto(int(linhas.size()));

    QByteArray bytes;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        bytes += Lrf::linha(linhas[i]);
        m_ouvinte->linhaEscrita(int(i + 1));
    }
    // A write failure is logged and counted but returns true, so the run continues;
    // arquivoConcluido is called on both paths so the run's progress still advances.
    const QString caminho = caminhoArquivo(o.pasta, nomeARQ);
    QString erro;
    if (gravarArquivoAtomico(caminho, bytes, &erro)) {
        m_ouvinte->log(QStringLiteral("Arquivo ") + nomeARQ + QStringLiteral(" criado com sucesso!"));
        ++r.criados;
        r.escritos << caminho;
    } else {
        m_ouvinte->log(QStringLiteral("==> ERRO NA CRIAÇÃO DO ARQUIVO:  ") + nomeARQ);
        ++r.erros;
    }
    m_ouvinte->arquivoConcluido();
    return true;
}
