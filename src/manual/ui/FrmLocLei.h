#pragma once

#include "shell/ui/JanelaConsulta.h"

class TDM;
class TelaRegistro;
class DefinicaoTela;

/// The list of the laws typed in the law register (TCEMT_LEI), under "Pesquisa Leis Cadastradas
/// Manualmente", for the screens that name a law by number and year.
class TFrmLocLei : public JanelaConsulta
{
    Q_OBJECT

public:
    /// Loads "SELECT * FROM TCEMT_LEI ORDER BY EMPRESA, LEI_NUMERO".
    explicit TFrmLocLei(TDM &dm, QWidget *pai = nullptr);
};

/// The law steps the record screens share.
namespace Leis {

/// The law lookup (`LocLEIClick`): on OK the number goes into `campoNumero` and the year of the
/// approval date (characters 7 to 10 of dd/mm/yyyy) into `campoAno`; then the number field
/// takes the focus if it is enabled.
void LocLEIClick(TelaRegistro &tela, const QString &campoNumero = QStringLiteral("LEI_NUMERO"),
                 const QString &campoAno = QStringLiteral("ANOLEI"));

/// True when TCEMT_LEI holds law `numero` approved in year `ano` (values bound, never pasted).
/// A query that fails is no answer: false with `erro` set to the database's text.
[[nodiscard]] bool leiExiste(TDM &dm, const QString &numero, const QString &ano, QString *erro = nullptr);

/// Adds to the checks the rule that the law must exist: the error "Campo de LEI e Ano da Lei
/// não existem no cadastro de LEIS!!!" with the focus on the number. When the register cannot
/// be read the database's error is shown instead (Tratar_Erro) and nothing is saved.
void exigirLei(DefinicaoTela &d, const QString &campoNumero = QStringLiteral("LEI_NUMERO"),
               const QString &campoAno = QStringLiteral("ANOLEI"));

} // namespace Leis
