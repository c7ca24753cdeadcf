#pragma once

#include "platform/DataSet.h"
#include "shell/ui/ContextoTelas.h"

#include <QDialog>
#include <QMap>

class GradeDados;
class ModeloDataSet;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

/// "17.01 - Percentual Atualizado": for one entity and one four-month period, the plan's actions
/// with their value and goal for the year, and the percentages of the financial and physical goal
/// reached. The rows are kept in PPAExecucao.XML of the data folder, one file for every entity
/// and period, which the PPA_EXECUCAO file of the generation run reads.
///
/// Not a record screen: after opening, the entity and the period are chosen (selection); the
/// period's rows are computed from the plan the first time and read from the file afterwards;
/// "Alterar" edits the current row and "Confirmar" writes the whole file, every entity and
/// period included, whatever the grid shows.
class TFrmPPAExecucao : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmPPAExecucao(const ContextoTelas &ctx, QWidget *pai = nullptr);
    ~TFrmPPAExecucao() override;

    /// Native path of the file (PPAExecucao.XML in the folder of path code "D").
    static QString arquivo();
    /// Creates the file, empty, when it does not exist.
    bool CriaXML();

    void FormShow();
    void ComboPERIChange();
    void EntidadeExit();
    void locempresaClick();
    void BtnAlteraClick();
    void BtnConfirmaClick();
    void BtnFecharClick();
    void FazBloqueio();

    bool editando() const;
    QLineEdit *entidade() const { return m_entidade; }
    QComboBox *periodo() const { return m_periodo; }
    QCheckBox *refazer() const { return m_refazer; }
    QPushButton *botaoAlterar() const { return m_alterar; }
    QPushButton *botaoConfirmar() const { return m_confirmar; }
    QPushButton *botaoFechar() const { return m_fechar; }
    GradeDados *grade() const { return m_grade; }
    /// The edit control of a field of the file ("PPAEX_PercMetaFinanceira", ...).
    QLineEdit *campo(const QString &nome) const { return m_campos.value(nome); }
    /// The rows of the file; the grid shows those of the chosen entity and period.
    DataSet &CdsPPAExec() { return m_dados; }

protected:
    void showEvent(QShowEvent *e) override;
    void reject() override;

private:
    static QList<FieldDef> campos();
    bool carregar();
    bool calcular(const QString &mes, const QString &ano);
    void filtrar();
    void mostrarLinha();
    void estado(bool edicao);

    ContextoTelas m_ctx;
    DataSet m_dados;
    ModeloDataSet *m_modelo = nullptr;
    GradeDados *m_grade = nullptr;
    QLineEdit *m_entidade = nullptr;
    QToolButton *m_locempresa = nullptr;
    QComboBox *m_periodo = nullptr;
    QCheckBox *m_refazer = nullptr;
    QPushButton *m_alterar = nullptr;
    QPushButton *m_confirmar = nullptr;
    QPushButton *m_fechar = nullptr;
    QMap<QString, QLineEdit *> m_campos;
    QString m_filtroEmpresa;
    QString m_filtroMes;
    bool m_mostrado = false;
};
