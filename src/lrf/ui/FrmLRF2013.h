#pragma once

#include "lrf/ConsultasLrf.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
class Mensageiro;
class TDM;

/// The LRF citizen export window: the two-month period, the entities, the files to produce and
/// the output folder; "Iniciar Geração" runs the export (GeradorLrf) and logs each file.
///
/// It lays the controls out and wires them; the queries and the writing belong to the engine.
/// The period and the folder are remembered in TCEMTPARAM.INI (section TCEMT) when the window
/// closes.
class TFrmLRF2013 : public QWidget
{
    Q_OBJECT

public:
    /// `arquivoIni`: native path of TCEMTPARAM.INI.
    TFrmLRF2013(TDM &dm, Mensageiro &mensageiro, QString arquivoIni, QWidget *pai = nullptr);
    ~TFrmLRF2013() override;

    /// Fills the window: the year, the entity list and the remembered choices.
    void FormShow();
    void BtnConfirmaClick();
    void CheckTodosClick();
    void SBClick();
    void BtnFecharClick();
    /// Writes CAMINHOLRF and BIMESTRELRF.
    void GravaINI();

    /// The folder dialog; returns the chosen folder or an empty text. Tests replace it.
    std::function<QString(QWidget *dono, const QString &titulo)> escolherPasta;

    QString AnoATU;
    QString Formato;

    QCheckBox *caixaArquivo(Lrf::Arquivo a) const { return m_caixas.value(int(a)); }

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    QList<int> entidadesMarcadas() const;

    TDM &m_dm;
    Mensageiro &m_msg;
    QString m_arquivoIni;
    bool m_mostrada = false;
    bool m_rodando = false;

    QComboBox *m_cbBimestre = nullptr;
    QListWidget *m_lista = nullptr;
    QCheckBox *m_checkTodos = nullptr;
    QHash<int, QCheckBox *> m_caixas;
    QLineEdit *m_edDiretorio = nullptr;
    QToolButton *m_sb = nullptr;
    QProgressBar *m_prBar = nullptr;
    QProgressBar *m_pbar2 = nullptr;
    QPlainTextEdit *m_memo1 = nullptr;
    QPlainTextEdit *m_memo2 = nullptr;
    QPushButton *m_btnConfirma = nullptr;
    QPushButton *m_btnFechar = nullptr;
};
