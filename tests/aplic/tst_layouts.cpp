// The catalogue of file layouts, the group steps and the selection list, checked against the
// plain-text copies in fixtures/ (cut from the requirements by extrai_catalogo.py and parsed
// here with code of their own), plus the invariants that keep a run consistent.

#include "aplic/Grupos.h"
#include "aplic/Layouts.h"
#include "platform/DataPacketWriter.h"
#include "platform/DataSet.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTest>

using namespace Qt::StringLiterals;
using Grupos::Conjunto;
using Grupos::Grupo;

namespace {

// Lines of a fixture, without comments.
QStringList linhasFixture(const QString &nome)
{
    // The path is the TCEMT_TEST_DIR string-literal macro followed by "/fixtures/" and the name. A
    // fixture that cannot be opened stops the whole run with qFatal, so it never becomes an empty
    // data table that would pass without checking anything.
    QFile f(QStringLiteral(TCEMT_TEST_DIR "/fixtures/") + nome);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("fixture ausente: %s", qPrintable(nome));
    QStringList linhas;
    // Text mode turns "\r\n" into "\n" on reading, so splitting on '\n' leaves no stray '\r' at
    // line ends. Blank lines are dropped, and so are lines whose first character is '#'. A
    // trailing newline therefore adds no row.
    for (const QString &l : QString::fromUtf8(f.readAll()).split(u'\n')) {
        if (!l.isEmpty() && !l.startsWith(u'#'))
            linhas << l;
    }
    return linhas;
}

// "I, O, M" as the fixtures write groups.
Conjunto gruposDoTexto(const QString &texto)
{
    // Only the comma-plus-space form is understood. "I,O" stays one token and is fatal as an
    // unknown group. An empty text splits into one empty token, which is fatal too, so every
    // fixture row must name at least one group.
    Conjunto c;
    for (const QString &letra : texto.split(u", "_s)) {
        if (letra == u"I")
            c |= Grupo::CargaInicial;
        else if (letra == u"O")
            c |= Grupo::Orcamento;
        else if (letra == u"M")
            c |= Grupo::Mensal;
        else if (letra == u"T")
            c |= Grupo::Tempestivos;
        else
            qFatal("grupo desconhecido na fixture: %s", qPrintable(letra));
    }
    return c;
}

// Meant for a single letter, such as the group column of passos.txt. "M" gives a set holding only
// Mensal, and that set's integer value is cast back to the Grupo enum.
Grupo grupoDaLetra(const QString &letra)
{
    return Grupo(unsigned(gruposDoTexto(letra).toInt()));
}

// One step expected by passos.txt: its name, and whether it writes a file. A name written with a
// trailing '†' does not write one.
struct PassoEsperado
{
    QString nome;
    bool geraArquivo;
};

// "1 AGENCIA, 2 ALMOXARIFADO, ..., 8 CARGA_HORARIA_FUNCAO_PESSOAL†": the numbers must run
// from 1 without gaps.
QList<PassoEsperado> passosDoTexto(const QString &texto)
{
    QList<PassoEsperado> passos;
    const QStringList itens = texto.split(u", "_s);
    for (const QString &item : itens) {
        // Each item is "<number> <name>", and the number must equal the step's position counted
        // from 1, so "1 A, 3 B" stops at "3 B". An item with no space gets index -1. left(-1) then
        // returns the whole item, its toInt() is 0, and the item is fatal as well.
        const qsizetype espaco = item.indexOf(u' ');
        if (item.left(espaco).toInt() != passos.size() + 1)
            qFatal("numeração dos passos interrompida em %s", qPrintable(item));
        QString nome = item.mid(espaco + 1);
        // "8 CARGA_HORARIA_FUNCAO_PESSOAL†" becomes the name CARGA_HORARIA_FUNCAO_PESSOAL with
        // geraArquivo false, because chop(1) removes the marker.
        const bool semArquivo = nome.endsWith(u'†');
        if (semArquivo)
            nome.chop(1);
        passos.append({nome, !semArquivo});
    }
    return passos;
}

// Prints a set in the fixed order I, O, M, T, so a fixture that writes "M, I" still compares equal
// to a set holding both. Comparing text instead of flags also puts readable letters in the failure
// message.
QString textoGrupos(Conjunto c)
{
    QStringList l;
    if (c & Grupo::CargaInicial)
        l << u"I"_s;
    if (c & Grupo::Orcamento)
        l << u"O"_s;
    if (c & Grupo::Mensal)
        l << u"M"_s;
    if (c & Grupo::Tempestivos)
        l << u"T"_s;
    return l.join(u", ");
}

// Groups whose steps name `nome`, separately for steps that write a file and steps that do not.
void gruposDosPassos(QLatin1StringView nome, Conjunto *comArquivo, Conjunto *semArquivo)
{
    *comArquivo = {};
    *semArquivo = {};
    // Every step of every group is scanned. A name carried both by a file-writing step and by a
    // step without file lands in both sets, and the callers require one of the two sets to be
    // empty.
    for (const Grupos::Info &g : Grupos::todos()) {
        for (const Grupos::Passo &p : g.passos) {
            if (nome == p.nome)
                *(p.geraArquivo ? comArquivo : semArquivo) |= g.grupo;
        }
    }
}

// Returns the step's index in the group's run order, or -1 when the group lacks it. A bare "<"
// comparison of two results is therefore also true when the first step is missing.
int posicaoPasso(Grupo grupo, QLatin1StringView nome)
{
    const auto passos = Grupos::info(grupo).passos;
    for (std::size_t i = 0; i < passos.size(); ++i) {
        if (passos[i].nome == nome)
            return int(i);
    }
    return -1;
}

} // namespace

// Qt Test runs the private slots in declaration order. Each slot with a _data partner runs once
// per row of the table that partner builds, and reads that row's columns with QFETCH.
class TstLayouts : public QObject
{
    Q_OBJECT

private slots:
    void catalogo_data();
    void catalogo();
    void catalogoCompleto();
    void amostras_data();
    void amostras();
    void invariantesDosLayouts();
    void passos_data();
    void passos();
    void passosNosGrupos();
    void semArquivo();
    void rotulos();
    void rotuloBloqueado_data();
    void rotuloBloqueado();
    void indiceRotulo_data();
    void indiceRotulo();
    void porArquivo_data();
    void porArquivo();
    void grupos_data();
    void grupos();
    void datasetsDoModulo();
    void criarDataSet();
};

void TstLayouts::catalogo_data()
{
    QTest::addColumn<int>("posicao");
    QTest::addColumn<QString>("dataset");
    QTest::addColumn<QString>("grupos");
    QTest::addColumn<QString>("dominio");
    QTest::addColumn<QString>("campos");
    const QStringList linhas = linhasFixture(u"catalogo.txt"_s);
    for (int i = 0; i < linhas.size(); ++i) {
        const QStringList c = linhas[i].split(u'|');
        QCOMPARE(c.size(), 5);
        QTest::newRow(qPrintable(c[0])) << i << c[1] << c[2] << c[3] << c[4];
    }
}

// Every layout against the copy of the court's catalogue: position, dataset, groups, domain
// and every field in order with its kind and width.
void TstLayouts::catalogo()
{
    QFETCH(int, posicao);
    QFETCH(QString, dataset);
    QFETCH(QString, grupos);
    QFETCH(QString, dominio);
    QFETCH(QString, campos);
    // The file name is read back from the row tag rather than from a column, so the tag written by
    // catalogo_data must be exactly the layout's name.
    const QString arquivo = QString::fromLatin1(QTest::currentDataTag());

    const Layouts::Layout *l = Layouts::porArquivo(arquivo);
    QVERIFY2(l, qPrintable(arquivo));
    QCOMPARE(QString(l->arquivo), arquivo);
    QCOMPARE(int(l - Layouts::todos().data()), posicao);
    QCOMPARE(QString(l->dataset), dataset);
    QCOMPARE(textoGrupos(l->grupos), textoGrupos(gruposDoTexto(grupos)));
    QCOMPARE(QString(Layouts::nomeDominio(l->dominio)), dominio);

    // Each field is written "name kind". The kinds "int" and "float" stand for themselves. Any
    // other token must be a whole number, and it means a text field of that width, as in
    // "ORG_Codigo 2". Widths of non-text fields are not checked here but in invariantesDosLayouts.
    const QStringList esperados = campos.split(u", "_s);
    QCOMPARE(qsizetype(l->campos.size()), esperados.size());
    for (int i = 0; i < esperados.size(); ++i) {
        const QStringList e = esperados[i].split(u' ');
        QCOMPARE(e.size(), 2);
        const Layouts::Campo &c = l->campos[i];
        QCOMPARE(QString(c.nome), e[0]);
        if (e[1] == u"int") {
            QCOMPARE(c.tipo, Layouts::Tipo::Inteiro);
        } else if (e[1] == u"float") {
            QCOMPARE(c.tipo, Layouts::Tipo::Real);
        } else {
            bool ok = false;
            const int largura = e[1].toInt(&ok);
            QVERIFY2(ok, qPrintable(esperados[i]));
            QCOMPARE(c.tipo, Layouts::Tipo::Texto);
            QCOMPARE(c.largura, largura);
        }
    }
}

// The table holds exactly the catalogue's 160 types, and the totals counted over the whole
// court table by a separate count (fields, integer fields, sum of text widths) agree.
void TstLayouts::catalogoCompleto()
{
    // These totals cover every field of all 160 layouts. Adding, removing, retyping or resizing
    // any field moves at least one of them, so a change to the table needs the fixture and these
    // numbers updated together.
    QCOMPARE(Layouts::todos().size(), std::size_t(160));
    QCOMPARE(linhasFixture(u"catalogo.txt"_s).size(), 160);
    int campos = 0;
    int inteiros = 0;
    int reais = 0;
    int larguras = 0;
    for (const Layouts::Layout &l : Layouts::todos()) {
        for (const Layouts::Campo &c : l.campos) {
            ++campos;
            inteiros += c.tipo == Layouts::Tipo::Inteiro;
            reais += c.tipo == Layouts::Tipo::Real;
            // Widths are summed over all fields, not just text ones. This still gives the sum of
            // text widths only because invariantesDosLayouts requires every non-text field to have
            // width 0.
            larguras += c.largura;
        }
    }
    QCOMPARE(campos, 1287);
    QCOMPARE(inteiros, 131);
    // No generated layout has a real field, even though Tipo::Real exists: the working dataset
    // CdsXmlAcao uses it.
    QCOMPARE(reais, 0);
    QCOMPARE(larguras, 25732);
}

// Columns per row: file, field index, field name, packet type as written in the data packet, width
// (0 for integers), and the layout's total field count.
void TstLayouts::amostras_data()
{
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QByteArray>("tipoPacote");
    QTest::addColumn<int>("largura");
    QTest::addColumn<int>("total");

    // Checked by hand against the court's table: first, last and odd fields.
    QTest::newRow("EMPENHO first") << u"EMPENHO"_s << 0 << u"ORG_Codigo"_s << "string"_ba << 2 << 33;
    // An index of 32 in a layout of 33 fields is its last field, so the end of the field list is
    // checked as well as its start.
    QTest::newRow("EMPENHO last") << u"EMPENHO"_s << 32 << u"EMP_FundamentoCompraDireta"_s << "i4"_ba << 0
                                  << 33;
    QTest::newRow("CONTRATO PDF") << u"CONTRATO"_s << 17 << u"CONT_NomeArqPDFFundamento"_s << "string"_ba
                                  << 21 << 21;
    QTest::newRow("PPA case") << u"PPA"_s << 4 << u"PRAT_NUMERO"_s << "string"_ba << 5 << 8;
    QTest::newRow("LEI_ALTERADA case") << u"LEI_ALTERADA"_s << 0 << u"Lei_Numero"_s << "string"_ba << 10 << 3;
    QTest::newRow("BENS_IMOVEIS_EMPENHO case")
        << u"BENS_IMOVEIS_EMPENHO"_s << 3 << u"Emp_Numero"_s << "string"_ba << 11 << 4;
    QTest::newRow("RECEITA_RESSARCIMENTO case")
        << u"RECEITA_RESSARCIMENTO"_s << 5 << u"CG_IDENTIFICACAO"_s << "string"_ba << 20 << 8;
    QTest::newRow("width 256") << u"RESPONSAVEL_DECLARACAO_BEM"_s << 8 << u"RDB_ComplementoBem"_s
                               << "string"_ba << 256 << 15;
    QTest::newRow("width 44") << u"NOTA_FISCAL"_s << 8 << u"NTFSC_NumeroNFE"_s << "string"_ba << 44 << 17;
    QTest::newRow("JUSTIFICATIVA") << u"JUSTIFICATIVA_NAO_ENVIO_DOC"_s << 1 << u"JNEDOC_CodigoJustificativa"_s
                                   << "i4"_ba << 0 << 5;
    QTest::newRow("DIVIDA_PUBLICA_SALDO")
        << u"DIVIDA_PUBLICA_SALDO"_s << 2 << u"DVPBS_QtdeParcelasRestantes"_s << "i4"_ba << 0 << 3;
}

// A few fields checked by hand, independently of both the table and the fixture.
void TstLayouts::amostras()
{
    QFETCH(QString, arquivo);
    QFETCH(int, indice);
    QFETCH(QString, nome);
    QFETCH(QByteArray, tipoPacote);
    QFETCH(int, largura);
    QFETCH(int, total);

    const Layouts::Layout *l = Layouts::porArquivo(arquivo);
    QVERIFY(l);
    QCOMPARE(int(l->campos.size()), total);
    const Layouts::Campo &c = l->campos[indice];
    QCOMPARE(QString(c.nome), nome);
    // Maps the field kind to the packet type name, here "string" for text fields and "i4" for
    // integers, as also seen in the packet that criarDataSet writes.
    QCOMPARE(QByteArray(Layouts::tipoPacote(c.tipo).data()), tipoPacote);
    QCOMPARE(c.largura, largura);
    // The lower-cased name must still resolve to the same index, so indiceCampo looks fields up
    // without regard to case.
    QCOMPARE(l->indiceCampo(nome.toLower()), indice);
}

void TstLayouts::invariantesDosLayouts()
{
    // File names, dataset names and, within a layout, field names are stored upper-cased. Two
    // names differing only in case therefore count as duplicates.
    QSet<QString> arquivos;
    QSet<QString> datasets;
    for (const Layouts::Layout &l : Layouts::todos()) {
        const QString arquivo = QString(l.arquivo);
        QVERIFY2(!arquivos.contains(arquivo.toUpper()), qPrintable(arquivo));
        arquivos.insert(arquivo.toUpper());
        QVERIFY2(!datasets.contains(QString(l.dataset).toUpper()), qPrintable(arquivo));
        datasets.insert(QString(l.dataset).toUpper());
        QVERIFY2(l.grupos != Conjunto(), qPrintable(arquivo));
        QVERIFY2(!l.campos.empty(), qPrintable(arquivo));
        // The file name is always the type name followed by an upper-case ".XML".
        QCOMPARE(l.nomeArquivo(), arquivo + u".XML");

        QSet<QString> nomes;
        for (const Layouts::Campo &c : l.campos) {
            const QString nome = QString(c.nome);
            QVERIFY2(!nomes.contains(nome.toUpper()), qPrintable(arquivo + u' ' + nome));
            nomes.insert(nome.toUpper());
            // Text fields need a positive width, and integer and real fields must have width 0.
            // Both catalogoCompleto's width sum and the packet's WIDTH attribute rely on that
            // split.
            if (c.tipo == Layouts::Tipo::Texto)
                QVERIFY2(c.largura > 0, qPrintable(arquivo + u' ' + nome));
            else
                QCOMPARE(c.largura, 0);
        }
    }
    // The declared-only layouts are not generated types.
    for (const Layouts::Dataset &d : Layouts::declaradosSemArquivo())
        QVERIFY2(!Layouts::porArquivo(QString(d.nome)), qPrintable(QString(d.nome)));
}

// Each line of passos.txt is "letter|count|progress total|numbered list". The letter is both the
// row tag and, through grupoDaLetra, the group checked.
void TstLayouts::passos_data()
{
    QTest::addColumn<Grupo>("grupo");
    QTest::addColumn<int>("quantidade");
    QTest::addColumn<int>("totalProgresso");
    QTest::addColumn<QString>("lista");
    for (const QString &linha : linhasFixture(u"passos.txt"_s)) {
        const QStringList c = linha.split(u'|');
        QCOMPARE(c.size(), 4);
        QTest::newRow(qPrintable(c[0])) << grupoDaLetra(c[0]) << c[1].toInt() << c[2].toInt() << c[3];
    }
}

// The steps of each group in their exact order, including the steps that write no file.
void TstLayouts::passos()
{
    QFETCH(Grupo, grupo);
    QFETCH(int, quantidade);
    QFETCH(int, totalProgresso);
    QFETCH(QString, lista);

    const QList<PassoEsperado> esperados = passosDoTexto(lista);
    // The count column is checked against the parsed list first, so a fixture line whose list lost
    // or gained an item fails here rather than being compared against the table.
    QCOMPARE(esperados.size(), quantidade);
    const Grupos::Info &g = Grupos::info(grupo);
    QCOMPARE(g.grupo, grupo);
    QCOMPARE(g.totalProgresso, totalProgresso);
    QCOMPARE(qsizetype(g.passos.size()), esperados.size());
    for (int i = 0; i < esperados.size(); ++i) {
        QCOMPARE(QString(g.passos[i].nome), esperados[i].nome);
        QCOMPARE(g.passos[i].geraArquivo, esperados[i].geraArquivo);
    }
    // Every group ends with JUSTIFICATIVA_NAO_ENVIO_DOC. The earlier size comparison keeps back()
    // from running on a list that has a different length than expected.
    QCOMPARE(QString(g.passos.back().nome), u"JUSTIFICATIVA_NAO_ENVIO_DOC"_s);
}

// Steps and layouts agree: every step names a generated type or a step without file, and the
// groups in which a type's step runs are the groups the catalogue gives it.
void TstLayouts::passosNosGrupos()
{
    // Exactly four groups exist, one per letter I, O, M and T.
    QCOMPARE(Grupos::todos().size(), std::size_t(4));
    for (const Grupos::Info &g : Grupos::todos()) {
        for (const Grupos::Passo &p : g.passos) {
            if (p.geraArquivo)
                QVERIFY2(Layouts::porArquivo(p.nome), qPrintable(QString(p.nome)));
            else
                QVERIFY2(Grupos::passoSemArquivo(p.nome), qPrintable(QString(p.nome)));
        }
    }
    // For every layout, the groups whose file-writing steps name it must equal the groups the
    // catalogue gives it. No step without file may share its name.
    for (const Layouts::Layout &l : Layouts::todos()) {
        Conjunto com, sem;
        gruposDosPassos(l.arquivo, &com, &sem);
        QCOMPARE(textoGrupos(com), textoGrupos(l.grupos));
        QCOMPARE(sem, Conjunto());
    }
    // The converse for steps without file: none is a generated type, its steps run without file in
    // exactly the groups it lists, and no file-writing step carries its name.
    for (const Grupos::PassoSemArquivo &p : Grupos::semArquivo()) {
        QVERIFY2(!Layouts::porArquivo(p.nome), qPrintable(QString(p.nome)));
        Conjunto com, sem;
        gruposDosPassos(p.nome, &com, &sem);
        QCOMPARE(textoGrupos(sem), textoGrupos(p.grupos));
        QCOMPARE(com, Conjunto());
    }
    // Two steps read a file written earlier in the same group: the writer runs first.
    QVERIFY(posicaoPasso(Grupo::Mensal, "MOVIMENTO_CONTA_CONTABIL_TCEMT"_L1) <
            posicaoPasso(Grupo::Mensal, "TRANSFERENCIA_FINANCEIRA_RLZD"_L1));
    // Both pairs are a writer followed by a step that reads the writer's file within the same
    // group, so the writer's index must be lower.
    QVERIFY(posicaoPasso(Grupo::Orcamento, "LDO_AMF_RENUNCIA_REC_AUMEN_DES"_L1) <
            posicaoPasso(Grupo::Orcamento, "LDO_AMF_COMPENSACAO"_L1));
    // Without these two checks, a writer missing from its group (index -1) would still pass the
    // "<" comparisons above.
    QVERIFY(posicaoPasso(Grupo::Mensal, "MOVIMENTO_CONTA_CONTABIL_TCEMT"_L1) >= 0);
    QVERIFY(posicaoPasso(Grupo::Orcamento, "LDO_AMF_RENUNCIA_REC_AUMEN_DES"_L1) >= 0);
}

// The 77 steps without file, with their labels and groups, in order.
void TstLayouts::semArquivo()
{
    // Each line of sem_arquivo.txt is "name|label|groups". The label may be empty. The fixture's
    // order must match Grupos::semArquivo() entry by entry.
    const QStringList linhas = linhasFixture(u"sem_arquivo.txt"_s);
    QCOMPARE(linhas.size(), 77);
    const auto passos = Grupos::semArquivo();
    QCOMPARE(qsizetype(passos.size()), linhas.size());
    for (int i = 0; i < linhas.size(); ++i) {
        const QStringList c = linhas[i].split(u'|');
        QCOMPARE(c.size(), 3);
        QCOMPARE(QString(passos[i].nome), c[0]);
        QCOMPARE(passos[i].rotulo.toString(), c[1]);
        QCOMPARE(textoGrupos(passos[i].grupos), textoGrupos(gruposDoTexto(c[2])));
        // The lookup is made with the lower-cased name and must return the address of the very
        // same entry. So passoSemArquivo ignores case and points into the list that semArquivo()
        // returns.
        QCOMPARE(Grupos::passoSemArquivo(c[0].toLower()), &passos[i]);
    }
}

// The 234 labels in list order, and the step each one controls: a generated type under its
// own name, or a step without file under the label the court gives it.
void TstLayouts::rotulos()
{
    // rotulos.txt holds the label texts in list order. Their positions are the indices that
    // indiceRotulo returns.
    const QStringList textos = linhasFixture(u"rotulos.txt"_s);
    QCOMPARE(textos.size(), 234);
    QHash<QString, QString> passoDoRotulo;
    // Only steps without file that carry a non-empty label are mapped from label to step name.
    for (const QString &linha : linhasFixture(u"sem_arquivo.txt"_s)) {
        const QStringList c = linha.split(u'|');
        if (!c[1].isEmpty())
            passoDoRotulo.insert(c[1], c[0]);
    }
    // 74 distinct labels. A label repeated in the fixture would overwrite its entry and lower this
    // count.
    QCOMPARE(passoDoRotulo.size(), 74);

    const auto rotulos = Grupos::rotulos();
    QCOMPARE(qsizetype(rotulos.size()), textos.size());
    QSet<QString> vistos;
    int deTipos = 0;
    for (int i = 0; i < textos.size(); ++i) {
        QCOMPARE(rotulos[i].texto.toString(), textos[i]);
        // A label absent from the map stands for the step of the same name, which is how a
        // generated type's label is written.
        const QString passo = passoDoRotulo.value(textos[i], textos[i]);
        QCOMPARE(rotulos[i].passo.toString(), passo);
        QVERIFY2(Layouts::porArquivo(passo) || Grupos::passoSemArquivo(passo), qPrintable(passo));
        deTipos += Layouts::porArquivo(passo) ? 1 : 0;
        // No step may be controlled by two labels.
        QVERIFY2(!vistos.contains(passo), qPrintable(passo));
        vistos.insert(passo);
    }
    // 160 of the 234 labels belong to generated types. The other 74 match the 74 labels of steps
    // without file.
    QCOMPARE(deTipos, 160);
    // Every generated type has its own label.
    for (const Layouts::Layout &l : Layouts::todos())
        QVERIFY2(vistos.contains(QString(l.arquivo)), qPrintable(QString(l.arquivo)));
}

void TstLayouts::rotuloBloqueado_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("bloqueado");
    // A label is blocked when it ends with " (Vetado)" or " (Folha Pagto.)", regardless of case
    // and of accents before the suffix. The same suffix at the start, or written without the dot,
    // does not block.
    QTest::newRow("vetado") << u"OBRA (Vetado)"_s << true;
    QTest::newRow("folha") << u"CONCURSO (Folha Pagto.)"_s << true;
    QTest::newRow("capitals") << u"obra_item (VETADO)"_s << true;
    QTest::newRow("accented folha") << u"CARGO_FUNC_PESS_UG_REMUNERAÇÃO (Folha Pagto.)"_s << true;
    QTest::newRow("no suffix, no file") << u"BAIXA_CAUCAO_CONTRATO"_s << false;
    QTest::newRow("suffix not at the end") << u"(Vetado) OBRA"_s << false;
    QTest::newRow("without the dot") << u"PESSOAL (Folha Pagto)"_s << false;
}

void TstLayouts::rotuloBloqueado()
{
    QFETCH(QString, texto);
    QFETCH(bool, bloqueado);
    QCOMPARE(Grupos::rotuloBloqueado(texto), bloqueado);
}

void TstLayouts::indiceRotulo_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<int>("indice");
    // Lookup takes a type name or a file name with ".xml" in any case, and matches the whole
    // label. "CONCURSO" gives -1 because its label carries the suffix. Index 60 for that suffixed
    // label shows the result follows list order, not alphabetical order.
    QTest::newRow("first") << u"ADIANTAMENTO"_s << 0;
    QTest::newRow("file name, lower case") << u"adiantamento.xml"_s << 0;
    QTest::newRow("last") << u"VEICULO.XML"_s << 233;
    QTest::newRow("step without file, plain label") << u"BAIXA_CAUCAO_CONTRATO"_s << 21;
    QTest::newRow("label with suffix is not the step") << u"CONCURSO"_s << -1;
    QTest::newRow("step without label") << u"CAUCAO_CONTRATO"_s << -1;
    QTest::newRow("listed out of alphabetical order") << u"CONCURSO (Folha Pagto.)"_s << 60;
}

// How a step finds its tick: the whole label, capitalisation ignored.
void TstLayouts::indiceRotulo()
{
    QFETCH(QString, tipo);
    QFETCH(int, indice);
    QCOMPARE(Grupos::indiceRotulo(tipo), indice);
}

void TstLayouts::porArquivo_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("arquivo");
    // porArquivo accepts a type name, or a file name with ".XML" in any case. A cut extension, a
    // type that is never written, a step without file and an empty name all give null.
    QTest::newRow("type") << u"AGENCIA"_s << u"AGENCIA"_s;
    QTest::newRow("file, mixed case") << u"Contrato.xml"_s << u"CONTRATO"_s;
    QTest::newRow("file") << u"LEI_ALTERADA.XML"_s << u"LEI_ALTERADA"_s;
    QTest::newRow("cut extension") << u"AGENCIA.XM"_s << QString();
    QTest::newRow("never written") << u"OBRA"_s << QString();
    QTest::newRow("step without file") << u"CONCURSO"_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TstLayouts::porArquivo()
{
    QFETCH(QString, nome);
    QFETCH(QString, arquivo);
    const Layouts::Layout *l = Layouts::porArquivo(nome);
    // A null result is compared as an empty QString, matching the rows that expect no layout.
    QCOMPARE(l ? QString(l->arquivo) : QString(), arquivo);
}

void TstLayouts::grupos_data()
{
    QTest::addColumn<Grupo>("grupo");
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("legenda");
    QTest::addColumn<QString>("nomeCurto");
    QTest::addColumn<QString>("tipoPasta");
    QTest::addColumn<QString>("pasta");
    QTest::addColumn<QString>("mes");
    QTest::addColumn<QString>("dia");
    // Per group: its run-order index, legend, short name, folder type, folder with a trailing
    // backslash, and fixed month and day codes. The codes are "99" for the initial load, "00" for
    // the budget, and empty for Mensal and Tempestivos.
    QTest::newRow("I") << Grupo::CargaInicial << 0 << u"Carga Inicial"_s << u"carga-inicial"_s
                       << u"CARGA INICIAL"_s << u"CARGA_INICIAL\\"_s << u"99"_s << u"99"_s;
    QTest::newRow("O") << Grupo::Orcamento << 1 << u"Orçamento"_s << u"orcamento"_s << u"ORCAMENTO"_s
                       << u"ORCAMENTO\\"_s << u"00"_s << u"00"_s;
    QTest::newRow("M") << Grupo::Mensal << 2 << u"Mensal"_s << u"mensal"_s << u"MENSAL"_s << u"MENSAL\\"_s
                       << QString() << QString();
    QTest::newRow("T") << Grupo::Tempestivos << 3 << u"Tempestivos"_s << u"tempestivos"_s << u"TEMPESTIVO"_s
                       << u"TEMPESTIVO\\"_s << QString() << QString();
}

void TstLayouts::grupos()
{
    QFETCH(Grupo, grupo);
    QFETCH(int, indice);
    QFETCH(QString, legenda);
    QFETCH(QString, nomeCurto);
    QFETCH(QString, tipoPasta);
    QFETCH(QString, pasta);
    QFETCH(QString, mes);
    QFETCH(QString, dia);

    const Grupos::Info &g = Grupos::info(grupo);
    QCOMPARE(&Grupos::todos()[indice], &g); // run order
    QCOMPARE(g.indice, indice);
    QCOMPARE(g.legenda.toString(), legenda);
    QCOMPARE(QString(g.tipoPasta), tipoPasta);
    QCOMPARE(QString(g.pasta), pasta);
    QCOMPARE(QString(g.mes), mes);
    QCOMPARE(QString(g.dia), dia);
    // The upper-cased short name still finds the group, so porNomeCurto ignores case. The legend's
    // form with a space instead of the hyphen finds nothing.
    QCOMPARE(Grupos::porNomeCurto(nomeCurto.toUpper()), std::optional<Grupo>(grupo));
    QVERIFY(!Grupos::porNomeCurto(u"carga inicial"));
}

// The data module's other datasets: the declared-only layouts and the working tables.
void TstLayouts::datasetsDoModulo()
{
    // declarados.txt lists the names of the declared-only datasets, in the same order as
    // declaradosSemArquivo().
    const QStringList declarados = linhasFixture(u"declarados.txt"_s);
    const auto d = Layouts::declaradosSemArquivo();
    QCOMPARE(qsizetype(d.size()), declarados.size());
    for (int i = 0; i < declarados.size(); ++i)
        QCOMPARE(QString(d[i].nome), declarados[i]);

    const Layouts::Dataset *prog = Layouts::datasetTrabalho("CdsXMLProg"_L1);
    QVERIFY(prog);
    // Fields are rendered like the catalogue fixture: integers as "int" and any other kind as its
    // width.
    QStringList campos;
    for (const Layouts::Campo &c : prog->campos)
        campos << QString(c.nome) + u' ' +
                      (c.tipo == Layouts::Tipo::Inteiro ? u"int"_s : QString::number(c.largura));
    QCOMPARE(campos.join(u", "),
             u"CODPROG int, CODLEI int, PROGRAMA 4, PPA 1, JUSTIF 255, LDO 1, CODLEI_LDO int, TIPO_LANC 2"_s);

    const Layouts::Dataset *acao = Layouts::datasetTrabalho("CdsXmlAcao"_L1);
    QVERIFY(acao);
    // Six leading fields, twelve year columns (three per year: ANO1_INI at 6 and ANO1_FIM at 8, up
    // to ANO4_FIM at 17), twelve target columns (18 to 29), then CODLEI at 30 and PROJATIV at 31.
    QCOMPARE(int(acao->campos.size()), 6 + 12 + 12 + 2);
    QCOMPARE(QString(acao->campos[6].nome), u"ANO1_INI"_s);
    QCOMPARE(QString(acao->campos[8].nome), u"ANO1_FIM"_s);
    QCOMPARE(QString(acao->campos[17].nome), u"ANO4_FIM"_s);
    QCOMPARE(QString(acao->campos[18].nome), u"META1_INI"_s);
    QCOMPARE(QString(acao->campos[29].nome), u"META4_FIM"_s);
    // All 24 year and target columns are real, so this is where Tipo::Real is used.
    for (int i = 6; i < 30; ++i)
        QCOMPARE(acao->campos[i].tipo, Layouts::Tipo::Real);
    QCOMPARE(QString(acao->campos[30].nome), u"CODLEI"_s);
    QCOMPARE(acao->campos[30].largura, 20);
    QCOMPARE(QString(acao->campos.back().nome), u"PROJATIV"_s);

    for (const char *nome :
         {"CdsGeral", "CdsTemp", "CdsVer", "CdsVer2", "cdsItens", "Participacao_Proc_Licit_Item_TEMP"})
        QVERIFY2(Layouts::datasetTrabalho(QLatin1StringView(nome)), nome);
    // datasetTrabalho matches names exactly: "CdsGeral" is found but "CDSGERAL" is not.
    QVERIFY(!Layouts::datasetTrabalho("CDSGERAL"_L1));
}

// Every layout becomes an empty dataset with its fields, kinds and widths, so a value is cut
// to its field's width and an integer field refuses a text.
void TstLayouts::criarDataSet()
{
    // Every layout must give an empty dataset whose fields match its own one by one in name, kind
    // and, for text, width.
    for (const Layouts::Layout &l : Layouts::todos()) {
        const DataSet ds = Layouts::criarDataSet(l);
        QCOMPARE(ds.recordCount(), 0);
        QCOMPARE(qsizetype(ds.fieldCount()), qsizetype(l.campos.size()));
        for (int i = 0; i < ds.fieldCount(); ++i) {
            const FieldDef &f = ds.fields().at(i);
            const Layouts::Campo &c = l.campos[i];
            QCOMPARE(f.name, QString(c.nome));
            QCOMPARE(f.kind, c.tipo == Layouts::Tipo::Texto     ? FieldKind::Text
                             : c.tipo == Layouts::Tipo::Inteiro ? FieldKind::Integer
                                                                : FieldKind::Float);
            if (c.tipo == Layouts::Tipo::Texto)
                QCOMPARE(f.width, c.largura);
        }
    }

    // In this layout, ORG_Codigo is a text field of width 2 and ANUL_CodigoMotivo is an integer,
    // as the packet header checked below shows.
    DataSet anulacao = Layouts::criarDataSet(*Layouts::porArquivo(u"ANULACAO_EMPENHO"));
    anulacao.append();
    // A value longer than its field is cut, not refused: "12345" becomes "12" in a width-2 field.
    anulacao.setString(u"ORG_Codigo", u"12345");
    anulacao.setString(u"ANUL_CodigoMotivo", u"7");
    // A non-numeric text in an integer field throws DataSetError. The value 7 set just before is
    // still there after the throw, as asInteger shows below.
    QVERIFY_THROWS_EXCEPTION(DataSetError, anulacao.setString(u"ANUL_CodigoMotivo", u"sete"));
    anulacao.post();
    QCOMPARE(anulacao.asString(u"ORG_Codigo"), u"12"_s);
    // Field lookup by name ignores case.
    QCOMPARE(anulacao.asInteger(u"anul_codigomotivo"), 7);
    const QByteArray pacote = DataPacketWriter::toByteArray(anulacao);
    // Text fields carry a WIDTH attribute in the packet header and integer fields carry none. The
    // row holds the cut value "12".
    QVERIFY(pacote.contains(R"(<FIELD attrname="ORG_Codigo" fieldtype="string" WIDTH="2"/>)"));
    QVERIFY(pacote.contains(R"(<FIELD attrname="ANUL_CodigoMotivo" fieldtype="i4"/>)"));
    QVERIFY(pacote.contains(R"(<ROW ORG_Codigo="12" ANUL_CodigoMotivo="7"/>)"));

    // definicoes builds field definitions from a working dataset's fields, so a DataSet can be
    // made without a Layout. Real fields become FieldKind::Float.
    const DataSet acao(Layouts::definicoes(Layouts::datasetTrabalho("CdsXmlAcao"_L1)->campos));
    QCOMPARE(acao.fieldDef(u"ANO4_FIM").kind, FieldKind::Float);
}

QTEST_GUILESS_MAIN(TstLayouts)
#include "tst_layouts.moc"
