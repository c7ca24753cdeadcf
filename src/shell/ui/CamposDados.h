#pragma once

#include "shell/Verificacoes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class DataSet;
class QButtonGroup;
class QWidget;
class RowView;

/// How a field is typed on a screen.
enum class TipoCampo {
    Texto,   ///< a line (optionally with an input mask, such as "00/0000")
    Inteiro, ///< digits
    Valor,   ///< an amount, shown "1.234,56"
    Data,    ///< dd/mm/yyyy in a mask
    Cpf,     ///< a CPF in its mask, stored with it ("123.456.789-09")
    Lista,   ///< a drop-down of fixed items
    Opcoes,  ///< a radio group
    Marca,   ///< a check box
    Memo,    ///< several lines
};

/// One data control as a screen declares it.
struct DefCampo
{
    QString campo;  ///< dataset field
    QString rotulo; ///< label (the caption of a check box or radio group)
    TipoCampo tipo = TipoCampo::Texto;
    QString mascara;             ///< input mask of a Texto field (Qt syntax, e.g. "99/9999;_")
    QStringList itens;           ///< Lista and Opcoes: the choices shown
    QStringList valores;         ///< what each choice stores when it is not its text; Marca: {checked, not}
    int largura = 0;             ///< characters shown (0: from the kind and the field)
    bool somenteLeitura = false; ///< shown, never typed (disabled in every state)
    QString dica;                ///< hint
    QString nomeObjeto;          ///< the control's object name (default "Edt" + field)
};

/// A control bound to one field of a dataset: shows the current row's value and, on request,
/// writes what the user typed back into the record being edited.
///
/// It holds no copy of the data; `texto()` is what the control shows (for drop-downs, radio
/// groups and check boxes, the value they store). Conversion problems are raised as DataSetError
/// with the message the user reads.
class ControleCampo
{
public:
    ControleCampo(DefCampo def, QWidget *pai);
    ~ControleCampo();
    ControleCampo(const ControleCampo &) = delete;
    ControleCampo &operator=(const ControleCampo &) = delete;

    const DefCampo &def() const { return m_def; }
    QWidget *widget() const { return m_widget; }

    /// The value as shown (the stored value for choices; "" for an empty mask).
    QString texto() const;
    /// Shows a value given in its stored form (a decimal with a point, a date dd/mm/yyyy).
    void definirTexto(const QString &valor);
    void limpar() { definirTexto({}); }
    /// Shows the field of `r` (empty when `r` is invalid or lacks the field).
    void mostrar(const RowView &r);
    /// Writes the shown value into the record being edited of `ds`.
    void gravar(DataSet &ds) const;
    /// Replaces the choices of a Lista or Opcoes field.
    void definirItens(const QStringList &itens, const QStringList &valores = {});
    /// Limits typing to the field's width.
    void ajustar(const DataSet &ds);
    /// Calls `f` whenever the user changes the value (typing, choosing, ticking).
    void aoMudar(std::function<void()> f);

    Verificacoes::Preenchimento preenchimento() const;

private:
    QString armazenado(int indice) const;
    void criarOpcoes();

    DefCampo m_def;
    QWidget *m_widget = nullptr;
    QButtonGroup *m_grupo = nullptr;
    qsizetype m_itensDeclarados = 0;
};

/// The data controls of a screen, found by field name without regard to case.
class CamposDados
{
public:
    ControleCampo &adicionar(DefCampo def, QWidget *pai);
    ControleCampo *campo(const QString &nome) const;
    const std::vector<std::unique_ptr<ControleCampo>> &todos() const { return m_campos; }

    void mostrar(const RowView &r);
    void limpar();
    void ajustar(const DataSet &ds);
    /// Writes every typed control into the record being edited; on a conversion problem raises
    /// DataSetError and sets `falhou` to that control.
    void gravar(DataSet &ds, ControleCampo **falhou = nullptr) const;

private:
    std::vector<std::unique_ptr<ControleCampo>> m_campos;
};
