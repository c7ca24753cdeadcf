// The council, internal-control, social-security and document files, on real rows.

#include "aplic/Aplic2013.h"
#include "aplic/Geradores.h"
#include "aplic/Grupos.h"
#include "aplic/Layouts.h"
#include "platform/DataPacketReader.h"
#include "platform/DataPacketWriter.h"
#include "shell/BaseDados.h"
#include "support/AmbienteGeracao.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTest>

#include <memory>
#include <stdexcept>

namespace {

/// The generation frame with the rows of the module's tables these files read.
struct Ambiente : AmbienteGeracao
{
    // Inserts one council row for the given entity and returns what executar reports, so each call
    // can sit inside QVERIFY. The law is a QVariant so that a null one leaves LEI_NUMERO empty for
    // councils that cite no law. The checks below expect only the code before the dash of the
    // nature to reach the output: "04-Deliberativo" becomes "04".
    bool conselho(int codigo, int empresa, const QString &tipo, const QString &natureza, const QDate &inicio,
                  const QVariant &lei, const QString &anoLei)
    {
        return executar(
            QStringLiteral("INSERT INTO TCEMT_CONSMUNIC (CODIGO, EMPRESA, TIPO_CONSELHO, NATUREZA, "
                           "DATAINICIO, LEI_NUMERO, ANOLEI) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {codigo, empresa, tipo, natureza, inicio, lei, anoLei});
    }
    // Every member gets the same fixed type, term date, representation, document type and document
    // date, all for entity 1. Only the council, document number, CPF and name vary, so two members
    // of one council differ only in those four values.
    bool membro(int conselho, const QString &documento, const QString &cpf, const QString &nome)
    {
        return executar(
            QStringLiteral(
                "INSERT INTO TCEMT_CONSMEMBRO (EMPRESA, COD_CONSELHO, NUMDOCUMENTO, CPF, NOME, "
                "TIPO_MEMBRO, DATAVIGENCIA, REPRESENTATIVIDADE, TIPODOCUMENTO, DATADOCUMENTO) VALUES "
                "(1, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {conselho, documento, cpf, nome, QStringLiteral("3-Presidente"), QDate(2013, 3, 5),
             QStringLiteral("SOCIEDADE CIVIL"), QStringLiteral("2-Portaria"), QDate(2013, 2, 28)});
    }
    // Meetings are always entity 1 and of type "2-Ordinárias". The sequence is a QVariant so that
    // a null one can produce the "Numero Sequencial não informado" error checked in reuniao.
    bool reuniao(int conselho, const QDate &data, const QVariant &sequencia)
    {
        return executar(QStringLiteral("INSERT INTO TCEMT_CONSREUNIAO (EMPRESA, COD_CONSELHO, DATAREUNIAO, "
                                       "TIPOREUNIAO, NUMSEQUENCIAL) VALUES (1, ?, ?, ?, ?)"),
                        {conselho, data, QStringLiteral("2-Ordinárias"), sequencia});
    }
    // The fiscal year is fixed at '2013'. The document type is a QVariant so that a null Int can
    // leave TDD_CODIGO empty. dataTemp defaults to a null QDate, so DATA_TEMP is null unless a
    // test gives a date, as the Tempestivos rows do.
    bool documento(int codigo, const QString &numero, int mes, const QVariant &tipoDoc, const QString &nome,
                   const QString &grupo, const QVariant &dataTemp = QVariant(QMetaType(QMetaType::QDate)))
    {
        return executar(
            QStringLiteral("INSERT INTO TCEMT_DOCDIVERSOS (CODIGO, DD_NUMERO, DD_EXERCICIO, "
                           "DD_MESCOMPETENCIA, TDD_CODIGO, DD_NOMEARQPDF, TIPO, DATA_TEMP) VALUES "
                           "(?, ?, '2013', ?, ?, ?, ?, ?)"),
            {codigo, numero, mes, tipoDoc, nome, grupo, dataTemp});
    }
    /// The rows of TCEMT_DOCDIVERSOS as "CODIGO|DD_NUMERO|MES|TDD|NOME|TIPO|DATA_TEMP", by code.
    QStringList documentos()
    {
        // Each row becomes one pipe-joined string, in code order, so a test can compare the whole
        // table with a single QStringList.
        QStringList l;
        // The query runs on the same connection the generator writes to, so rows registered during
        // a run are visible here.
        QSqlQuery q(dm.Conexao());
        q.exec(QStringLiteral("SELECT CODIGO, DD_NUMERO, DD_MESCOMPETENCIA, TDD_CODIGO, DD_NOMEARQPDF, TIPO, "
                              "DATA_TEMP FROM TCEMT_DOCDIVERSOS ORDER BY CODIGO"));
        // A null TDD_CODIGO becomes an empty field, which gives the "||" in rows registered
        // without a type. A null DATA_TEMP converts to an invalid QDate, whose toString is empty,
        // which gives the trailing empty field. For example,
        // "1|00000000012/2013|12||DD_201312_00012|MENSAL|".
        while (q.next())
            l << QStringList{q.value(0).toString(),
                             q.value(1).toString(),
                             q.value(2).toString(),
                             q.isNull(3) ? QString() : q.value(3).toString(),
                             q.value(4).toString(),
                             q.value(5).toString(),
                             q.value(6).toDate().toString(QStringLiteral("dd/MM/yyyy"))}
                     .join(u'|');
        // Empty when the table has no rows, which the tests use to show that nothing was
        // registered.
        return l;
    }
};

} // namespace

// Qt Test slots, one per output file or rule. Each slot builds its own Ambiente, fills tables with
// SQL, sets the group and month, calls gerar and then checks the output rows, the log, the status
// line and the document table.
class TstControle : public QObject
{
    Q_OBJECT

private slots:
    // Council file: which councils each group picks by start date and entity, and the law lookup.
    void conselhoMunicipal()
    {
        Ambiente a;
        // Every slot checks the generator first, because all later calls go through a.g.
        QVERIFY(a.g);
        // Laws 845 and 12 are registered for entity 1 only. Council 3 cites 845 from entity 2,
        // which causes the error at the end.
        QVERIFY(a.lei(1, 845));
        QVERIFY(a.lei(1, 12));
        QVERIFY(a.conselho(1, 1, QStringLiteral("01"), QStringLiteral("04-Deliberativo"), QDate(2010, 6, 1),
                           845, QStringLiteral("2010")));
        QVERIFY(a.conselho(2, 1, QStringLiteral("07"), QStringLiteral("03-Administrativo"), QDate(2013, 3, 5),
                           12, QStringLiteral("2013")));
        QVERIFY(a.conselho(3, 2, QStringLiteral("03"), QStringLiteral("01-Fiscal"), QDate(2009, 1, 2), 845,
                           QStringLiteral("2009"))); // another entity

        // The initial load: councils started before the year.
        a.grupo(Grupos::Grupo::CargaInicial);
        // Initial load: council 1 started on 01/06/2010, before the year. Council 2 started in
        // 2013 and council 3 belongs to entity 2, so there is one row.
        QCOMPARE(a.gerar("CONSELHO_MUNICIPAL"), QString());
        DataSet ds = a.ler("CONSELHO_MUNICIPAL");
        QCOMPARE(ds.recordCount(), 1);
        QCOMPARE(ds.row(0).asString(u"TCMUNIC_Codigo"), QStringLiteral("01"));
        // "04-Deliberativo" is cut to its code "04".
        QCOMPARE(ds.row(0).asString(u"CMUNIC_NaturezaCodigo"), QStringLiteral("04"));
        QCOMPARE(ds.row(0).asString(u"CMUNIC_DataInicio"), QStringLiteral("01/06/2010"));
        // Law 845 with ANOLEI "2010" becomes "00845/2010": the number padded to five digits, a
        // slash, then the year.
        QCOMPARE(ds.row(0).asString(u"LEI_Numero"), QStringLiteral("00845/2010"));

        // March: the council started in March.
        a.grupo(Grupos::Grupo::Mensal, QStringLiteral("03"));
        // March: only council 2 started in March 2013 (05/03/2013), so it is the single row, with
        // law 12 shown as "00012/2013".
        QCOMPARE(a.gerar("CONSELHO_MUNICIPAL"), QString());
        ds = a.ler("CONSELHO_MUNICIPAL");
        QCOMPARE(ds.recordCount(), 1);
        QCOMPARE(ds.row(0).asString(u"TCMUNIC_Codigo"), QStringLiteral("07"));
        QCOMPARE(ds.row(0).asString(u"CMUNIC_NaturezaCodigo"), QStringLiteral("03"));
        QCOMPARE(ds.row(0).asString(u"CMUNIC_DataInicio"), QStringLiteral("05/03/2013"));
        QCOMPARE(ds.row(0).asString(u"LEI_Numero"), QStringLiteral("00012/2013"));
        // Both laws were found, so neither run logged anything.
        QVERIFY(a.log().isEmpty());

        // Entity 2's council names a law registered only for entity 1.
        a.g->Entidade = QStringLiteral("2");
        a.grupo(Grupos::Grupo::CargaInicial);
        QCOMPARE(a.gerar("CONSELHO_MUNICIPAL"), QString());
        // The failed law lookup means the file is not written, yet gerar still returns an empty
        // string.
        QVERIFY(!a.existe("CONSELHO_MUNICIPAL"));
        // The fields are kind|file|number|message|where to fix it. The number is 1 here and 0 for
        // the file-level error in documentoDiversoErros.
        QCOMPARE(a.log(),
                 QStringList{QStringLiteral(
                     "ERRO|CONSELHO_MUNICIPAL.XML|1|Lei não esta cadastrada na tabela de Leis (Lei:845)|"
                     "Módulo   TCE - MT > Lançamento Manual > Lei ")});
    }

    // Member file: the PDF name per month, field conversions, the missing-PDF warning, and
    // document registration in December only.
    void membrosMarcoEDezembro()
    {
        Ambiente a;
        QVERIFY(a.g);
        // Neither council cites a law (null QVariant, empty year), so no law lookup can fail here.
        QVERIFY(a.conselho(1, 1, QStringLiteral("07"), QStringLiteral("03-Administrativo"), QDate(2013, 3, 5),
                           QVariant(), QString()));
        QVERIFY(a.conselho(2, 1, QStringLiteral("09"), QStringLiteral("04-Deliberativo"), QDate(2013, 12, 2),
                           QVariant(), QString()));
        // The same two people are members of both councils, so each month yields two rows, taken
        // from whichever council started in that month.
        for (int c = 1; c <= 2; ++c) {
            QVERIFY(a.membro(c, QStringLiteral("123"), QStringLiteral("529.982.247-25"),
                             QStringLiteral("JOSÉ CARLOS DA SILVA")));
            QVERIFY(a.membro(c, QStringLiteral("124"), QStringLiteral("111.444.777-35"),
                             QStringLiteral("MARIA APARECIDA SOUZA")));
        }

        // March: every member names MCMUNIC_201303_00003.PDF; nothing is registered.
        a.grupo(Grupos::Grupo::Mensal, QStringLiteral("03"));
        // In both months the five-digit tail of the PDF name equals the month: 00003 for March
        // here and 00012 for December below.
        QCOMPARE(a.gerar("MEMBRO_CONSELHO_MUNICIPAL"), QString());
        DataSet ds = a.ler("MEMBRO_CONSELHO_MUNICIPAL");
        QCOMPARE(ds.recordCount(), 2);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(ds.row(i).asString(u"MCMUNIC_NomeArqPDF"), QStringLiteral("MCMUNIC_201303_00003.PDF"));
        const RowView r = ds.row(0);
        QCOMPARE(r.asString(u"TCMUNIC_Codigo"), QStringLiteral("07"));
        QCOMPARE(r.asString(u"CMUNIC_NaturezaCodigo"), QStringLiteral("03"));
        QCOMPARE(r.asString(u"CMUNIC_DataInicio"), QStringLiteral("05/03/2013"));
        // Document number "123" is padded to eleven digits and followed by the year:
        // "00000000123/2013".
        QCOMPARE(r.asString(u"MCMUNIC_NumDocumento"), QStringLiteral("00000000123/2013"));
        QCOMPARE(r.asString(u"MCMUNIC_CPF"), QStringLiteral("529.982.247-25"));
        QCOMPARE(r.asString(u"MCMUNIC_Nome"), QStringLiteral("JOSÉ CARLOS DA SILVA"));
        // "3-Presidente" becomes "3", and "2-Portaria" below becomes "2".
        QCOMPARE(r.asString(u"MCMUNIC_Tipo"), QStringLiteral("3"));
        QCOMPARE(r.asString(u"MCMUNIC_DataVigencia"), QStringLiteral("05/03/2013"));
        QCOMPARE(r.asString(u"MCMUNIC_Representatividade"), QStringLiteral("SOCIEDADE CIVIL"));
        QCOMPARE(r.asString(u"MCMUNIC_TipoDocumento"), QStringLiteral("2"));
        QCOMPARE(r.asString(u"MCMUNIC_DataDocumento"), QStringLiteral("28/02/2013"));
        // March registers no document rows and counts none. Registration happens only in December,
        // as incluiDocumento shows.
        QVERIFY(a.documentos().isEmpty());
        QCOMPARE(a.g->QtdDocGerado, 0);
        // The missing document is a warning, once for the file.
        QCOMPARE(a.log(), QStringList{QStringLiteral(
                              "ADVERTENCIA|MEMBRO_CONSELHO_MUNICIPAL.XML|1|Indicativo: Crie ou altere "
                              "Arquivo MCMUNIC_201303_00003.PDF confome solicitado pelo Aplic|Tipo "
                              "Conselho n.º: 07Natureza Conselho n.º: 03Data Inicio Conselho n.º: "
                              "05/03/2013")});
        // The single warning is counted once in ErroIgnorado, even though two rows name the same
        // PDF.
        QCOMPARE(a.g->ErroIgnorado, 1);
        // A warning leaves the file written but marks the status line.
        QCOMPARE(a.ultimaLinha().status, QStringLiteral("COM ADVERTÊNCIA!"));

        // With the document in the folder there is nothing to say.
        a.g->recriarLog();
        // With the PDF placed, the same March run produces no warning.
        a.pdf(QStringLiteral("MCMUNIC_201303_00003.PDF"));
        QCOMPARE(a.gerar("MEMBRO_CONSELHO_MUNICIPAL"), QString());
        QVERIFY(a.log().isEmpty());

        // December: MCMUNIC_201312_00012.PDF, and one document of sequence 12 registered by the first
        // member and edited by the second.
        a.grupo(Grupos::Grupo::Mensal, QStringLiteral("12"));
        QCOMPARE(a.gerar("MEMBRO_CONSELHO_MUNICIPAL"), QString());
        ds = a.ler("MEMBRO_CONSELHO_MUNICIPAL");
        QCOMPARE(ds.recordCount(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(ds.row(i).asString(u"MCMUNIC_NomeArqPDF"), QStringLiteral("MCMUNIC_201312_00012.PDF"));
            QCOMPARE(ds.row(i).asString(u"TCMUNIC_Codigo"), QStringLiteral("09"));
        }
        // One row only: code 1, number 00000000012/2013, month 12, no type, name DD_201312_00012
        // without ".PDF", group MENSAL, no date. The second member reuses this row instead of
        // adding one.
        QCOMPARE(a.documentos(),
                 QStringList{QStringLiteral("1|00000000012/2013|12||DD_201312_00012|MENSAL|")});
        // The counter is 2, one per member, even though the table holds a single row.
        QCOMPARE(a.g->QtdDocGerado, 2);
    }

    // Meeting file: filtering by year and month, the PDF name, and the missing-sequence error.
    void reuniao()
    {
        Ambiente a;
        QVERIFY(a.g);
        QVERIFY(a.conselho(1, 1, QStringLiteral("01"), QStringLiteral("04-Deliberativo"), QDate(2010, 6, 1),
                           QVariant(), QString()));
        QVERIFY(a.reuniao(1, QDate(2013, 3, 21), 7));
        // The 2012 meeting falls outside the year and never appears. The April meeting has a null
        // sequence.
        QVERIFY(a.reuniao(1, QDate(2012, 3, 21), 3)); // another year
        QVERIFY(a.reuniao(1, QDate(2013, 4, 18), QVariant()));

        a.grupo(Grupos::Grupo::Mensal, QStringLiteral("03"));
        // The March meeting's PDF has tail 00001, not the month or the sequence 7. Placing it
        // keeps the March log empty.
        a.pdf(QStringLiteral("RCMUNIC_201303_00001.PDF"));
        QCOMPARE(a.gerar("REUNIAO_CONSELHO_MUNICIPAL"), QString());
        DataSet ds = a.ler("REUNIAO_CONSELHO_MUNICIPAL");
        QCOMPARE(ds.recordCount(), 1);
        const RowView r = ds.row(0);
        QCOMPARE(r.asString(u"TCMUNIC_Codigo"), QStringLiteral("01"));
        QCOMPARE(r.asString(u"CMUNIC_NaturezaCodigo"), QStringLiteral("04"));
        QCOMPARE(r.asString(u"CMUNIC_DataInicio"), QStringLiteral("01/06/2010"));
        QCOMPARE(r.asString(u"RCMUNIC_Data"), QStringLiteral("21/03/2013"));
        // "2-Ordinárias" becomes "2".
        QCOMPARE(r.asString(u"RCMUNIC_TipoReuniao"), QStringLiteral("2"));
        QCOMPARE(r.asString(u"RCMUNIC_NomeArqPDF"), QStringLiteral("RCMUNIC_201303_00001.PDF"));
        QCOMPARE(r.asString(u"RCMUNIC_NumSequencial"), QStringLiteral("7"));
        QVERIFY(a.log().isEmpty());

        // A meeting without its sequence: an error, and the file is withheld.
        a.grupo(Grupos::Grupo::Mensal, QStringLiteral("04"));
        QCOMPARE(a.gerar("REUNIAO_CONSELHO_MUNICIPAL"), QString());
        // The error withholds the file, but the warning is still logged before it.
        QVERIFY(!a.existe("REUNIAO_CONSELHO_MUNICIPAL"));
        QCOMPARE(
            a.log(),
            (QStringList{QStringLiteral("ADVERTENCIA|REUNIAO_CONSELHO_MUNICIPAL.XML|1|Indicativo: Arquivo "
                                        "RCMUNIC_201304_00001.PDF não encontrado|Tipo Conselho n.º: "
                                        "01Natureza Conselho n.º: 04Data Inicio Conselho n.º: 01/06/2010"),
                         QStringLiteral("ERRO|REUNIAO_CONSELHO_MUNICIPAL.XML|1|Numero Sequencial não "
                                        "informado|Lançto Manual > 05.00 Conselho Municipal > 05.03 Reunião. "
                                        "Tipo Conselho n.º: 01 - Natureza Conselho n.º: 04 - Data Inicio "
                                        "Conselho n.º: 01/06/2010")}));
        // One row with an error gives the status "1 REGISTROS COM ERROS!" and a record count of
        // "1".
        QCOMPARE(a.ultimaLinha().status, QStringLiteral("1 REGISTROS COM ERROS!"));
        QCOMPARE(a.ultimaLinha().registros, QStringLiteral("1"));
    }

    // Internal-control norms: selection by registration date and entity, the code format and the
    // PDF path.
    void normas()
    {
        Ambiente a;
        QVERIFY(a.g);
        const QString sql = QStringLiteral("INSERT INTO TCEMT_CINORMAS (CODIGO, SADM, ASSUNTO, "
                                           "DATA_CADASTRO, EMPRESA) VALUES (?, ?, ?, ?, ?)");
        // Registration dates: code 3 on 01/10/2012, code 4 on 01/01/2013, code 12 on 20/05/2013.
        // Code 13 is in May too but belongs to entity 2.
        QVERIFY(a.executar(sql, {3, 2, QStringLiteral("Conciliação bancária"), QDate(2012, 10, 1), 1}));
        QVERIFY(a.executar(sql, {4, 6, QStringLiteral("Folha de pagamento"), QDate(2013, 1, 1), 1}));
        QVERIFY(a.executar(sql, {12, 4, QStringLiteral("Licitações e contratos"), QDate(2013, 5, 20), 1}));
        QVERIFY(a.executar(sql, {13, 4, QStringLiteral("Outra entidade"), QDate(2013, 5, 21), 2}));

        // May: the norm of code 12.
        a.grupo(Grupos::Grupo::Mensal, QStringLiteral("05"));
        // May gives only code 12, because code 13 is excluded by its entity.
        QCOMPARE(a.gerar("CONTROLE_INTERNO_NORMAS"), QString());
        DataSet ds = a.ler("CONTROLE_INTERNO_NORMAS");
        QCOMPARE(ds.recordCount(), 1);
        // The code becomes "SCI-" followed by the code padded to six digits.
        QCOMPARE(ds.row(0).asString(u"CIN_Codigo"), QStringLiteral("SCI-000012"));
        QCOMPARE(ds.row(0).asString(u"CIN_SistemaAdministrativo"), QStringLiteral("4"));
        QCOMPARE(ds.row(0).asString(u"CIN_AssuntoNorma"), QStringLiteral("Licitações e contratos"));
        // The PDF name is year, month and the code padded to five digits: CIN_201305_00012.PDF.
        QCOMPARE(ds.row(0).asString(u"CIN_NomeArqPDF"), QStringLiteral("CIN_201305_00012.PDF"));
        // The warning gives the full path searched: Caminho, the group folder "MENSAL", a
        // backslash, then the file name. No PDF was placed, so it fires.
        QCOMPARE(a.log(),
                 QStringList{QStringLiteral("ADVERTENCIA|CONTROLE_INTERNO_NORMAS.XML|1|Arquivo ") +
                             a.g->Caminho +
                             QStringLiteral("MENSAL\\CIN_201305_00012.PDF referente ao texto de Controle "
                                            "Interno Normas não encontrado (Controle Interno Normas n.º "
                                            "12)|")});

        // The initial load: registered up to the first day of the year.
        a.grupo(Grupos::Grupo::CargaInicial);
        // Codes 3 and 4 are selected. Code 4, registered on 01/01/2013, shows that the first day
        // of the year still counts.
        QCOMPARE(a.gerar("CONTROLE_INTERNO_NORMAS"), QString());
        ds = a.ler("CONTROLE_INTERNO_NORMAS");
        QCOMPARE(ds.recordCount(), 2);
        QCOMPARE(ds.row(0).asString(u"CIN_Codigo"), QStringLiteral("SCI-000003"));
        // In the initial load the month part of the PDF name is 99.
        QCOMPARE(ds.row(0).asString(u"CIN_NomeArqPDF"), QStringLiteral("CIN_201399_00003.PDF"));
        QCOMPARE(ds.row(1).asString(u"CIN_Codigo"), QStringLiteral("SCI-000004"));
    }

    // Internal-control plan: month 99 for the initial load, the percentage text, and the PDF name
    // taken from SADM.
    void plano()
    {
        Ambiente a;
        QVERIFY(a.g);
        const QString sql = QStringLiteral(
            "INSERT INTO TCEMT_CIPLANO (CODIGO, SADM, MES, ANO, PERC, EMPRESA) VALUES (?, ?, ?, ?, ?, ?)");
        // Rows as (code, SADM, month, year): (1,3,99,2013), (2,4,99,2012), (3,5,03,2013).
        QVERIFY(a.executar(sql,
                           {1, 3, QStringLiteral("99"), QStringLiteral("2013"), QStringLiteral("37.50"), 1}));
        QVERIFY(a.executar(sql,
                           {2, 4, QStringLiteral("99"), QStringLiteral("2012"), QStringLiteral("10.00"), 1}));
        QVERIFY(a.executar(
            sql, {3, 5, QStringLiteral("03"), QStringLiteral("2013"), QStringLiteral("100.00"), 1}));

        // Initial load: only code 1. Code 2 also has month 99, but its year 2012 excludes it,
        // unlike the SCI file below.
        a.grupo(Grupos::Grupo::CargaInicial);
        // The PDF tail 00003 is the row's SADM, not its code 1.
        a.pdf(QStringLiteral("CIP_201399_00003.PDF"));
        QCOMPARE(a.gerar("CONTROLE_INTERNO_PLANO"), QString());
        DataSet ds = a.ler("CONTROLE_INTERNO_PLANO");
        QCOMPARE(ds.recordCount(), 1);
        QCOMPARE(ds.row(0).asString(u"CIP_SistemaAdministrativo"), QStringLiteral("3"));
        QCOMPARE(ds.row(0).asString(u"CIP_MesReferencia"), QStringLiteral("99"));
        // The stored text "37.50" comes out unchanged, with two decimals.
        QCOMPARE(ds.row(0).asString(u"CIP_PercentualConclusao"), QStringLiteral("37.50"));
        QCOMPARE(ds.row(0).asString(u"CIP_NomeArqPDF"), QStringLiteral("CIP_201399_00003.PDF"));
        QVERIFY(a.log().isEmpty());

        a.grupo(Grupos::Grupo::Mensal, QStringLiteral("03"));
        // March: code 3, whose PDF CIP_201303_00005 again takes SADM 5 rather than code 3.
        QCOMPARE(a.gerar("CONTROLE_INTERNO_PLANO"), QString());
        ds = a.ler("CONTROLE_INTERNO_PLANO");
        QCOMPARE(ds.recordCount(), 1);
        QCOMPARE(ds.row(0).asString(u"CIP_MesReferencia"), QStringLiteral("03"));
        QCOMPARE(ds.row(0).asString(u"CIP_PercentualConclusao"), QStringLiteral("100.00"));
        QCOMPARE(ds.row(0).asString(u"CIP_NomeArqPDF"), QStringLiteral("CIP_201303_00005.PDF"));
        // Its PDF was not placed, so the single entry is the missing-file message, which names n.º
        // 5.
        QCOMPARE(a.log().size(), 1);
        QVERIFY(a.log().constFirst().contains(QStringLiteral("(Controle Interno Plano n.º 5)")));
    }

    // SCI file: the month-99 record for the initial load, "SIM"/"NÃO" mapping, and the law looked
    // up only when one is given.
    void sci()
    {
        Ambiente a;
        QVERIFY(a.g);
        // Law 1010 is registered for entity 1, for rows 1 and 3.
        QVERIFY(a.lei(1, 1010));
        const QString sql =
            QStringLiteral("INSERT INTO TCEMT_SCI (CODIGO, IMPLANTADO, MES, ANO, ORGAO, LEI, DTLEI, "
                           "EMPRESA) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        // The initial load's record is that of month 99, whatever its year.
        QVERIFY(a.executar(sql, {1, QStringLiteral("SIM"), QStringLiteral("99"), QStringLiteral("2011"),
                                 QStringLiteral("1"), QStringLiteral("1010"), QDate(2011, 6, 15), 1}));
        // Row 2, with "NÃO" and null body, law and date, is the 2013 March record. Row 3 is March
        // of 2012 and is never picked.
        QVERIFY(a.executar(sql, {2, QStringLiteral("NÃO"), QStringLiteral("03"), QStringLiteral("2013"),
                                 QString(), QString(), QVariant(QMetaType(QMetaType::QDate)), 1}));
        QVERIFY(a.executar(sql, {3, QStringLiteral("SIM"), QStringLiteral("03"), QStringLiteral("2012"),
                                 QStringLiteral("1"), QStringLiteral("1010"), QDate(2011, 6, 15), 1}));

        // Initial load takes row 1 for month 99, even though its year is 2011.
        a.grupo(Grupos::Grupo::CargaInicial);
        QCOMPARE(a.gerar("CONTROLE_INTERNO_SCI"), QString());
        DataSet ds = a.ler("CONTROLE_INTERNO_SCI");
        QCOMPARE(ds.recordCount(), 1);
        QCOMPARE(ds.row(0).asString(u"CIS_Mes"), QStringLiteral("99"));
        // "SIM" becomes "S" and, below, "NÃO" becomes "N".
        QCOMPARE(ds.row(0).asString(u"CIS_SCIImplantadoLei"), QStringLiteral("S"));
        QCOMPARE(ds.row(0).asString(u"CIS_UCIOrgaoCentral"), QStringLiteral("1"));
        // Law 1010 comes out as "01010/2011", padded to five digits.
        QCOMPARE(ds.row(0).asString(u"LEI_Numero"), QStringLiteral("01010/2011"));

        // Not set up by law: no law is looked up (and none is missed).
        a.grupo(Grupos::Grupo::Mensal, QStringLiteral("03"));
        // March 2013 selects row 2. Its empty body and law give empty fields and no log entry.
        QCOMPARE(a.gerar("CONTROLE_INTERNO_SCI"), QString());
        ds = a.ler("CONTROLE_INTERNO_SCI");
        QCOMPARE(ds.recordCount(), 1);
        QCOMPARE(ds.row(0).asString(u"CIS_Mes"), QStringLiteral("03"));
        QCOMPARE(ds.row(0).asString(u"CIS_SCIImplantadoLei"), QStringLiteral("N"));
        QCOMPARE(ds.row(0).asString(u"CIS_UCIOrgaoCentral"), QString());
        QCOMPARE(ds.row(0).asString(u"LEI_Numero"), QString());
        QVERIFY(a.log().isEmpty());
    }

    // Social-security benefit and contribution files: written in January, made without records in
    // any other month.
    void previdenciaSoEmJaneiro()
    {
        Ambiente a;
        QVERIFY(a.g);
        // Law 770 of 2005 is cited by both tables, so the lookup succeeds in January.
        QVERIFY(a.lei(1, 770));
        QVERIFY(
            a.executar(QStringLiteral("INSERT INTO TCEMT_PREVBENEFICIO (EMPRESA, TIPOBENEFICIO, LEI_NUMERO, "
                                      "ANOLEI) VALUES (1, ?, 770, '2005')"),
                       {QStringLiteral("04-Auxílio Doença")}));
        QVERIFY(a.executar(
            QStringLiteral("INSERT INTO TCEMT_PREVCONTRIBUICAO (EMPRESA, TIPOCONTRIBUICAO, LEI_NUMERO, "
                           "ANOLEI, ALIQUOTA) VALUES (1, ?, 770, '2005', ?)"),
            {QStringLiteral("2-Servidor"), QStringLiteral("11.00")}));

        // January: each file carries the single row, with the law shown as "00770/2005".
        a.grupo(Grupos::Grupo::Mensal, QStringLiteral("01"));
        QCOMPARE(a.gerar("PREVIDENCIA_BENEFICIO"), QString());
        QCOMPARE(a.gerar("PREVIDENCIA_CONTRIBUICAO"), QString());
        DataSet b = a.ler("PREVIDENCIA_BENEFICIO");
        QCOMPARE(b.recordCount(), 1);
        // "04-Auxílio Doença" keeps its two-digit code "04", while "2-Servidor" gives "2".
        QCOMPARE(b.row(0).asString(u"PB_TipoBeneficio"), QStringLiteral("04"));
        QCOMPARE(b.row(0).asString(u"LEI_Numero"), QStringLiteral("00770/2005"));
        DataSet c = a.ler("PREVIDENCIA_CONTRIBUICAO");
        QCOMPARE(c.recordCount(), 1);
        QCOMPARE(c.row(0).asString(u"PC_TipoContribuicao"), QStringLiteral("2"));
        QCOMPARE(c.row(0).asString(u"LEI_Numero"), QStringLiteral("00770/2005"));
        QCOMPARE(c.row(0).asString(u"PC_Aliquota"), QStringLiteral("11.00"));

        // February: both files are made without records.
        a.grupo(Grupos::Grupo::Mensal, QStringLiteral("02"));
        QCOMPARE(a.gerar("PREVIDENCIA_BENEFICIO"), QString());
        QCOMPARE(a.ultimaLinha().registros, QStringLiteral("0"));
        QCOMPARE(a.ultimaLinha().estado, EstadoArquivo::SemRegistros);
        QCOMPARE(a.gerar("PREVIDENCIA_CONTRIBUICAO"), QString());
        QCOMPARE(a.ultimaLinha().estado, EstadoArquivo::SemRegistros);
        QVERIFY(!a.existe("PREVIDENCIA_BENEFICIO"));
        QVERIFY(!a.existe("PREVIDENCIA_CONTRIBUICAO"));
        QVERIFY(a.log().isEmpty());
    }

    // Payroll and resource-origin files: code extraction from prefixed texts and a field that is
    // not numeric.
    void folhaERecurso()
    {
        Ambiente a;
        QVERIFY(a.g);
        // The month is stored as "03-Março", and its code "03" is what matches the March run.
        QVERIFY(a.executar(
            QStringLiteral("INSERT INTO TCEMT_PREVFOLHA (EMPRESA, UGCODIGO, TIPOENTIDADE, TIPORFOLHA, "
                           "MES, VALOR) VALUES (1, '1110001', ?, ?, ?, ?)"),
            {QStringLiteral("1-Prefeitura"), QStringLiteral("2-Inativo"), QStringLiteral("03-Março"),
             QStringLiteral("12345.60")}));
        QVERIFY(
            a.executar(QStringLiteral("INSERT INTO TCEMT_PREVRECURSO (EMPRESA, UGCODIGO, TIPOENTIDADE, "
                                      "TIPORECURSO, DATA, MES, VALOR) VALUES (1, '1110002', ?, ?, ?, ?, ?)"),
                       {QStringLiteral("2-Câmara"), QStringLiteral("3-Aplicação Financeira"),
                        QDate(2013, 3, 15), QStringLiteral("03-Março"), QStringLiteral("987.65")}));
        // Both files are generated for March, one row each, with the UG codes passed through as
        // text.
        a.grupo(Grupos::Grupo::Mensal, QStringLiteral("03"));
        QCOMPARE(a.gerar("PREVIDENCIA_FOLHA_SEGURADO"), QString());
        QCOMPARE(a.gerar("PREVIDENCIA_ORIGEM_RECURSO"), QString());
        DataSet f = a.ler("PREVIDENCIA_FOLHA_SEGURADO");
        QCOMPARE(f.recordCount(), 1);
        QCOMPARE(f.row(0).asString(u"UG_Codigo"), QStringLiteral("1110001"));
        // "1-Prefeitura" and "2-Inativo" become "1" and "2". The resource file below maps
        // "2-Câmara" and "3-Aplicação Financeira" the same way.
        QCOMPARE(f.row(0).asString(u"PFS_TipoEntidade"), QStringLiteral("1"));
        QCOMPARE(f.row(0).asString(u"PFS_TipoFolha"), QStringLiteral("2"));
        QCOMPARE(f.row(0).asString(u"PFS_MesReferencia"), QStringLiteral("03"));
        QCOMPARE(f.row(0).asString(u"PFS_Valor"), QStringLiteral("12345.60"));
        DataSet r = a.ler("PREVIDENCIA_ORIGEM_RECURSO");
        QCOMPARE(r.recordCount(), 1);
        QCOMPARE(r.row(0).asString(u"UG_Codigo"), QStringLiteral("1110002"));
        QCOMPARE(r.row(0).asString(u"POR_TipoEntidade"), QStringLiteral("2"));
        QCOMPARE(r.row(0).asString(u"POR_TipoRecurso"), QStringLiteral("3"));
        QCOMPARE(r.row(0).asString(u"POR_Data"), QStringLiteral("15/03/2013"));
        QCOMPARE(r.row(0).asString(u"POR_MesReferencia"), QStringLiteral("03"));
        QCOMPARE(r.row(0).asString(u"POR_ValorRecurso"), QStringLiteral("987.65"));

        // A kind that is not a number is an error of the row, not the end of the run.
        QVERIFY(a.executar(QStringLiteral("UPDATE TCEMT_PREVFOLHA SET TIPOENTIDADE = 'X-Outra'")));
        // gerar still returns an empty string, and the error withholds the file.
        QCOMPARE(a.gerar("PREVIDENCIA_FOLHA_SEGURADO"), QString());
        QVERIFY(!a.existe("PREVIDENCIA_FOLHA_SEGURADO"));
        // The message quotes the rejected code "X" and names the field PFS_TipoEntidade.
        QCOMPARE(a.log(),
                 QStringList{QStringLiteral("ERRO|PREVIDENCIA_FOLHA_SEGURADO.XML|1|Valor inválido para o "
                                            "campo PFS_TipoEntidade: \"X\"|LANÇTO MANUAL > 06.00 - "
                                            "Previdencia > 06.04 Folha Segurado")});
    }

    // Document file by group: December only for monthly runs, month 0 for the budget, and
    // DATA_TEMP for Tempestivos.
    void documentoDiversoPorGrupo()
    {
        Ambiente a;
        QVERIFY(a.g);
        // Rows: 1 is budget month 0 type 8; 2 and 3 are monthly, months 12 and 11, type 5; 4 and 5
        // are Tempestivos, month 6 type 7, dated 14/06 and 20/06.
        QVERIFY(a.documento(1, QStringLiteral("00000000001/2013"), 0, 8, QStringLiteral("DD_201300_00001"),
                            QStringLiteral("ORCAMENTO")));
        QVERIFY(a.documento(2, QStringLiteral("00000000005/2013"), 12, 5, QStringLiteral("DD_201312_00005"),
                            QStringLiteral("MENSAL")));
        QVERIFY(a.documento(3, QStringLiteral("00000000006/2013"), 11, 5, QStringLiteral("DD_201311_00006"),
                            QStringLiteral("MENSAL")));
        QVERIFY(a.documento(4, QStringLiteral("00000000007/2013"), 6, 7, QStringLiteral("DD_201306_00007"),
                            QStringLiteral("TEMPESTIVO"), QDate(2013, 6, 14)));
        QVERIFY(a.documento(5, QStringLiteral("00000000008/2013"), 6, 7, QStringLiteral("DD_201306_00008"),
                            QStringLiteral("TEMPESTIVO"), QDate(2013, 6, 20)));

        // December: the month written whole, 12.
        a.grupo(Grupos::Grupo::Mensal, QStringLiteral("12"));
        // December selects only row 2. Row 3 (November) is not included.
        QCOMPARE(a.gerar("DOCUMENTO_DIVERSO"), QString());
        DataSet ds = a.ler("DOCUMENTO_DIVERSO");
        QCOMPARE(ds.recordCount(), 1);
        QCOMPARE(ds.row(0).asString(u"DD_Numero"), QStringLiteral("00000000005/2013"));
        QCOMPARE(ds.row(0).asString(u"DD_Exercicio"), QStringLiteral("2013"));
        QCOMPARE(ds.row(0).asString(u"DD_MesCompetencia"), QStringLiteral("12"));
        QCOMPARE(ds.row(0).asString(u"TDD_Codigo"), QStringLiteral("5"));
        // The stored name, without an extension, is written as it is.
        QCOMPARE(ds.row(0).asString(u"DD_NomeArqPDF"), QStringLiteral("DD_201312_00005"));

        // November: not made at all, not even a line in the list.
        const qsizetype linhas = a.g->arquivos().size();
        QVERIFY(QFile::remove(a.arquivo("DOCUMENTO_DIVERSO")));
        a.grupo(Grupos::Grupo::Mensal, QStringLiteral("11"));
        // Row 3 belongs to November, yet no file and no new list line appear: monthly runs outside
        // December skip this file entirely.
        QCOMPARE(a.gerar("DOCUMENTO_DIVERSO"), QString());
        QVERIFY(!a.existe("DOCUMENTO_DIVERSO"));
        QCOMPARE(a.g->arquivos().size(), linhas);
        QCOMPARE(a.g->posicao(Barra::P3), 1);

        // The budget: month 0 of the year.
        a.grupo(Grupos::Grupo::Orcamento);
        QCOMPARE(a.gerar("DOCUMENTO_DIVERSO"), QString());
        ds = a.ler("DOCUMENTO_DIVERSO");
        QCOMPARE(ds.recordCount(), 1);
        QCOMPARE(ds.row(0).asString(u"DD_MesCompetencia"), QStringLiteral("0"));
        QCOMPARE(ds.row(0).asString(u"TDD_Codigo"), QStringLiteral("8"));

        // Tempestivos: the documents of the reference date.
        a.grupo(Grupos::Grupo::Tempestivos, QStringLiteral("06"));
        // DTemp uses the dd.MM.yyyy form. Both June rows match the month, but only row 5 has
        // DATA_TEMP 20/06/2013.
        a.g->DTemp = QStringLiteral("20.06.2013");
        QCOMPARE(a.gerar("DOCUMENTO_DIVERSO"), QString());
        ds = a.ler("DOCUMENTO_DIVERSO");
        QCOMPARE(ds.recordCount(), 1);
        QCOMPARE(ds.row(0).asString(u"DD_Numero"), QStringLiteral("00000000008/2013"));
        QVERIFY(a.log().isEmpty());
    }

    // Document file errors: documents counted but none registered, and a registered document
    // without a type.
    void documentoDiversoErros()
    {
        Ambiente a;
        QVERIFY(a.g);
        // This menu path ends every error of this file.
        const QString resolver =
            QStringLiteral("Menu Aplic > Lançamento Manual > 15 - Documentos > Documentos Diversos");
        // Documents were named by other files of the run, but none is found.
        a.grupo(Grupos::Grupo::Mensal, QStringLiteral("12"));
        // The counter is set to 2 as if other files had named documents, while the table is empty.
        a.g->QtdDocGerado = 2;
        QCOMPARE(a.gerar("DOCUMENTO_DIVERSO"), QString());
        // This error has number 0 because no row exists, and it still gives the one-error status.
        QCOMPARE(a.log(),
                 QStringList{QStringLiteral("ERRO|DOCUMENTO_DIVERSO.XML|0|Existe registros de Documentos "
                                            "PDFs informados em outros XML, porem não encontrou nenhum "
                                            "cadastro feito.|") +
                             resolver});
        QCOMPARE(a.ultimaLinha().status, QStringLiteral("1 REGISTROS COM ERROS!"));

        // A document without its type.
        a.g->recriarLog();
        // A null Int leaves TDD_CODIGO empty for a December monthly document.
        QVERIFY(a.documento(1, QStringLiteral("00000000012/2013"), 12, QVariant(QMetaType(QMetaType::Int)),
                            QStringLiteral("DD_201312_00012"), QStringLiteral("MENSAL")));
        QCOMPARE(a.gerar("DOCUMENTO_DIVERSO"), QString());
        // The untyped document withholds the whole file.
        QVERIFY(!a.existe("DOCUMENTO_DIVERSO"));
        QCOMPARE(a.log(),
                 QStringList{QStringLiteral("ERRO|DOCUMENTO_DIVERSO.XML|1|Tipo de Documento não informado. "
                                            "Documento: 00000000012/2013|") +
                             resolver});
    }

    /// A December run registers the documents its files name and lists them; November registers
    /// none and makes no list.
    void dezembroRegistraNovembroNao()
    {
        // One council with three meetings, sequences 10, 11 and 12: one in November, two in
        // December.
        Ambiente a;
        QVERIFY(a.g);
        QVERIFY(a.conselho(1, 1, QStringLiteral("01"), QStringLiteral("04-Deliberativo"), QDate(2010, 6, 1),
                           QVariant(), QString()));
        QVERIFY(a.reuniao(1, QDate(2013, 11, 21), 10));
        QVERIFY(a.reuniao(1, QDate(2013, 12, 5), 11));
        QVERIFY(a.reuniao(1, QDate(2013, 12, 19), 12));

        a.grupo(Grupos::Grupo::Mensal, QStringLiteral("11"));
        QCOMPARE(a.gerar("REUNIAO_CONSELHO_MUNICIPAL"), QString());
        // November writes the meeting file but neither registers documents nor writes the document
        // file.
        QCOMPARE(a.gerar("DOCUMENTO_DIVERSO"), QString());
        QVERIFY(a.documentos().isEmpty());
        QVERIFY(!a.existe("DOCUMENTO_DIVERSO"));

        a.grupo(Grupos::Grupo::Mensal, QStringLiteral("12"));
        QCOMPARE(a.gerar("REUNIAO_CONSELHO_MUNICIPAL"), QString());
        // Both rows are untyped (empty fourth field) and have no date.
        QCOMPARE(a.documentos(),
                 (QStringList{QStringLiteral("1|00000000001/2013|12||DD_201312_00001|MENSAL|"),
                              QStringLiteral("2|00000000002/2013|12||DD_201312_00002|MENSAL|")}));
        QCOMPARE(a.g->QtdDocGerado, 2);
        // Until the user gives them their type the list is withheld.
        QCOMPARE(a.gerar("DOCUMENTO_DIVERSO"), QString());
        QVERIFY(!a.existe("DOCUMENTO_DIVERSO"));
        QVERIFY(a.executar(QStringLiteral("UPDATE TCEMT_DOCDIVERSOS SET TDD_CODIGO = 2")));
        // Typed, the next run edits the same rows (their type stays) and lists them.
        a.g->iniciarExecucao();
        QCOMPARE(a.gerar("REUNIAO_CONSELHO_MUNICIPAL"), QString());
        QCOMPARE(a.gerar("DOCUMENTO_DIVERSO"), QString());
        // Still two rows after regeneration: the existing rows were edited, not duplicated.
        QCOMPARE(a.documentos().size(), 2);
        DataSet ds = a.ler("DOCUMENTO_DIVERSO");
        QCOMPARE(ds.recordCount(), 2);
        QCOMPARE(ds.row(1).asString(u"DD_Numero"), QStringLiteral("00000000002/2013"));
        QCOMPARE(ds.row(1).asString(u"DD_MesCompetencia"), QStringLiteral("12"));
        // The type 2 set by the UPDATE survives the edit.
        QCOMPARE(ds.row(1).asString(u"TDD_Codigo"), QStringLiteral("2"));
        QCOMPARE(ds.row(1).asString(u"DD_NomeArqPDF"), QStringLiteral("DD_201312_00002"));
    }

    // Direct calls to the registration method: which groups register, how a sequence maps to a
    // row, and invalid sequences.
    void incluiDocumento()
    {
        Ambiente a;
        QVERIFY(a.g);
        Aplic2013 &g = *a.g;
        // Nothing for the budget, the initial load or a month other than December.
        a.grupo(Grupos::Grupo::Orcamento);
        g.IncluiDocumento_Diversos(QStringLiteral("00003"));
        a.grupo(Grupos::Grupo::CargaInicial);
        g.IncluiDocumento_Diversos(QStringLiteral("00003"));
        a.grupo(Grupos::Grupo::Mensal, QStringLiteral("11"));
        g.IncluiDocumento_Diversos(QStringLiteral("00003"));
        QVERIFY(a.documentos().isEmpty());
        QCOMPARE(g.QtdDocGerado, 0);

        // A row of the same document under another name stays; the document gets its own row.
        QVERIFY(a.documento(7, QStringLiteral("00000000003/2013"), 12, 6, QStringLiteral("BALANCO.PDF"),
                            QStringLiteral("MENSAL")));
        a.grupo(Grupos::Grupo::Mensal, QStringLiteral("12"));
        // "00003" and "3" both give number 00000000003/2013 and name DD_201312_00003. The first
        // call adds row 8, and the second finds that row instead of adding another.
        g.IncluiDocumento_Diversos(QStringLiteral("00003"));
        g.IncluiDocumento_Diversos(QStringLiteral("3"));
        QCOMPARE(a.documentos(),
                 (QStringList{QStringLiteral("7|00000000003/2013|12|6|BALANCO.PDF|MENSAL|"),
                              QStringLiteral("8|00000000003/2013|12||DD_201312_00003|MENSAL|")}));
        // The counter is 2, one per call, while the table gained only one row.
        QCOMPARE(g.QtdDocGerado, 2);

        // Tempestivos: the reference date goes with it; a row of another group is taken over.
        a.grupo(Grupos::Grupo::Tempestivos, QStringLiteral("06"));
        // The reference date in dd.MM.yyyy form is stored as DATA_TEMP on each row this group
        // touches.
        g.DTemp = QStringLiteral("14.06.2013");
        QVERIFY(a.documento(9, QStringLiteral("00000000004/2013"), 6, 7, QStringLiteral("DD_201306_00004"),
                            QStringLiteral("MENSAL")));
        // "4" matches row 9 by number and name. Its group becomes TEMPESTIVO and it gets the date,
        // while its type 7 and month 6 stay.
        g.IncluiDocumento_Diversos(QStringLiteral("4"));
        // "5" has no row, so row 10 is added: month 6, no type, group TEMPESTIVO, dated
        // 14/06/2013.
        g.IncluiDocumento_Diversos(QStringLiteral("5"));
        const QStringList docs = a.documentos();
        QCOMPARE(docs.size(), 4);
        QCOMPARE(docs[2], QStringLiteral("9|00000000004/2013|6|7|DD_201306_00004|TEMPESTIVO|14/06/2013"));
        QCOMPARE(docs[3], QStringLiteral("10|00000000005/2013|6||DD_201306_00005|TEMPESTIVO|14/06/2013"));
        QCOMPARE(g.QtdDocGerado, 4);

        // A sequence that is not a number is reported and nothing is registered.
        g.IncluiDocumento_Diversos(QStringLiteral("12345678901"));
        QCOMPARE(a.documentos().size(), 4);
        QCOMPARE(g.QtdDocGerado, 4);
        QCOMPARE(g.CdsLog.recordCount(), 1);
        QCOMPARE(
            g.CdsLog.row(0).asString(u"DESCRICAO"),
            QStringLiteral("Sequência do documento inválida (12345678901): o documento não foi registrado em "
                           "Documentos Diversos."));
    }

    // Justification file: the question shown, the file saved earlier by the screen, and the screen
    // opened on "yes".
    void justificativa()
    {
        Ambiente a;
        QVERIFY(a.g);
        Aplic2013 &g = *a.g;
        a.grupo(Grupos::Grupo::Mensal, QStringLiteral("03"));
        // No justification kept: nothing to write.
        a.msgs.respostas = {Mensagem::Nao};
        QCOMPARE(a.gerar("JUSTIFICATIVA_NAO_ENVIO_DOC"), QString());
        // The question is asked once, titled "Atenção", with Sim as the default button.
        QCOMPARE(a.msgs.mostradas.size(), 1);
        QCOMPARE(a.msgs.mostradas[0].titulo, QStringLiteral("Atenção"));
        QCOMPARE(a.msgs.mostradas[0].texto,
                 QStringLiteral("Deseja fazer a Justificativa dos Documentos não Enviados?"));
        QCOMPARE(a.msgs.mostradas[0].padrao, int(Mensagem::Sim));
        // With "no" and no saved file, nothing is written and the screen is never opened.
        QVERIFY(!a.existe("JUSTIFICATIVA_NAO_ENVIO_DOC"));
        QVERIFY(a.ouvinte.justificativas.isEmpty());

        // What the justification screen saved earlier is the file, also when the answer is no.
        DataSet j =
            Layouts::criarDataSet(*Layouts::porArquivo(QStringLiteral("JUSTIFICATIVA_NAO_ENVIO_DOC")));
        j.append();
        j.setString(u"JNEDOC_NomeArqPDF", QStringLiteral("CIN_201303_00012.PDF"));
        j.setInteger(u"JNEDOC_CodigoJustificativa", 2);
        j.setString(u"JNEDOC_DescJustificativa", QStringLiteral("Documento em elaboração"));
        j.setString(u"CG_Identificacao", QStringLiteral("52998224725"));
        j.post();
        QVERIFY(DataPacketWriter::save(j, a.arquivo("JUSTIFICATIVA_NAO_ENVIO_DOC")));
        a.msgs.respostas = {Mensagem::Nao};
        // With "no" again, the saved rows become the generated file, one record.
        QCOMPARE(a.gerar("JUSTIFICATIVA_NAO_ENVIO_DOC"), QString());
        DataSet ds = a.ler("JUSTIFICATIVA_NAO_ENVIO_DOC");
        QCOMPARE(ds.recordCount(), 1);
        QCOMPARE(ds.row(0).asString(u"JNEDOC_NomeArqPDF"), QStringLiteral("CIN_201303_00012.PDF"));
        QCOMPARE(ds.row(0).asString(u"JNEDOC_CodigoJustificativa"), QStringLiteral("2"));
        QCOMPARE(a.ultimaLinha().registros, QStringLiteral("1"));

        // Yes opens the screen on the output root with the group being generated.
        a.msgs.respostas = {Mensagem::Sim};
        QCOMPARE(a.gerar("JUSTIFICATIVA_NAO_ENVIO_DOC"), QString());
        a.grupo(Grupos::Grupo::Tempestivos, QStringLiteral("06"));
        a.msgs.respostas = {Mensagem::Sim};
        QCOMPARE(a.gerar("JUSTIFICATIVA_NAO_ENVIO_DOC"), QString());
        QCOMPARE(a.ouvinte.justificativas,
                 (QStringList{g.Caminho + QStringLiteral("|2"), g.Caminho + QStringLiteral("|3")}));
    }
};

// Runs the slots in order under a Qt core application, without a GUI.
QTEST_GUILESS_MAIN(TstControle)
#include "tst_controle.moc"
