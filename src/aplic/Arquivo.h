#pragma once

#include "aplic/Aplic2013.h"
#include "aplic/Numeracao.h"
#include "platform/DataSet.h"
#include "shell/Decimal.h"

#include <QString>

/// One generated file, written the one way every generator writes it: the file is named after
/// its type (`ArqXML`), the frame is asked whether to make it (`CRIAR_ARQ`), the empty layout of
/// the type is taken, the source rows are read through the frame (`SQL`, `CdsGeral`), each row
/// gives its record, and the frame decides on the file (`Fecha_arq`):
///
///     Arquivo a(g, u"EMPENHO"_s);
///     if (!a.ok())
///         return;
///     a.gravar(fonte, [&](const ConsultaGeral &q, int registro) { ...a.ds.setString(...)... });
///     a.fechar();
///
/// `gravar` appends one record per row for the function handed over to fill; `percorrer` hands
/// over the rows alone, for a file whose row may write no record or add to an earlier one. What a
/// file checks once its rows are read goes between the rows and `fechar`. The helper does not
/// choose rows, check values nor log: the generator does, through the frame. It never opens
/// files or connections of its own.
class Arquivo
{
public:
    /// Which rows of the source are kept.
    enum class Entidades {
        DaExecucao, ///< the rows of the run's entity (when one is chosen): the usual case
        Todas,      ///< every row (the source is not per entity)
    };

    /// Names the file `tipo`.XML, with no repeated-key check, and asks the frame whether to make
    /// it; when it is to be made, `ds` is the empty layout of the type.
    Arquivo(Aplic2013 &g, const QString &tipo, Entidades entidades = Entidades::DaExecucao);

    /// False when the type is not to be made in this run: the generator returns at once.
    [[nodiscard]] bool ok() const { return m_ok; }

    /// Runs the source and hands every row to `porLinha(q, registro)`, which writes what it
    /// makes of the row into `ds`.
    template <typename F> void percorrer(const Numeracao::FragmentoSQL &fonte, F porLinha)
    {
        m_g.SQL(fonte.sql, fonte.parametros, m_entidades == Entidades::DaExecucao);
        const ConsultaGeral &q = m_g.CdsGeral;
        while (!q.eof()) {
            porLinha(q, q.recNo());
            m_g.Incrementar();
        }
    }

    /// The same with one record appended for every row, which `porLinha(q, registro)` fills.
    template <typename F> void gravar(const Numeracao::FragmentoSQL &fonte, F porLinha)
    {
        percorrer(fonte, [&](const ConsultaGeral &q, int registro) {
            ds.append();
            porLinha(q, registro);
            ds.post();
        });
    }

    /// The frame decides on the file as it stands (`Fecha_arq`): saved, withheld or left out.
    /// Every file that was to be made ends here.
    void fechar();

    ~Arquivo();
    Arquivo(const Arquivo &) = delete;
    Arquivo &operator=(const Arquivo &) = delete;

    // ---- what many records write

    /// An integer field from a text of the row; a text that is not a whole number is logged as
    /// an error of the current row with `resolver` and the field stays empty.
    void inteiro(const QString &nome, const QString &valor, const QString &resolver);

    /// ORG_Codigo and UNOR_Codigo from ORG_CODIGO and UNOR_CODIGO of the row (the unit
    /// zero-padded to three digits).
    void orgaoUnidade(const ConsultaGeral &q);

    /// The eleven fields of an allocation's classification (ORG_Codigo .. SELDE_Codigo) from the
    /// columns of `Fonte::colunasDotacao`.
    void dotacao(const ConsultaGeral &q);

    /// CONT_Numero and CONT_NumAditivo from the contract numbering of the current row
    /// (CONT_NUMERO, CONT_NUMADITIVO, CONT_NATUREZA); with `mostraErro` its problems are logged.
    Numeracao::NumeroInstrumento contrato(bool mostraErro);

    /// CONV_Numero and CONV_NumAditivo from the agreement numbering of the current row
    /// (CONV_NUMERO, CONV_NUMADITIVO, ANOCONVENIO, CONV_NATUREZA).
    Numeracao::NumeroInstrumento convenio(bool mostraErro);

    /// The court document a record names (a PDF the user places in the group's folder):
    /// registered among the diverse documents under `sequencia`, and the warning `aviso` with
    /// `resolver` against the current row when the file is not in the folder.
    void documento(const QString &nome, const QString &sequencia, const QString &aviso,
                   const QString &resolver);

    /// The record being written.
    DataSet ds;

private:
    Aplic2013 &m_g;
    Entidades m_entidades;
    bool m_ok = false;
    bool m_fechado = false;
};

/// What the sources and the rows of many generators share.
namespace Fonte {

/// The financial year of the suite's database, as a scalar subquery.
QString anoDoBanco();

/// The classification of an allocation of A (DESORC or DESDIS) as the court codes it: ORG_CODIGO,
/// UNOR_CODIGO and PRAT_NUMERO with a leading zero, FN_CODIGO .. SELDE_CODIGO.
QString colunasDotacao();

/// The classification's columns of A to group by, after A.EMPRESA.
QString agrupaDotacao();

/// `coluna` is dated in the run's month of the working year (`Ano`).
Numeracao::FragmentoSQL noMes(const Aplic2013 &g, const QString &coluna);

/// `coluna` is dated in the run's month of the database's financial year (`anoDoBanco`).
Numeracao::FragmentoSQL noMesDoBanco(const Aplic2013 &g, const QString &coluna);

/// The year of `coluna` compared (`operador`: "<", "<=", "=", ">=") with the working year.
Numeracao::FragmentoSQL ano(const Aplic2013 &g, const QString &coluna, const QString &operador);

/// The text of a column of the row.
inline QString campo(const ConsultaGeral &q, const QString &coluna)
{
    return q.asString(coluna);
}

/// Whether a column of the row is null or blank.
inline bool vazio(const ConsultaGeral &q, const QString &coluna)
{
    return q.asString(coluna).trimmed().isEmpty();
}

/// The court's law number of the row's LEI_NUMERO and ANOLEI for the row's EMPRESA, looked up as
/// `tipo` (Consultas::VerificaLEI); a missing or unregistered law is logged against the row.
QString leiDaLinha(Aplic2013 &g, const QString &tipo, const ConsultaGeral &q);

/// The court's reference of a law (or decree) of the suite's own numbering: the number in five
/// digits, "/" and the year ("00125/2012").
QString referenciaLei(const QString &numero, const QString &ano);

/// "<prefixo><Ano><Mes>_<numero>.PDF", the name the court gives a record's document.
QString nomePdf(const Aplic2013 &g, const QString &prefixo, const QString &numero);

/// An amount of the row exactly (zero when null).
Decimal valorDaLinha(const ConsultaGeral &q, const QString &coluna);

/// An exact amount as a court "V" field ("1234.50").
QString valorV(const Decimal &valor);

} // namespace Fonte
