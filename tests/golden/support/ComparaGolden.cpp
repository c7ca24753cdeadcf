/*
 * Compares a folder of expected outputs with an obtained one and turns every mismatch into a
 * Diferenca. compararPastas merges the two sorted file lists, reports files present on one side
 * only, and passes each shared pair to compararArquivos. That function returns nothing for
 * identical bytes, diffs non-.XML files line by line through compararTextos, and reads .XML files
 * as data packets for compararPacotes. When the packet values agree but the bytes do not, it falls
 * back to a byte position. relatorio formats the list with a per-file cap. normalizarLog and
 * normalizarTexto rewrite the run-dependent values before any comparison.
 */
#include "ComparaGolden.h"

#include "platform/DataPacketReader.h"
#include "platform/DataPacketWriter.h"
#include "platform/DataSet.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <algorithm>
#include <vector>

namespace Golden {

namespace {

/// A value as the comparer shows it: "(nulo)" for a null, the text between quotes otherwise.
QString valor(const RowView &r, int campo)
{
    // A null shows as "(nulo)" while an empty string shows as two quotes, so the report tells them
    // apart.
    if (r.isNull(campo))
        return QStringLiteral("(nulo)");
    return u'"' + r.asString(campo) + u'"';
}

// Supplies the type name only for fields without an explicit packetType. The final empty return
// covers a value outside the listed kinds.
QString nomeDoTipo(FieldKind k)
{
    switch (k) {
    case FieldKind::Text:
        return QStringLiteral("string");
    case FieldKind::Integer:
        return QStringLiteral("i4");
    case FieldKind::Float:
        return QStringLiteral("r8");
    case FieldKind::Decimal:
        return QStringLiteral("fixed");
    case FieldKind::Date:
        return QStringLiteral("date");
    case FieldKind::DateTime:
        return QStringLiteral("dateTime");
    case FieldKind::Time:
        return QStringLiteral("time");
    case FieldKind::Boolean:
        return QStringLiteral("boolean");
    case FieldKind::Memo:
        return QStringLiteral("memo");
    case FieldKind::Blob:
        return QStringLiteral("bin.hex");
    }
    return {};
}

QString descreverCampo(const FieldDef &f)
{
    // Examples: a Decimal field V with width 15, decimals 2 and empty packetType and subtype gives
    // "V:fixed(15,2)". With decimals 0 it gives "V:fixed(15)". With width 0 the parentheses are
    // dropped.
    QString t = f.name + u':' + (f.packetType.isEmpty() ? nomeDoTipo(f.kind) : f.packetType);
    if (f.width)
        t += u'(' + QString::number(f.width) + (f.decimals ? u',' + QString::number(f.decimals) : QString()) +
             u')';
    if (!f.subtype.isEmpty())
        t += u'/' + f.subtype;
    return t;
}

// One entry per field, in field order, so two packets' definitions compare position by position.
QStringList descreverCampos(const DataSet &ds)
{
    QStringList l;
    for (const FieldDef &f : ds.fields())
        l << descreverCampo(f);
    return l;
}

// A file that cannot be opened reads as empty bytes.
QByteArray ler(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

/// Where two byte strings first differ, with a little context of each.
Diferenca diferencaDeBytes(const QString &nome, const QByteArray &a, const QByteArray &b)
{
    qsizetype i = 0;
    const qsizetype n = std::min(a.size(), b.size());
    // i stops at the first unequal byte, or at the shorter length when one side is a prefix of the
    // other. For "abc" against "abd", i is 2.
    while (i < n && a[i] == b[i])
        ++i;
    auto trecho = [i](const QByteArray &x) {
        // The window starts 40 bytes before i (clamped at 0) and spans 100 bytes, so it shows both
        // sides of the difference. Latin-1 decoding turns each byte into one character, so a UTF-8
        // sequence cut at the edge still converts.
        const qsizetype de = std::max<qsizetype>(0, i - 40);
        return QString::fromLatin1(x.mid(de, 100));
    };
    Diferenca d;
    d.arquivo = nome;
    d.campo = QStringLiteral("(bytes a partir da posição %1)").arg(i);
    d.esperado = u'"' + trecho(a) + u'"';
    d.obtido = u'"' + trecho(b) + u'"';
    return d;
}

QStringList arquivosDe(const QString &pasta)
{
    QStringList l;
    const QDir raiz(pasta);
    // Includes hidden files and every subfolder. Paths are made relative to the root so both
    // folders' lists hold comparable names.
    QDirIterator it(pasta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        l << raiz.relativeFilePath(it.next());
    // Sorting is what lets compararPastas merge the two lists in a single pass.
    std::sort(l.begin(), l.end());
    return l;
}

} // namespace

// Record and line appear only when above 0. The field gets the ", campo " prefix only alongside a
// record; otherwise it is joined with ", ", giving e.g. "X.XML, quantidade de registros: esperado
// 3, obtido 2".
QString Diferenca::texto() const
{
    QString t = arquivo;
    if (registro > 0)
        t += QStringLiteral(", registro ") + QString::number(registro);
    if (linha > 0)
        t += QStringLiteral(", linha ") + QString::number(linha);
    if (!campo.isEmpty())
        t += (registro > 0 ? QStringLiteral(", campo ") : QStringLiteral(", ")) + campo;
    t += QStringLiteral(": esperado ") + esperado + QStringLiteral(", obtido ") + obtido;
    return t;
}

QList<Diferenca> compararPacotes(const QString &nome, const DataSet &esperado, const DataSet &obtido)
{
    QList<Diferenca> r;
    const QStringList ce = descreverCampos(esperado), co = descreverCampos(obtido);
    if (ce != co) {
        // Name the first field that differs, then stop: rows of other fields cannot be compared.
        qsizetype i = 0;
        // i is the first position whose descriptions differ. When one list is a prefix of the
        // other, i equals the shorter size and that side shows "(nenhum)". The number is reported
        // counted from 1.
        while (i < ce.size() && i < co.size() && ce[i] == co[i])
            ++i;
        r << Diferenca{nome,
                       0,
                       QStringLiteral("campo %1 da definição (METADATA)").arg(i + 1),
                       0,
                       i < ce.size() ? ce[i] : QStringLiteral("(nenhum)"),
                       i < co.size() ? co[i] : QStringLiteral("(nenhum)")};
        return r;
    }
    // A count mismatch is reported, yet the shared leading records are still compared field by
    // field.
    if (esperado.recordCount() != obtido.recordCount())
        r << Diferenca{nome,
                       0,
                       QStringLiteral("quantidade de registros"),
                       0,
                       QString::number(esperado.recordCount()),
                       QString::number(obtido.recordCount())};
    const int n = std::min(esperado.recordCount(), obtido.recordCount());
    for (int i = 0; i < n; ++i) {
        const RowView a = esperado.row(i), b = obtido.row(i);
        for (int c = 0; c < esperado.fieldCount(); ++c) {
            // A field passes only if sameValue agrees and both sides are null or both are not, so
            // a null never matches a non-null value.
            if (a.sameValue(c, b) && a.isNull(c) == b.isNull(c))
                continue;
            // Every differing field of a record is reported, with the record counted from 1.
            r << Diferenca{nome, i + 1, esperado.fieldDef(c).name, 0, valor(a, c), valor(b, c)};
        }
    }
    // Records only one side has: name them (their first field), so a missing row is found.
    for (int i = n; i < esperado.recordCount(); ++i)
        r << Diferenca{nome,
                       i + 1,
                       esperado.fieldDef(0).name,
                       0,
                       valor(esperado.row(i), 0),
                       QStringLiteral("(registro ausente)")};
    // Only one of these two loops can run, because n is the smaller of the two counts.
    for (int i = n; i < obtido.recordCount(); ++i)
        r << Diferenca{nome,
                       i + 1,
                       obtido.fieldDef(0).name,
                       0,
                       QStringLiteral("(registro ausente)"),
                       valor(obtido.row(i), 0)};
    return r;
}

QList<Diferenca> compararTextos(const QString &nome, const QByteArray &esperado, const QByteArray &obtido)
{
    const QStringList a = QString::fromUtf8(esperado).split(u'\n');
    const QStringList b = QString::fromUtf8(obtido).split(u'\n');
    // Longest common subsequence of lines; outputs are a few hundred lines.
    const qsizetype n = a.size(), m = b.size();
    // lcs[i][j] is the length of the longest common subsequence of a[i..] and b[j..]. It is filled
    // from the end, and its size is (n+1)×(m+1).
    std::vector<std::vector<int>> lcs(size_t(n + 1), std::vector<int>(size_t(m + 1), 0));
    for (qsizetype i = n - 1; i >= 0; --i)
        for (qsizetype j = m - 1; j >= 0; --j)
            lcs[size_t(i)][size_t(j)] =
                a[i] == b[j] ? lcs[size_t(i + 1)][size_t(j + 1)] + 1
                             : std::max(lcs[size_t(i + 1)][size_t(j)], lcs[size_t(i)][size_t(j + 1)]);
    // Walk the common lines; between two of them, the lines only the expected side has are
    // paired with those only the obtained side has (a changed line), the rest are missing or new.
    QList<Diferenca> r;
    const QString ausente = QStringLiteral("(linha ausente)");
    QList<qsizetype> removidas, novas;
    auto descarregar = [&]() {
        const qsizetype pares = std::min(removidas.size(), novas.size());
        for (qsizetype k = 0; k < pares; ++k)
            r << Diferenca{
                nome, 0, {}, int(removidas[k] + 1), u'"' + a[removidas[k]] + u'"', u'"' + b[novas[k]] + u'"'};
        for (qsizetype k = pares; k < removidas.size(); ++k)
            r << Diferenca{nome, 0, {}, int(removidas[k] + 1), u'"' + a[removidas[k]] + u'"', ausente};
        for (qsizetype k = pares; k < novas.size(); ++k)
            r << Diferenca{nome, 0, {}, int(novas[k] + 1), ausente, u'"' + b[novas[k]] + u'"'};
        removidas.clear();
        novas.clear();
    };
    qsizetype i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && a[i] == b[j]) {
            // Each common line closes the current run of differing lines before both sides
            // advance.
            descarregar();
            ++i;
            ++j;
        } else if (j >= m || (i < n && lcs[size_t(i + 1)][size_t(j)] >= lcs[size_t(i)][size_t(j + 1)])) {
            removidas << i++;
        } else {
            novas << j++;
        }
    }
    // Flushes the differences that follow the last common line.
    descarregar();
    return r;
}

QList<Diferenca> compararArquivos(const QString &nome, const QString &esperado, const QString &obtido)
{
    const QByteArray be = ler(esperado), bo = ler(obtido);
    if (be == bo)
        return {};
    // The extension check uses the reported name, not the paths, and ignores case; everything else
    // is compared as text.
    if (!nome.endsWith(QStringLiteral(".XML"), Qt::CaseInsensitive))
        return compararTextos(nome, be, bo);
    DataSet de, dob;
    QString erro;
    if (!DataPacketReader::readBytes(be, esperado, de, &erro))
        return {Diferenca{nome, 0, QStringLiteral("leitura"), 0, erro, QStringLiteral("-")}};
    if (!DataPacketReader::readBytes(bo, obtido, dob, &erro))
        return {Diferenca{nome, 0, QStringLiteral("leitura"), 0, QStringLiteral("-"), erro}};
    QList<Diferenca> r = compararPacotes(nome, de, dob);
    // Identical values with different bytes still count, as a single byte-position difference.
    if (r.isEmpty())
        r << diferencaDeBytes(nome, be, bo);
    return r;
}

QList<Diferenca> compararPastas(const QString &esperado, const QString &obtido)
{
    const QStringList le = arquivosDe(esperado), lo = arquivosDe(obtido);
    QList<Diferenca> r;
    qsizetype i = 0, j = 0;
    while (i < le.size() || j < lo.size()) {
        // A merge of two sorted lists: the smaller name exists on one side only. For [A, C]
        // against [B, C], A is missing, B is new, and C is compared.
        if (j >= lo.size() || (i < le.size() && le[i] < lo[j])) {
            r << Diferenca{le[i], 0, {}, 0, QStringLiteral("o arquivo"), QStringLiteral("nenhum arquivo")};
            ++i;
        } else if (i >= le.size() || lo[j] < le[i]) {
            r << Diferenca{
                lo[j], 0, {}, 0, QStringLiteral("nenhum arquivo"), QStringLiteral("um arquivo novo")};
            ++j;
        } else {
            r << compararArquivos(le[i], QDir(esperado).filePath(le[i]), QDir(obtido).filePath(lo[j]));
            ++i;
            ++j;
        }
    }
    return r;
}

// Two passes. The first counts differences per file. The second prints up to porArquivo of them
// per file, then one "e mais" line at the first one over the cap. With 30 in one file and a cap of
// 25, that is 25 lines plus "e mais 5".
QString relatorio(const QList<Diferenca> &diferencas, int porArquivo)
{
    QString t;
    QMap<QString, int> contagem;
    for (const Diferenca &d : diferencas)
        ++contagem[d.arquivo];
    QMap<QString, int> mostradas;
    for (const Diferenca &d : diferencas) {
        int &m = mostradas[d.arquivo];
        if (m < porArquivo)
            t += d.texto() + u'\n';
        else if (m == porArquivo)
            t += d.arquivo + QStringLiteral(": ... e mais %1 diferença(s) neste arquivo\n")
                                 .arg(contagem[d.arquivo] - porArquivo);
        ++m;
    }
    // An empty list gives an empty report, with no total line.
    if (!diferencas.isEmpty())
        t +=
            QStringLiteral("%1 diferença(s) em %2 arquivo(s).\n").arg(diferencas.size()).arg(contagem.size());
    return t;
}

// Order matters: read, check that a rewrite reproduces the original bytes, require DATA and HORA,
// check every moment, and only then rewrite the file. The round-trip check guarantees that
// re-serialising alters nothing besides the edited values. erro is written without a null check.
bool normalizarLog(const QString &arquivo, const Normalizacao &n, QString *erro)
{
    const QByteArray original = ler(arquivo);
    DataSet log;
    if (!DataPacketReader::readBytes(original, arquivo, log, erro))
        return false;
    if (DataPacketWriter::toByteArray(log) != original) {
        *erro = arquivo + QStringLiteral(": lido e gravado de novo não reproduz os mesmos bytes");
        return false;
    }
    const int data = log.fieldIndex(u"DATA"), hora = log.fieldIndex(u"HORA");
    if (data < 0 || hora < 0) {
        *erro = arquivo + QStringLiteral(": sem os campos DATA e HORA");
        return false;
    }
    // To the second, as the time is kept.
    const QDateTime de = n.inicio.addMSecs(-n.inicio.time().msec()), ate = n.fim.addSecs(1);
    for (int i = 0; i < log.recordCount(); ++i) {
        const RowView r = log.row(i);
        const QDateTime momento(r.asDate(data), r.asTime(hora));
        // Invalid moments are rejected too, and the first bad record ends the whole call.
        if (!momento.isValid() || momento < de || momento > ate) {
            *erro = arquivo + QStringLiteral(", registro %1: DATA/HORA %2 fora da execução (%3 a %4)")
                                  .arg(i + 1)
                                  .arg(momento.toString(Qt::ISODate), de.toString(Qt::ISODate),
                                       ate.toString(Qt::ISODate));
            return false;
        }
    }
    // Messages name files in the output folder, under the temporary root.
    QList<int> textos;
    for (int c = 0; c < log.fieldCount(); ++c)
        if (log.fieldDef(c).kind == FieldKind::Text || log.fieldDef(c).kind == FieldKind::Memo)
            textos << c;
    for (int i = 0; i < log.recordCount(); ++i) {
        log.setPosition(i);
        log.edit();
        log.setDate(data, QDate(2000, 1, 1));
        log.setTime(hora, QTime(0, 0));
        if (!n.raiz.isEmpty())
            for (int c : std::as_const(textos)) {
                const QString t = log.asString(c);
                // Passing empty dates makes normalizarTexto's date loop start from an invalid date
                // and not run, so only the root is replaced.
                const QString novo = QString::fromUtf8(normalizarTexto(t.toUtf8(), {n.raiz, {}, {}}));
                // A value is only set when the replacement changed it.
                if (novo != t)
                    log.setString(c, novo);
            }
        log.post();
    }
    // The result overwrites the same file.
    return DataPacketWriter::save(log, arquivo, erro);
}

QByteArray normalizarTexto(const QByteArray &texto, const Normalizacao &n)
{
    QString t = QString::fromUtf8(texto);
    if (!n.raiz.isEmpty()) {
        // cleanPath normalises the root, so a root given with a trailing separator still matches.
        // It is then replaced in its "/" form and its "\" form, so "C:\tmp\abc" becomes "C:<RAIZ>"
        // for the root "/tmp/abc".
        const QString raiz = QDir::cleanPath(n.raiz);
        t.replace(raiz, QStringLiteral("<RAIZ>"));
        t.replace(QString(raiz).replace(u'/', u'\\'), QStringLiteral("<RAIZ>"));
    }
    // Every calendar day from inicio's date to fim's date, inclusive, is replaced in dd/MM/yyyy
    // form. A run from 31/05/2024 to 01/06/2024 replaces those two dates but leaves 02/06/2024 as
    // it is.
    for (QDate d = n.inicio.date(); d.isValid() && d <= n.fim.date(); d = d.addDays(1))
        t.replace(d.toString(QStringLiteral("dd/MM/yyyy")), QStringLiteral("<DATA>"));
    return t.toUtf8();
}

} // namespace Golden
