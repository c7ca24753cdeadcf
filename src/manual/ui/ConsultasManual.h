#pragma once

#include "shell/ui/ModeloDataSet.h"

#include <QList>
#include <QString>
#include <QVariantList>

class TDM;
class TelaRegistro;

/// Lookups the officials, laws and documents screens share: a list of a court reference table
/// or of a query, opened by a field's button or when the field is left with a code that the
/// list does not hold. Values reach the queries only as bound parameters.
namespace ConsultasManual {

/// A court reference table (`tabela`, e.g. "TIPO_RESPONSAVEL") as a list of code and description.
struct TabelaCodigos
{
    QString tabela;
    QString chave;     ///< code column (e.g. "TRESP_CODIGO")
    QString descricao; ///< description column
    QString titulo;    ///< heading of the lookup ("T.I. TIPO RESPONSÁVEL")
};

/// Opens the lookup of `t` over the court reference folder of `tela`; on OK the chosen code goes
/// into `campo`. The field takes the focus afterwards.
void consultarTabela(TelaRegistro &tela, const TabelaCodigos &t, const QString &campo);

/// When `campo` holds a code that `t` lacks, opens its lookup (a field left by the user).
void conferirTabela(TelaRegistro &tela, const TabelaCodigos &t, const QString &campo);

/// The items "<code padded to `digitos`><separador><description>" of `t`, in file order, with
/// their codes as `valores` (as stored). False with nothing filled when the file cannot be read.
bool itensTabela(TelaRegistro &tela, const QString &tabela, const QString &chave, const QString &descricao,
                 int digitos, const QString &separador, QStringList &itens, QStringList &valores,
                 int corteDescricao = -1, const QString &pasta = {});

/// A lookup over a query: `sql` with `parametros` bound; on OK column `origem` of the chosen row
/// goes into `campo`, which then takes the focus.
void consultarSql(TelaRegistro &tela, const QString &titulo, QList<ColunaGrade> colunas, const QString &sql,
                  const QVariantList &parametros, const QString &origem, const QString &campo);

/// True when `sql` with `parametros` returns a row. A failing query is shown (Tratar_Erro) and
/// counts as no row.
bool existe(TDM &dm, const QString &sql, const QVariantList &parametros);

} // namespace ConsultasManual
