#pragma once

#include "platform/DataSet.h"
#include "shell/ui/ModeloDataSet.h"

#include <QDialog>

class GradeDados;
class QPushButton;

/// A modal list to choose one row from (an entity, a law, a code of a court table): a heading,
/// a grid, "Confirmar" (accept) and "Cancelar"; a double click on a row confirms.
///
/// The caller fills `dados()`, shows the window with exec() and, on acceptance, reads the
/// current row. The window owns its rows and does not query anything itself.
class JanelaConsulta : public QDialog
{
    Q_OBJECT

public:
    JanelaConsulta(const QString &titulo, QList<ColunaGrade> colunas, QWidget *pai = nullptr);
    ~JanelaConsulta() override;

    DataSet &dados() { return m_dados; }
    /// Shows the rows now in `dados()` (call after filling it).
    void atualizar();
    /// The current row's value of `campo` as text (empty when there is no row).
    QString valor(const QString &campo) const;
    GradeDados *grade() const { return m_grade; }
    QPushButton *botaoConfirmar() const { return m_confirmar; }
    QPushButton *botaoCancelar() const { return m_cancelar; }

private:
    DataSet m_dados;
    ModeloDataSet *m_modelo = nullptr;
    GradeDados *m_grade = nullptr;
    QPushButton *m_confirmar = nullptr;
    QPushButton *m_cancelar = nullptr;
};
