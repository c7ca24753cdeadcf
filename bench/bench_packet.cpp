// Writing a large APLIC file: the EMPENHO layout filled with realistic commitments, written
// through the streaming data-packet writer in blocks (as the generation frame does), compared
// with writing the same bytes from a prepared buffer.
//
// Usage: bench_packet [rows (default 1000000)] [folder (default a temporary one)]
// Prints the time spent filling the dataset, the time spent in the writer (formatting and
// writing), the time of the raw write, their ratio, and the peak memory after a tenth of the
// rows and after all of them (the same peak means memory does not grow with the rows).

#include "aplic/Layouts.h"
#include "platform/DataPacketWriter.h"
#include "platform/DataSet.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kBlock = 10000;

long peakKiB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// One commitment; values formatted as the generators' formatting functions give them.
void fillRow(DataSet &ds, int i)
{
    static const QString descricoes[] = {
        u"AQUISIÇÃO DE MATERIAL DE EXPEDIENTE PARA A SECRETARIA MUNICIPAL DE EDUCAÇÃO, CONFORME PROCESSO"_s,
        u"PAGAMENTO DE DIÁRIAS A SERVIDORES EM VIAGEM A CUIABÁ-MT PARA PARTICIPAÇÃO EM CURSO DE CAPACITAÇÃO"_s,
        u"CONTRATAÇÃO DE EMPRESA PARA RECUPERAÇÃO DE ESTRADAS VICINAIS & PONTES DE MADEIRA NA ZONA RURAL"_s,
        u"FORNECIMENTO DE COMBUSTÍVEL (ÓLEO DIESEL S-10) PARA A FROTA DA SECRETARIA DE OBRAS \"PATROLAS\""_s,
        u"SERVIÇOS MÉDICOS ESPECIALIZADOS - PLANTÕES NO HOSPITAL MUNICIPAL"_s,
    };
    static const QString elementos[] = {u"30"_s, u"14"_s, u"39"_s, u"30"_s, u"36"_s};
    const int k = i % 5;
    ds.append();
    ds.setString(u"ORG_Codigo", u"02");
    ds.setString(u"UNOR_Codigo", i % 7 ? u"001" : u"004");
    ds.setString(u"EMP_Numero", u"%1"_s.arg(i + 1, 11, 10, QChar(u'0')));
    ds.setString(u"FN_Codigo", u"12");
    ds.setString(u"SFN_Codigo", u"361");
    ds.setString(u"PRG_Codigo", u"0005");
    ds.setString(u"PRAT_Numero", u"2011");
    ds.setString(u"CTEC_Codigo", u"3");
    ds.setString(u"NDESP_Codigo", u"3");
    ds.setString(u"MDAP_Codigo", u"90");
    ds.setString(u"ELDE_Codigo", elementos[k]);
    ds.setString(u"SELDE_Codigo", u"00");
    ds.setString(u"FREC_Codigo", u"101");
    ds.setString(u"EMP_BenefAssistenciaSocial", u"N");
    ds.setString(u"EMP_Data",
                 u"%1/%2/2013"_s.arg(1 + i % 28, 2, 10, QChar(u'0')).arg(1 + i % 12, 2, 10, QChar(u'0')));
    ds.setString(u"EMP_Tipo", k == 3 ? u"2" : u"1");
    ds.setString(u"EMP_Valor", u"%1.%2"_s.arg(100 + (i * 37) % 250000).arg(i % 100, 2, 10, QChar(u'0')));
    ds.setString(u"EMP_Descricao", QString(descricoes[k] + u" Nº %1/2013"_s.arg(i % 900 + 1)));
    ds.setString(u"EMP_CompraDiretaProcesso", k == 1 ? u"S" : u"N");
    ds.setString(u"CG_Identificacao", u"%1"_s.arg(11222333000181LL + i % 5000, 14, 10, QChar(u'0')));
    if (k != 1) {
        ds.setString(u"PLIC_Numero", u"%1/2013"_s.arg(i % 300 + 1, 11, 10, QChar(u'0')));
        ds.setString(u"MLIC_Codigo", u"05");
    }
    ds.setInteger(u"EMP_InstrumentoContrato", k == 2 ? 1 : 2);
    if (k == 2) {
        ds.setString(u"CONT_Numero", u"%1/2013"_s.arg(i % 80 + 1, 10, 10, QChar(u'0')));
        ds.setInteger(u"CONT_Tipo", 1);
    }
    ds.setInteger(u"EMP_TipoDespesaRPPS", 0);
    ds.setInteger(u"EMP_TipoServicoEngenharia", k == 2 ? 1 : 0);
    ds.post();
}

struct Run
{
    double fillMs = 0;
    double writeMs = 0;
    qint64 bytes = 0;
};

Run streamed(const Layouts::Layout &layout, int rows, const QString &path)
{
    Run r;
    DataSet block = Layouts::criarDataSet(layout);
    block.setLogChanges(false);
    block.reserve(kBlock);
    DataPacketWriter w(path);
    QElapsedTimer t;
    t.start();
    if (!w.begin(block)) {
        std::fprintf(stderr, "%s\n", qPrintable(w.errorString()));
        std::exit(1);
    }
    r.writeMs += double(t.nsecsElapsed()) / 1e6;
    for (int from = 0; from < rows; from += kBlock) {
        t.restart();
        for (int i = from; i < std::min(rows, from + kBlock); ++i)
            fillRow(block, i);
        r.fillMs += double(t.nsecsElapsed()) / 1e6;
        t.restart();
        if (!w.writeRows(block)) {
            std::fprintf(stderr, "%s\n", qPrintable(w.errorString()));
            std::exit(1);
        }
        r.writeMs += double(t.nsecsElapsed()) / 1e6;
        block.clear();
    }
    t.restart();
    if (!w.commit()) {
        std::fprintf(stderr, "%s\n", qPrintable(w.errorString()));
        std::exit(1);
    }
    r.writeMs += double(t.nsecsElapsed()) / 1e6;
    r.bytes = QFileInfo(path).size();
    return r;
}

// The same bytes from memory, through the same temporary-file-and-rename path, in the
// writer's block size.
double rawWrite(const QByteArray &bytes, const QString &path)
{
    QElapsedTimer t;
    t.start();
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        std::exit(1);
    constexpr qsizetype chunk = 1 << 20;
    for (qsizetype at = 0; at < bytes.size(); at += chunk)
        f.write(bytes.constData() + at, std::min(chunk, bytes.size() - at));
    if (!f.commit())
        std::exit(1);
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int rows = args.size() > 1 ? args[1].toInt() : 1000000;
    QTemporaryDir tmp;
    const QString dir = args.size() > 2 ? args[2] : tmp.path();
    const Layouts::Layout *layout = Layouts::porArquivo(u"EMPENHO");
    if (!layout || rows <= 0)
        return 1;
    const QString path = QDir(dir).filePath(u"EMPENHO.XML"_s);

    const Run small = streamed(*layout, std::max(1, rows / 10), path);
    const long peakSmall = peakKiB();
    const Run full = streamed(*layout, rows, path);
    const long peakFull = peakKiB();

    QByteArray bytes;
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return 1;
        bytes = f.readAll();
    }
    const QString rawPath = QDir(dir).filePath(u"EMPENHO_BRUTO.XML"_s);
    double raw = rawWrite(bytes, rawPath);
    raw = std::min(raw, rawWrite(bytes, rawPath));
    QFile::remove(rawPath);

    std::printf("EMPENHO: %d linhas, %.1f MiB\n", rows, double(full.bytes) / (1 << 20));
    std::printf("preenchimento do DataSet: %8.0f ms\n", full.fillMs);
    std::printf("escritor (formata e grava): %6.0f ms\n", full.writeMs);
    std::printf("gravação bruta do buffer:  %7.0f ms\n", raw);
    std::printf("razão escritor / bruta:    %7.2f\n", full.writeMs / raw);
    std::printf("pico de memória: %ld KiB com %d linhas, %ld KiB com %d linhas\n", peakSmall,
                std::max(1, rows / 10), peakFull, rows);
    Q_UNUSED(small);
    return 0;
}
