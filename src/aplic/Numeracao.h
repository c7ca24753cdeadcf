#pragma once

#include <QString>
#include <QStringView>
#include <QVariantList>

class Aplic2013;

/// The court numbers of contracts, agreements and their amendments, and of loan-for-use terms.
///
/// The court names a contract by `CONT_Numero` and `CONT_NumAditivo`, an agreement by
/// `CONV_Numero` and `CONV_NumAditivo`: eleven digits, "/" and the year (00000000012/2013). Two
/// column builders give a source query the amendment in force in the run's period and the nature
/// it gives the instrument; the checks read those columns from the current row of `CdsGeral` and
/// leave the court numbers in the frame (`VarContNumero`, `VarContNumAdit`, `VarConvNumero`,
/// `VarConvNumAdit`, `VarComdNumTermo`), logging what is missing. Every file that names a contract
/// or an agreement uses these, so the same instrument gets the same number everywhere.
///
/// Nothing here opens a query: the builders return SQL with its bound values and the checks read
/// the row the generator is on.
namespace Numeracao {

/// A piece of SQL and the values of its placeholders, in the order they appear.
struct FragmentoSQL
{
    QString sql;
    QVariantList parametros;

    FragmentoSQL &operator+=(const FragmentoSQL &outro)
    {
        sql += outro.sql;
        parametros += outro.parametros;
        return *this;
    }
    FragmentoSQL &operator+=(const QString &texto)
    {
        sql += texto;
        return *this;
    }
};

/// The court numbers of a contract or an agreement: the instrument's number and, for an
/// amendment, the amendment's ("00000000012/2013"); empty when missing.
struct NumeroInstrumento
{
    QString numero;
    QString aditivo;
};

/// The period the amendments are compared with: `Ano` + `Mes` ("201305"; "201399" in
/// "Carga Inicial", where `Mes` is "99").
QString periodo(const Aplic2013 &g);

/// The year and month of a date column as one text ("201305"), an SQL expression to compare as
/// text with `periodo`; null for a null date.
QString anoMes(const QString &coluna);

/// The select-list columns CONT_NUMADITIVO and CONT_NATUREZA, each followed by a comma, for a
/// query in which the contract table is `CT`. The amendment that counts is the latest launched
/// (CONTRATOSADITAMENTO.DTLAN) of those whose launch month is not after the period and whose end
/// month is not before it. CONT_NUMADITIVO: '00000000000/' and the two last digits of the
/// signing year when the contract has no amendment, the first eight characters of the counting
/// amendment's TERMO, or '' when none counts. CONT_NATUREZA: '1' when none counts, else the
/// amendment's kind '2' to '7' (first character of TIPOHIST), '99' for any other kind.
FragmentoSQL PreparaSQL_CONT_NUMADITIVO(const Aplic2013 &g);

/// The select-list columns CONV_NUMADITIVO and CONV_NATUREZA, each followed by a comma, for a
/// query in which the agreement table is `CV`; the same rule over CADCONVADITAMENTO, the year of
/// the agreement's end (DTVENC) when it has no amendment, and the nature from the counting
/// amendment: '4' value and later end, '3' no value and later end, '2' value and same end, '5'
/// otherwise.
FragmentoSQL PreparaSQL_CONV_NUMADITIVO(const Aplic2013 &g);

/// A scalar subquery giving `expressao` (written over the alias NCA) of the contract's amendment
/// that counts for the period, null when none counts; for a query in which the contract table is
/// `CT`. PreparaSQL_CONT_NUMADITIVO reads the same amendment.
FragmentoSQL aditamentoVigenteContrato(const Aplic2013 &g, const QString &expressao);

/// The tender number of a commitment or contract (alias `alias`, with NUMLICMOD and PROCLIC), by
/// modality or sequential as CADCLI.TCEMT_NUMLIC says: a column expression without a name.
QString PreparaSQL_PLIC_NUMERO(QStringView alias);

/// The court's tender modality (MLIC_Codigo, '01' to '13') of a commitment: the tender's own
/// (ESPECIETCE of the tender table `licitacao`) when it has one, else from the modality text
/// `modalidade` ("MAT / SERV - CONVITE" '01', "OBRA CONVITE" '02', ..., dispensation '08',
/// inexigibility '09', the two auctions '12' and '13'), '08' for any other text. A column
/// expression without a name.
QString PreparaSQL_MLIC_CODIGO(QStringView licitacao, QStringView modalidade);

/// The select-list columns of a tender's court key, for a query in which the tender table is
/// `cadlic` and its numbering by modality `cadlicitacao`: PLIC_NUMERO (the first ten characters of
/// the number by modality when CADCLI.TCEMT_NUMLIC is 'M', else the first six of PROCLIC),
/// ANOLICITACAO (the year of the notice) and MLIC_CODIGO (PreparaSQL_MLIC_CODIGO of the tender's
/// own modality text), separated by commas and with no comma after the last. Every procurement
/// file names its tender with these.
QString colunasChaveLicitacao(QStringView cadlic, QStringView cadlicitacao);

/// The court's tender number from PLIC_NUMERO and ANOLICITACAO as those columns give them: the
/// number's digits zero-padded to eleven places, "/" and the year, cut to 16 ("A-15" of 2013
/// gives 00000000015/2013).
QString numeroLicitacao(const QString &numero, const QString &ano);

/// The contract numbers of the current row from CONT_NUMERO and CONT_NUMADITIVO; `NatContrato` is
/// the row's nature. With `MostraErro` the problems are logged; a missing number is empty. The
/// numbers are also left in `VarContNumero` and `VarContNumAdit`.
[[nodiscard]] NumeroInstrumento VerificaCONT_NumAditivo(Aplic2013 &g, const QString &NatContrato,
                                                        bool MostraErro);

/// The agreement numbers of the current row from CONV_NUMERO, CONV_NUMADITIVO and ANOCONVENIO;
/// `NatConvenio` is the row's nature. With `MostraErro` the problems are logged; a missing number
/// is empty. The numbers are also left in `VarConvNumero` and `VarConvNumAdit`.
[[nodiscard]] NumeroInstrumento VerificaCONV_NumAditivo(Aplic2013 &g, const QString &NatConvenio,
                                                        bool MostraErro);
/// The same for an agreement read apart from the source row: its number, year and amendment
/// number as CONV_NUMERO, ANOCONVENIO and CONV_NUMADITIVO hold them.
[[nodiscard]] NumeroInstrumento numerarConvenio(Aplic2013 &g, const QString &NatConvenio, bool MostraErro,
                                                const QString &numero, const QString &ano,
                                                const QString &aditivo);

/// The loan-for-use term number of the current row from COMD_NumTermo and ano, empty when the
/// term is missing, which is always logged, naming the asset `GrupoChapa` when there is one. The
/// number is also left in `VarComdNumTermo`.
[[nodiscard]] QString VerificaCOMD_NumTermo(Aplic2013 &g, const QString &GrupoChapa, bool MostraErro);

/// The number part of a contract, agreement or term as the court writes it: the first item of
/// the text (items end at "/" or a blank), its digits zero-padded to eleven places.
QString parteNumero(const QString &texto);

/// The year of a number written "<number>/<year>": a two-digit year is of this century ("13"
/// gives "2013"), a four-digit one is kept. Another form falls back to the fixed places of the
/// suite's codes: "20" and the digits at `posicaoFixa` and the next one.
QString anoDoNumero(const QString &texto, int posicaoFixa);

} // namespace Numeracao
