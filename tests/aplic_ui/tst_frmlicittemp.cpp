/*
 * Qt Test suite that drives TFrmLicitTemp, a grid of one entity's tenders, against a test database
 * created for the run. initTestCase builds the database, opens a TDM connection and sets the
 * current year to 2013. init then resets CADLIC and PUBLICLIC before each test to four tenders
 * (three for entity 1, one for entity 2) and four publications. Small helpers run SQL, read
 * DTENVIO_TCE back, list the grid's NUMLIC order and type into the date editor of column 8. The
 * tests cover the listing, the situation texts, storing, clearing and refusing a date, the filter,
 * sorting, and how TFrmAplic2013 gets the chosen date back from the modal window.
 */
#include "aplic/ui/FrmAplic2013.h"
#include "aplic/ui/FrmLicitTemp.h"
#include "shell/BaseDados.h"
#include "shell/Funcoes.h"
#include "shell/Principal.h"
#include "shell/TrataErros.h"
#include "shell/ui/GradeDados.h"
#include "shell/ui/ModeloDataSet.h"
#include "support/InstalacaoTeste.h"
#include "support/MensageiroTeste.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <memory>

// cleanupTestCase releases the connection (m_dm) before the installation (m_inst), the reverse of
// the order initTestCase creates them in.
class TstFrmLicitTemp : public QObject
{
    Q_OBJECT

    std::unique_ptr<InstalacaoTeste> m_inst;
    // Collects the messages the shared TDM shows; each test builds its own MensageiroTeste for the
    // window under test, so its checks on `mostradas` see only that window's messages.
    MensageiroTeste m_msgsDm;
    std::unique_ptr<TDM> m_dm;

    // Binds `valores` positionally in list order. On failure it logs the driver's error and
    // returns false instead of asserting, so callers wrap it in QVERIFY.
    bool executar(const QString &sql, const QVariantList &valores = {})
    {
        QSqlQuery q(m_dm->Conexao());
        q.prepare(sql);
        for (qsizetype i = 0; i < valores.size(); ++i)
            q.bindValue(int(i), valores[i]);
        if (!q.exec()) {
            qWarning("%s", qPrintable(q.lastError().text()));
            return false;
        }
        return true;
    }

    // A missing row, or a failed query, gives a non-null string rather than a null QVariant. A
    // test that expects isNull() therefore fails when the tender is gone, and only passes when the
    // stored date really is NULL.
    QVariant dataEnvio(int numlic)
    {
        QSqlQuery q(m_dm->Conexao());
        q.prepare(QStringLiteral("SELECT DTENVIO_TCE FROM CADLIC WHERE NUMLIC = ?"));
        q.addBindValue(numlic);
        if (!q.exec() || !q.next())
            return QStringLiteral("<sem linha>");
        return q.value(0);
    }

    /// The NUMLIC of each row, in the grid's order.
    static QList<int> numeros(TFrmLicitTemp &j)
    {
        QList<int> n;
        // Reads the data set, not the model, so the result follows the data set's current filter
        // and sort order.
        const DataSet &ds = j.dados().CdsLicit;
        for (int r = 0; r < ds.recordCount(); ++r)
            n << int(ds.row(r).asInteger(u"NUMLIC"));
        return n;
    }

    // Gives -1 when the tender is not among the rows shown.
    static int linhaDe(TFrmLicitTemp &j, int numlic) { return int(numeros(j).indexOf(numlic)); }

    /// Types `teclas` into the date cell of row `linha` and leaves the cell with Return.
    static void digitarData(TFrmLicitTemp &j, int linha, const QString &teclas, bool apagar = false)
    {
        GradeDados *g = j.grade();
        // Column 8 is "Data Geração", the only editable column (listaDaEntidade checks this).
        const QModelIndex i = j.modelo()->index(linha, 8);
        g->setCurrentIndex(i);
        g->edit(i);
        auto *editor = g->findChild<QLineEdit *>(QStringLiteral("EdtDataGeracao"));
        // QVERIFY inside this helper only returns from the helper; the calling test goes on to its
        // next check.
        QVERIFY(editor);
        if (apagar)
            QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, teclas);
        QTest::keyClick(editor, Qt::Key_Return);
        // The grid stores what was typed once the key has been handled, then reads the rows
        // again.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        m_inst = std::make_unique<InstalacaoTeste>();
        QCOMPARE(m_inst->criarBanco(), QString());
        // The connection reports through m_msgsDm.
        m_dm = std::make_unique<TDM>(m_msgsDm, QStringLiteral("licittemp"));
        QVERIFY(m_dm->conectar());
        // The fixtures are all dated 2013. cleanupTestCase sets the year back to empty.
        Principal::definirAnoAtu(QStringLiteral("2013"));
    }

    void cleanupTestCase()
    {
        m_dm.reset();
        Principal::definirAnoAtu({});
        m_inst.reset();
    }

    void init()
    {
        // With Brazilian Portuguese as the default locale, dates are shown as dd/MM/yyyy, which is
        // the form the tests compare against (e.g. "20/01/2013").
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        // Both tables are emptied on every run, so edits made by one test do not leak into the
        // next.
        QVERIFY(executar(QStringLiteral("DELETE FROM PUBLICLIC")));
        QVERIFY(executar(QStringLiteral("DELETE FROM CADLIC")));
        const QString ins =
            QStringLiteral("INSERT INTO CADLIC (NUMLIC, EMPRESA, PROCLIC, LICIT, DATAE, DTPUB, DTHOM, "
                           "COMP, DTENVIO_TCE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        // A null QVariant typed as QDate, so the driver binds a NULL date rather than an untyped
        // value.
        const QVariant semData = QVariant(QMetaType(QMetaType::QDate));
        // Tender 10 is open with no send date; 11 is closed and already sent on 20/01/2013; 12 has
        // no publication; 20 belongs to entity 2.
        QVERIFY(executar(ins, {10, 1, QStringLiteral("000010/13"), QStringLiteral("Pregão Presencial"),
                               QDate(2013, 2, 1), QDate(2013, 2, 5), semData, 1, semData}));
        QVERIFY(
            executar(ins, {11, 1, QStringLiteral("000011/13"), QStringLiteral("Convite"), QDate(2013, 1, 2),
                           QDate(2013, 1, 3), QDate(2013, 1, 18), 3, QDate(2013, 1, 20)}));
        QVERIFY(executar(ins, {12, 1, QStringLiteral("000012/13"), QStringLiteral("Tomada de Preços"),
                               QDate(2013, 3, 1), semData, semData, 7, semData}));
        QVERIFY(executar(ins, {20, 2, QStringLiteral("000020/13"), QStringLiteral("Concorrência"),
                               QDate(2013, 3, 1), semData, semData, 0, semData}));
        const QString pub =
            QStringLiteral("INSERT INTO PUBLICLIC (NUMLIC, DTPUB, HORPUB, SITUACAOTCE) VALUES (?, ?, ?, ?)");
        QVERIFY(executar(pub, {10, QDate(2013, 2, 5), QStringLiteral("08:00"), 1}));
        // Tender 10 gets two publications on 10/02: 09:00 with situation 2 and 07:30 with
        // situation 4. listaDaEntidade expects "02 - ...", so the 09:00 row is the one shown for
        // that day, even though the 07:30 row is inserted after it.
        QVERIFY(executar(pub, {10, QDate(2013, 2, 10), QStringLiteral("09:00"), 2}));
        QVERIFY(executar(pub, {10, QDate(2013, 2, 10), QStringLiteral("07:30"), 4}));
        QVERIFY(executar(pub, {11, QDate(2013, 1, 15), QStringLiteral("10:00"), 15}));
    }

    void listaDaEntidade()
    {
        MensageiroTeste msg;
        TFrmLicitTemp j(*m_dm, msg, QStringLiteral("0001 - PREFEITURA"));
        // Only the entity's tenders, by modality text descending.
        QCOMPARE(numeros(j), (QList<int>{12, 10, 11}));
        const DataSet &ds = j.dados().CdsLicit;
        // LICIT comes back upper-cased from "Convite".
        QCOMPARE(ds.row(2).asString(u"LICIT"), QStringLiteral("CONVITE"));
        QCOMPARE(ds.row(0).asString(u"COMP"), QStringLiteral("7 - OUTROS"));
        QCOMPARE(ds.row(1).asString(u"COMP"), QStringLiteral("1 - LICITAÇÃO ABERTA"));
        QCOMPARE(ds.row(2).asString(u"COMP"), QStringLiteral("3 - LICITAÇÃO ENCERRADA"));
        // Tender 12 has no PUBLICLIC row, so it shows the marker text.
        QCOMPARE(ds.row(0).asString(u"TIPOPUB"), QStringLiteral("### SEM PUBLICAÇÃO REGISTRADA ###"));
        QCOMPARE(ds.row(1).asString(u"TIPOPUB"), QStringLiteral("02 - RETIFICAÇÃO DO EDITAL DE ABERTURA"));
        QCOMPARE(ds.row(2).asString(u"TIPOPUB"), QStringLiteral("15 - OUTROS"));

        ModeloDataSet *m = j.modelo();
        const QStringList titulos = {QStringLiteral("Emp."),
                                     QStringLiteral("Nº Licitação"),
                                     QStringLiteral("Descrição da Licitação"),
                                     QStringLiteral("Data Edital"),
                                     QStringLiteral("Data Public."),
                                     QStringLiteral("Data Hom."),
                                     QStringLiteral("Sit. Licitação"),
                                     QStringLiteral("Situação Publicação"),
                                     QStringLiteral("Data Geração")};
        QCOMPARE(m->columnCount(), int(titulos.size()));
        for (int c = 0; c < titulos.size(); ++c) {
            QCOMPARE(m->headerData(c, Qt::Horizontal).toString(), titulos[c]);
            QCOMPARE(bool(m->flags(m->index(0, c)) & Qt::ItemIsEditable), c == 8);
        }
        // Row 2 is tender 11: DTENVIO_TCE 2013-01-20 shows as "20/01/2013" in column 8, and DATAE
        // shows in column 3.
        QCOMPARE(m->data(m->index(2, 8)).toString(), QStringLiteral("20/01/2013"));
        QCOMPARE(m->data(m->index(2, 3)).toString(), QStringLiteral("02/01/2013"));
        QVERIFY(msg.mostradas.isEmpty());

        // The second window reuses `msg`; only entity 2's tender 20 is listed.
        TFrmLicitTemp outra(*m_dm, msg, QStringLiteral("0002 - CÂMARA"));
        QCOMPARE(numeros(outra), QList<int>{20});
        QCOMPARE(outra.dados().CdsLicit.row(0).asString(u"COMP"), QStringLiteral("0 - LICITAÇÃO INICIADA"));
    }

    void situacoes_data()
    {
        QTest::addColumn<QVariant>("codigo");
        QTest::addColumn<QString>("licitacao");
        QTest::addColumn<QString>("publicacao");
        // Codes 5 and 11–13 fall back to "OUTROS" for the tender situation. Publication codes are
        // padded to two digits ("02"), but code 0 gives "0 - OUTROS".
        QTest::newRow("0") << QVariant(0) << "0 - LICITAÇÃO INICIADA"
                           << "0 - OUTROS";
        QTest::newRow("2") << QVariant(2) << "2 - LICITAÇÃO CLASSIFICADA"
                           << "02 - RETIFICAÇÃO DO EDITAL DE ABERTURA";
        QTest::newRow("4") << QVariant(4) << "4 - LICITAÇÃO ANULADA"
                           << "04 - PRORROGAÇÃO";
        QTest::newRow("5") << QVariant(5) << "5 - OUTROS"
                           << "05 - HOMOLOGAÇÃO";
        QTest::newRow("11") << QVariant(11) << "11 - OUTROS"
                            << "11 - SUSPENSÃO / PARALISAÇÃO";
        QTest::newRow("12") << QVariant(12) << "12 - OUTROS"
                            << "12 - ADESÃO À ATA DE REGISTRO DE PREÇO";
        QTest::newRow("13") << QVariant(13) << "13 - OUTROS"
                            << "13 - OUTROS";
    }

    void situacoes()
    {
        QFETCH(QVariant, codigo);
        QFETCH(QString, licitacao);
        QFETCH(QString, publicacao);
        QCOMPARE(LicitacoesTemp::situacaoLicitacao(codigo), licitacao);
        QCOMPARE(LicitacoesTemp::situacaoPublicacao(true, codigo), publicacao);
        // When the publication flag is false, the code plays no part: every row expects the marker
        // text.
        QCOMPARE(LicitacoesTemp::situacaoPublicacao(false, codigo),
                 QStringLiteral("### SEM PUBLICAÇÃO REGISTRADA ###"));
    }

    void dataDigitadaGravada()
    {
        MensageiroTeste msg;
        TFrmLicitTemp j(*m_dm, msg, QStringLiteral("0001 - PREFEITURA"));
        j.show();
        QVERIFY(QTest::qWaitForWindowExposed(&j));
        const int linha = linhaDe(j, 10);
        // Only digits are typed, and the editor forms 05/03/2013 from them (dataInvalidaRecusada
        // shows the same form in its message).
        digitarData(j, linha, QStringLiteral("05032013"));
        QVERIFY(msg.mostradas.isEmpty());
        QCOMPARE(dataEnvio(10).toDate(), QDate(2013, 3, 5));
        QSqlQuery q(m_dm->Conexao());
        // Filters by the literal date to prove that exactly one tender, 10, got 5 March 2013.
        QVERIFY(q.exec(QStringLiteral("SELECT NUMLIC FROM CADLIC WHERE DTENVIO_TCE = '05.03.2013'")) &&
                q.next());
        QCOMPARE(q.value(0).toInt(), 10);
        QVERIFY(!q.next());
        // Read again, on the same row.
        QCOMPARE(j.dados().CdsLicit.position(), linha);
        QCOMPARE(j.grade()->currentIndex().row(), linha);
        QCOMPARE(j.modelo()->data(j.modelo()->index(linha, 8)).toString(), QStringLiteral("05/03/2013"));
        QCOMPARE(j.dataEscolhida(), QStringLiteral("05/03/2013"));
        // The other entity's tender and the other tenders are untouched.
        QCOMPARE(dataEnvio(11).toDate(), QDate(2013, 1, 20));
        // Tender 20 had no date and still has none.
        QVERIFY(dataEnvio(20).isNull());
    }

    void dataApagadaGravaNulo()
    {
        MensageiroTeste msg;
        TFrmLicitTemp j(*m_dm, msg, QStringLiteral("0001 - PREFEITURA"));
        j.show();
        QVERIFY(QTest::qWaitForWindowExposed(&j));
        const int linha = linhaDe(j, 11);
        QVERIFY(!dataEnvio(11).isNull());
        // Delete, then Return with nothing typed, leaves the cell empty; this must store NULL.
        digitarData(j, linha, QString(), true);
        // On failure, prints the texts of any messages that were shown.
        QVERIFY2(msg.mostradas.isEmpty(), qPrintable(msg.textos().join(u'|')));
        QVERIFY(dataEnvio(11).isNull());
        QCOMPARE(j.modelo()->data(j.modelo()->index(linha, 8)).toString(), QString());
        QCOMPARE(j.dataEscolhida(), QString());
    }

    void dataInvalidaRecusada()
    {
        MensageiroTeste msg;
        TFrmLicitTemp j(*m_dm, msg, QStringLiteral("0001 - PREFEITURA"));
        j.show();
        QVERIFY(QTest::qWaitForWindowExposed(&j));
        // 31 February does not exist, so a message is shown and tender 11 keeps 20/01/2013.
        digitarData(j, linhaDe(j, 11), QStringLiteral("31022013"));
        QCOMPARE(msg.textos(), QStringList{QStringLiteral("'31/02/2013' não é uma data válida!")});
        QCOMPARE(dataEnvio(11).toDate(), QDate(2013, 1, 20));
    }

    void filtro()
    {
        MensageiroTeste msg;
        TFrmLicitTemp j(*m_dm, msg, QStringLiteral("0001 - PREFEITURA"));
        j.show();
        auto *coluna = j.findChild<QComboBox *>(QStringLiteral("CbFiltro"));
        auto *texto = j.findChild<QLineEdit *>(QStringLiteral("EdtPesquisa"));
        QVERIFY(coluna && texto);
        // Eight filter columns against nine grid columns: "Emp." is not offered, so filter index n
        // maps to grid column n+1 (6 is "Situação Publicação", 7 is "Data Geração").
        QCOMPARE(coluna->count(), 8);
        QCOMPARE(coluna->itemText(0), QStringLiteral("Nº da Licitação"));
        QCOMPARE(coluna->itemText(7), QStringLiteral("Data de Geração"));
        QCOMPARE(texto->placeholderText(), QStringLiteral("< Digite aqui para Pesquisar>"));

        coluna->setCurrentIndex(1);
        QTest::keyClicks(texto, QStringLiteral("conv"));
        // Typed text is upper-cased.
        QCOMPARE(texto->text(), QStringLiteral("CONV"));
        // Index 1 is the description column; "CONV" matches only Convite (tender 11).
        QCOMPARE(numeros(j), QList<int>{11});
        QCOMPARE(j.modelo()->rowCount(), 1);
        texto->clear();
        // Blank text shows all rows again.
        QTest::keyClicks(texto, QStringLiteral("   "));
        QCOMPARE(numeros(j), (QList<int>{12, 10, 11}));

        // Another column does not filter until the text changes.
        texto->clear();
        QTest::keyClicks(texto, QStringLiteral("outros"));
        // No description contains "OUTROS".
        QCOMPARE(numeros(j), QList<int>{});
        coluna->setCurrentIndex(6);
        QCOMPARE(numeros(j), QList<int>{});
        // Backspace plus "s" changes the text back to "OUTROS", which filters on column 6: only
        // tender 11's "15 - OUTROS" matches, not 12's marker text.
        QTest::keyClick(texto, Qt::Key_Backspace);
        QTest::keyClicks(texto, QStringLiteral("s"));
        QCOMPARE(numeros(j), QList<int>{11});
        // Dates are searched as they are shown.
        coluna->setCurrentIndex(7);
        texto->clear();
        // Only tender 11 has a date ending in "/01/2013"; tenders 10 and 12 have none.
        QTest::keyClicks(texto, QStringLiteral("/01/2013"));
        QCOMPARE(numeros(j), QList<int>{11});
    }

    void ordenaPelaColuna()
    {
        MensageiroTeste msg;
        TFrmLicitTemp j(*m_dm, msg, QStringLiteral("0001 - PREFEITURA"));
        j.show();
        QVERIFY(QTest::qWaitForWindowExposed(&j));
        QHeaderView *h = j.grade()->horizontalHeader();
        // Clicks the middle of the section, 5 pixels down inside the header.
        auto clicarTitulo = [h](int coluna) {
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                              QPoint(h->sectionViewportPosition(coluna) + h->sectionSize(coluna) / 2, 5));
        };
        // The first click sorts by number ascending; the second click sorts descending.
        clicarTitulo(1);
        QCOMPARE(numeros(j), (QList<int>{10, 11, 12}));
        clicarTitulo(1);
        QCOMPARE(numeros(j), (QList<int>{12, 11, 10}));
        // The order is kept when a date is stored and the rows are read again.
        digitarData(j, linhaDe(j, 12), QStringLiteral("01042013"));
        QCOMPARE(numeros(j), (QList<int>{12, 11, 10}));
        // Tender 12 is at row 0 in the descending order, and the cursor stays there after the
        // reload.
        QCOMPARE(j.dados().CdsLicit.position(), 0);
    }

    void selecionarLevaDataAoGerador()
    {
        // Stored before the generator is built; the checks below expect BtnLicitacao to be
        // enabled.
        ParametrosTcemt p;
        p.tipoArquivo = 3;
        QVERIFY(p.gravar());
        MensageiroTeste msg;
        TFrmAplic2013 gerador(*m_dm, msg);
        gerador.show();
        gerador.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&gerador));
        auto *data = gerador.findChild<QLineEdit *>(QStringLiteral("EdDtTemp"));
        auto *licitacoes = gerador.findChild<QPushButton *>(QStringLiteral("BtnLicitacao"));
        QVERIFY(data && licitacoes && licitacoes->isEnabled());
        QCOMPARE(gerador.findChild<QComboBox *>(QStringLiteral("Cbent"))->currentIndex(), 0);

        // "Fechar" changes nothing.
        data->clear();
        // The timer is queued before the click. The click opens the modal window, whose event loop
        // then runs the lambda, so the lambda finds that window as activeModalWidget. The click
        // returns only once the window is closed.
        QTimer::singleShot(0, this, [] {
            auto *j = qobject_cast<TFrmLicitTemp *>(QApplication::activeModalWidget());
            QVERIFY(j);
            QTest::mouseClick(j->findChild<QPushButton *>(QStringLiteral("BtnFechar")), Qt::LeftButton);
        });
        QTest::mouseClick(licitacoes, Qt::LeftButton);
        // The field is compared by digits only, so any separators the field keeps do not matter.
        QCOMPARE(Funcoes::OnlyDigit(data->text()), QString());

        // A date typed in the window, then "Selecionar": the date becomes the reference date.
        QTimer::singleShot(0, this, [this] {
            auto *j = qobject_cast<TFrmLicitTemp *>(QApplication::activeModalWidget());
            QVERIFY(j);
            QCOMPARE(numeros(*j), (QList<int>{12, 10, 11}));
            digitarData(*j, linhaDe(*j, 10), QStringLiteral("05032013"));
            QTest::mouseClick(j->findChild<QPushButton *>(QStringLiteral("BtnSelecionar")), Qt::LeftButton);
        });
        QTest::mouseClick(licitacoes, Qt::LeftButton);
        QCOMPARE(data->text(), QStringLiteral("05/03/2013"));
        QCOMPARE(dataEnvio(10).toDate(), QDate(2013, 3, 5));
        // Focus reaches the date field asynchronously, so QTRY_COMPARE waits for it.
        QTRY_COMPARE(gerador.focusWidget(), data);

        // A tender without date keeps the field as it is.
        QTimer::singleShot(0, this, [this] {
            auto *j = qobject_cast<TFrmLicitTemp *>(QApplication::activeModalWidget());
            QVERIFY(j);
            QVERIFY(QTest::qWaitForWindowExposed(j));
            const QModelIndex celula = j->modelo()->index(linhaDe(*j, 12), 2);
            j->grade()->scrollTo(celula);
            QTest::mouseDClick(j->grade()->viewport(), Qt::LeftButton, {},
                               j->grade()->visualRect(celula).center());
            // If the double click did not close the window, reject() ends the modal loop so the
            // outer click returns before the test fails.
            if (j->isVisible()) {
                j->reject();
                QFAIL("a double click did not choose the tender");
            }
        });
        QTest::mouseClick(licitacoes, Qt::LeftButton);
        QCOMPARE(data->text(), QStringLiteral("05/03/2013"));
        QVERIFY(msg.mostradas.isEmpty());
    }
};

// QTEST_MAIN creates the QApplication that the widgets need.
QTEST_MAIN(TstFrmLicitTemp)
#include "tst_frmlicittemp.moc"
