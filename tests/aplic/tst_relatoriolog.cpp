// The printed validation log: its header, groupings, footer and page numbering, read back from
// the PDF through pdftotext, and the refusals (empty log, a dataset that is not a log).

#include "aplic/RelatorioLog.h"
#include "platform/DataPacketReader.h"
#include "platform/DataPacketWriter.h"
#include "platform/DataSet.h"
#include "shell/BaseDados.h"
#include "support/Pdf.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Fixed print moment passed to the report, so the footer's date and time can be compared literally
// instead of depending on the clock.
const QDateTime kImpressao(QDate(2013, 4, 2), QTime(9, 15, 0));

// Builds an empty log with the eight columns the report reads. gerarPdfLog refuses it as it stands
// because it has no rows (see logVazioNaoImprime).
DataSet logVazio()
{
    return DataSet({FieldDef::text(u"STATUS"_s, 11), FieldDef::text(u"TIPOARQUIVO"_s, 50),
                    FieldDef::text(u"ARQUIVO"_s, 50), FieldDef::integer(u"REGISTRO"_s),
                    FieldDef::text(u"DESCRICAO"_s, 5000), FieldDef::text(u"RESOLVER"_s, 5000),
                    FieldDef::date(u"DATA"_s), FieldDef::time(u"HORA"_s)});
}

// Appends one posted row to the log. Every row gets the same DATA, so only HORA tells the rows
// apart in time, and the earliest HORA is the generation moment the header prints.
void registrar(DataSet &log, const QString &status, const QString &grupo, const QString &arquivo,
               int registro, const QString &descricao, const QString &resolver, const QTime &hora)
{
    // append opens a new record and post commits it, so each call adds exactly one record with all
    // eight fields set.
    log.append();
    log.setString(u"STATUS", status);
    log.setString(u"TIPOARQUIVO", grupo);
    log.setString(u"ARQUIVO", arquivo);
    log.setInteger(u"REGISTRO", registro);
    log.setString(u"DESCRICAO", descricao);
    log.setString(u"RESOLVER", resolver);
    log.setDate(u"DATA", QDate(2013, 3, 5));
    log.setTime(u"HORA", hora);
    log.post();
}

// A run's log as the frame records it: files in run order, rows out of order inside a file,
// a file met again after another one, and the same file name in two groups.
DataSet logDeUmaGeracao()
{
    // The first row logged is at 14:31:02, but the CARGA INICIAL row at 14:30:00 is the earliest,
    // which is why the header expects 14:30:00. EMPENHO.XML gets rows 5 and 3, then
    // LIQUIDACAO.XML, then row 3 of EMPENHO.XML again. That gives row 3 two descriptions.
    DataSet log = logVazio();
    const QString mensal = u"MENSAL"_s;
    const QString empenho = u"Módulo Contas > Despesa > 1 - Empenho"_s;
    registrar(log, u"ERRO"_s, mensal, u"EMPENHO.XML"_s, 5, u"Empenho (000123) sem credor."_s, empenho,
              QTime(14, 31, 2));
    registrar(log, u"ADVERTENCIA"_s, mensal, u"EMPENHO.XML"_s, 3, u"Empenho (000045) sem contrato."_s,
              empenho, QTime(14, 31, 1));
    registrar(log, u"ERRO"_s, mensal, u"LIQUIDACAO.XML"_s, 1, u"Liquidação (7) sem nota de entrada."_s,
              u"Módulo Contas > Despesa > 2 - Liquidação"_s, QTime(14, 32, 0));
    registrar(log, u"ERRO"_s, mensal, u"EMPENHO.XML"_s, 3, u"Empenho (000045) com data inválida."_s, empenho,
              QTime(14, 33, 0));
    // ORGAO.XML appears under CARGA INICIAL here and under MENSAL below. Same file name and row,
    // so only the group separates the two.
    registrar(log, u"ERRO"_s, u"CARGA INICIAL"_s, u"ORGAO.XML"_s, 2, u"Órgão 02 sem tipo."_s,
              u"Módulo TCE > Tipo de Órgão"_s, QTime(14, 30, 0));
    registrar(log, u"ERRO"_s, mensal, u"ORGAO.XML"_s, 2, u"Órgão 02 sem tipo."_s,
              u"Módulo TCE > Tipo de Órgão"_s, QTime(14, 34, 0));
    return log;
}

// The first line carries a double space that simplificado collapses, so the tests look for it with
// a single space. The third string is printed after "CNPJ: ".
Cabecalho cabecalho()
{
    return {u"PREFEITURA MUNICIPAL DE MODELO  (Cód. TCE - 1111)"_s, u"RUA DAS FLORES, 100 - CENTRO"_s,
            u"01.234.567/0001-89"_s};
}

// Encodes a 32×32 solid image as PNG bytes in memory through a QBuffer, giving the report a logo
// without touching the file system.
QByteArray logoPng()
{
    QImage img(32, 32, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return bytes;
}

// The text with runs of blanks reduced to one, so that layout columns do not matter.
QString simplificado(const QString &texto)
{
    // QString::simplified also trims the ends and turns newlines into single spaces, so a phrase
    // wrapped across lines of the PDF text still matches.
    return texto.simplified();
}

// True when any item on the page is an image. This is how the tests tell whether the logo was
// placed, without reading the PDF.
bool temImagem(const rel::Pagina &p)
{
    return std::any_of(p.itens.begin(), p.itens.end(),
                       [](const rel::ItemPagina &i) { return i.tipo == rel::ItemPagina::Tipo::Imagem; });
}

} // namespace

class TstRelatorioLog : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function. It fixes the default QLocale so that any locale-dependent
    // formatting in the report does not depend on the machine running the tests.
    void init() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    void cabecalhoGruposERodape()
    {
        // The temporary directory and the PDF in it are deleted when the test function returns.
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(u"log.pdf"_s);
        QString erro;
        QVERIFY2(
            RelatorioLog::gerarPdfLog(logDeUmaGeracao(), cabecalho(), logoPng(), arquivo, &erro, kImpressao),
            qPrintable(erro));
        // All six messages fit on a single page, so "Página: 1 de 1" below must appear.
        QCOMPARE(pdf::paginas(arquivo), 1);
        const QString t = simplificado(pdf::texto(arquivo));

        QVERIFY(t.contains(u"ARQUIVO DE LOG DA GERAÇÃO DOS ARQUIVOS"_s));
        QVERIFY(t.contains(u"PREFEITURA MUNICIPAL DE MODELO (Cód. TCE - 1111)"_s));
        QVERIFY(t.contains(u"RUA DAS FLORES, 100 - CENTRO"_s));
        QVERIFY(t.contains(u"CNPJ: 01.234.567/0001-89"_s));
        // The generation is the earliest message, not the first one logged.
        QVERIFY(t.contains(u"DATA/HORA DA GERAÇÃO: 05/03/2013 14:30:00"_s));
        QVERIFY(t.contains(u"Data: 02/04/2013"_s));
        QVERIFY(t.contains(u"Hora: 09:15:00"_s));
        QVERIFY(t.contains(u"Página: 1 de 1"_s));
        // Six rows were logged: five with STATUS ERRO and one ADVERTENCIA.
        QVERIFY(t.contains(u"Total de mensagens: 6 Erros: 5 Advertências: 1"_s));

        // One group per file and group folder, in the order the run met them.
        QCOMPARE(t.count(u"Arquivo: EMPENHO.XML"_s), 1);
        QCOMPARE(t.count(u"Arquivo: LIQUIDACAO.XML"_s), 1);
        QCOMPARE(t.count(u"Arquivo: ORGAO.XML"_s), 2);
        // The group label repeats with each file: MENSAL holds EMPENHO, LIQUIDACAO and ORGAO,
        // hence 3; CARGA INICIAL holds only ORGAO, hence 1.
        QCOMPARE(t.count(u"Tipo de Arquivo: CARGA INICIAL"_s), 1);
        QCOMPARE(t.count(u"Tipo de Arquivo: MENSAL"_s), 3);
        // Gives the first occurrence of a string in the whole page text; the ordering checks below
        // compare these positions.
        const auto pos = [&](const QString &s) { return t.indexOf(s); };
        QVERIFY(pos(u"Arquivo: EMPENHO.XML"_s) < pos(u"Arquivo: LIQUIDACAO.XML"_s));
        QVERIFY(pos(u"Arquivo: LIQUIDACAO.XML"_s) < pos(u"Arquivo: ORGAO.XML"_s));

        // Inside a file, rows ascend; both descriptions of row 3 under one "Registro: 3".
        QCOMPARE(t.count(u"Registro: 3"_s), 1);
        QVERIFY(pos(u"Registro: 3"_s) < pos(u"Registro: 5"_s));
        QVERIFY(pos(u"Registro: 3"_s) < pos(u"Empenho (000045) sem contrato."_s));
        QVERIFY(pos(u"Empenho (000045) com data inválida."_s) < pos(u"Registro: 5"_s));
        QVERIFY(pos(u"Registro: 5"_s) < pos(u"Empenho (000123) sem credor."_s));
        QVERIFY(pos(u"Empenho (000123) sem credor."_s) < pos(u"Arquivo: LIQUIDACAO.XML"_s));
        // In the simplified text the STATUS of a message sits right before its "Descrição:" label.
        QVERIFY(t.contains(u"ADVERTENCIA Descrição: Empenho (000045) sem contrato."_s));
        QVERIFY(t.contains(u"ERRO Descrição: Liquidação (7) sem nota de entrada."_s));
        // Each of the three EMPENHO.XML messages prints its own resolver line, even when two share
        // a row.
        QCOMPARE(t.count(u"Como Resolver: Módulo Contas > Despesa > 1 - Empenho"_s), 3);
        QVERIFY(t.contains(u"Como Resolver: Módulo Contas > Despesa > 2 - Liquidação"_s));
    }

    void paginasNumeradasNDeM()
    {
        // Four files of forty rows each, with descriptions long enough to wrap, so the 160
        // messages spill over at least four pages.
        DataSet log = logVazio();
        for (int arq = 0; arq < 4; ++arq) {
            for (int i = 1; i <= 40; ++i)
                registrar(log, u"ERRO"_s, u"MENSAL"_s, u"ARQ%1.XML"_s.arg(arq), i,
                          u"Mensagem %1 do arquivo %2, longa o bastante para quebrar a linha do relatório "
                          "em duas partes quando impressa na largura da coluna de descrição."_s.arg(i)
                              .arg(arq),
                          u"Módulo Contas > Cadastros"_s, QTime(10, 0));
        }
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(u"longo.pdf"_s);
        QString erro;
        // No logo bytes are passed, so this run also covers the header without an image.
        QVERIFY2(RelatorioLog::gerarPdfLog(log, cabecalho(), {}, arquivo, &erro, kImpressao),
                 qPrintable(erro));
        const int n = pdf::paginas(arquivo);
        QVERIFY2(n >= 4, qPrintable(QString::number(n)));
        QList<int> semArquivo;
        for (int p = 1; p <= n; ++p) {
            // Reads one page at a time, so each footer is checked on its own page.
            const QString t = simplificado(pdf::texto(arquivo, p));
            QVERIFY2(t.contains(u"Página: %1 de %2"_s.arg(p).arg(n)), qPrintable(t.right(200)));
            // Exactly one footer per page: a page must not carry its footer twice.
            QCOMPARE(t.count(u"Página:"_s), 1);
            // The title repeats on every page, not only the first.
            QVERIFY(t.contains(RelatorioLog::kTitulo));
            if (!t.contains(u"Arquivo: ARQ"_s))
                semArquivo << p;
        }
        // A file continued on a new page is named again at its top, whether a detail row or a new
        // inner group's header broke the page.
        QVERIFY2(semArquivo.isEmpty(), qPrintable(u"páginas sem o arquivo: %1"_s.arg(semArquivo.size())));
        const QString todo = simplificado(pdf::texto(arquivo));
        // 160 = 4 files × 40 distinct rows, so every message kept its row heading across page
        // breaks.
        QCOMPARE(todo.count(u"Registro: "_s), 160);
        // The last message of the last file is printed, so nothing was dropped at the end of the
        // document.
        QVERIFY(todo.contains(u"Mensagem 40 do arquivo 3"_s));
    }

    void semLogoSemImagem()
    {
        // Builds the document in memory with montarDocumento, with and without logo bytes, and
        // writes no PDF; only the first page is inspected.
        const rel::Documento com =
            RelatorioLog::montarDocumento(logDeUmaGeracao(), cabecalho(), logoPng(), kImpressao);
        const rel::Documento sem =
            RelatorioLog::montarDocumento(logDeUmaGeracao(), cabecalho(), {}, kImpressao);
        QVERIFY(temImagem(com.paginas.front()));
        QVERIFY(!temImagem(sem.paginas.front()));
        // The document title is the report's constant title even when no logo is given.
        QCOMPARE(sem.titulo, RelatorioLog::kTitulo);
    }

    // LOG_ERROS.XML as the run saves it, read back: integers, dates and times keep their kinds.
    void logLidoDoPacote()
    {
        QTemporaryDir pasta;
        const QString xml = pasta.filePath(u"LOG_ERROS.XML"_s);
        QString erro;
        // Writes the log through DataPacketWriter and reads it back into a fresh DataSet, so the
        // report works on the column kinds the reader restores.
        QVERIFY2(DataPacketWriter::save(logDeUmaGeracao(), xml, &erro), qPrintable(erro));
        DataSet lido;
        QVERIFY2(DataPacketReader::readFile(xml, lido, &erro), qPrintable(erro));
        const QString t = simplificado(
            RelatorioLog::montarDocumento(lido, cabecalho(), {}, kImpressao).paginas.front().texto());
        // The header time and the order of row 3 before row 5 are the checks that rest on the HORA
        // and REGISTRO values read back.
        QVERIFY(t.contains(u"DATA/HORA DA GERAÇÃO: 05/03/2013 14:30:00"_s));
        QVERIFY(t.contains(u"Registro: 3"_s));
        QVERIFY(t.indexOf(u"Registro: 3"_s) < t.indexOf(u"Registro: 5"_s));
    }

    void logVazioNaoImprime()
    {
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(u"vazio.pdf"_s);
        QString erro;
        // No print moment is passed here; the call falls back to the default argument of
        // gerarPdfLog.
        QVERIFY(!RelatorioLog::gerarPdfLog(logVazio(), cabecalho(), {}, arquivo, &erro));
        QCOMPARE(erro, u"Não há registros para Imprimir!!!"_s);
        // The refusal happens before anything is written, so no PDF is left behind.
        QVERIFY(!QFile::exists(arquivo));
    }

    void conjuntoQueNaoELog()
    {
        // Has one posted row, so the refusal below comes from the missing columns and not from an
        // empty log; the error names TIPOARQUIVO.
        DataSet outro({FieldDef::text(u"STATUS"_s, 11), FieldDef::text(u"ARQUIVO"_s, 50)});
        outro.append();
        outro.setString(u"STATUS", u"ERRO");
        outro.post();
        QTemporaryDir pasta;
        QString erro;
        QVERIFY(!RelatorioLog::gerarPdfLog(outro, cabecalho(), {}, pasta.filePath(u"x.pdf"_s), &erro));
        QVERIFY2(erro.contains(u"TIPOARQUIVO"_s), qPrintable(erro));
    }
};

QTEST_MAIN(TstRelatorioLog)
#include "tst_relatoriolog.moc"
