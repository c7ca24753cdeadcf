#pragma once

#include "viewer/ui/Visualizador.h"

#include <QDialog>

class ModeloDataSet;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;
class QToolButton;
class QAction;

/// The generated-file viewer window ("Visualizar XML"): a folder, its XML files, the chosen file
/// in an editable grid sorted by a click on a column title, "Somar Coluna" on the grid's pop-up
/// menu, "Salvar" and three status panels. It lays the controls out and wires them to a
/// `Visualizador`, which holds the state and does the work.
class TFrmVisualiza : public QDialog
{
    Q_OBJECT
public:
    /// `arquivoParametros` is the native path of TCEMTPARAM.INI (the remembered folder).
    TFrmVisualiza(Mensageiro &mensageiro, const QString &arquivoParametros, QWidget *pai = nullptr);
    ~TFrmVisualiza() override;

    Visualizador &visualizador() { return m_vis; }

    QLineEdit *edtLocal() const { return m_edtLocal; }
    QToolButton *sb() const { return m_sb; }
    QListWidget *Lista() const { return m_lista; }
    QTableView *DBGrid1() const { return m_grid; }
    QPushButton *BtnConfirma() const { return m_salvar; }
    QAction *SomarColuna1() const { return m_somar; }
    QLabel *painel(int indice) const;

    /// The folder chooser; tests replace it. Returns the chosen folder or an empty text.
    std::function<QString(const QString &inicial)> escolherPasta;

    // The window's handlers, public so that they can be driven like the user does.
    void FormShow();
    void EdtLocalExit();
    void SbClick();
    void ListaClick(int linha);
    void DBGrid1TitleClick(int coluna);
    void SomarColuna1Click();
    void BtnConfirmaClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void montar();
    void atualizarLista();
    void atualizarEstado();
    void linhaAtualMudou();
    void mostrarColunas();
    void acrescentarLinha();
    void excluirLinha();

    Visualizador m_vis;
    Mensageiro &m_msg;
    ModeloDataSet *m_modelo = nullptr;
    QLineEdit *m_edtLocal = nullptr;
    QToolButton *m_sb = nullptr;
    QListWidget *m_lista = nullptr;
    QTableView *m_grid = nullptr;
    QPushButton *m_salvar = nullptr;
    QAction *m_somar = nullptr;
    QLabel *m_paineis[3] = {};
    bool m_mostrado = false;
};
