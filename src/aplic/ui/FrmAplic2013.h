#pragma once

#include "aplic/Aplic2013.h"
#include "aplic/Execucao.h"

#include <QElapsedTimer>
#include <QWidget>

#include <array>
#include <functional>

class ListaRotulos;
class ModeloArquivos;
class GradeDados;
class ModeloDataSet;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QTreeView;
class TDM;

/// The generation window: where the user chooses the entity, the output folder, the groups,
/// the month or the tempestive date and the file types, starts a run and reads its log.
///
/// The window lays out the controls, keeps them to the group and selection rules, remembers the
/// choices in TCEMTPARAM.INI and shows what the run reports (file list, progress, counters,
/// statements, log). The run itself, its checks and its messages are `ExecucaoGeracao`'s; the
/// rules are `RegrasAplic2013`'s. A run happens inside the click on "Iniciar Geração": the
/// window repaints and takes clicks between rows, so "Cancelar" can stop it, while a second run
/// and closing the window are held off until the run has ended.
///
/// Controls carry the object names the product gives them (`Cbent`, `EdtLocal`, `Box`, `CbMes`,
/// `EdDtTemp`, `BtnConfirma`, `BtnFechar`, `CheckXML`, `lstArqs`, `GridLog`, ...).
class TFrmAplic2013 : public QWidget, public OuvinteGeracao
{
    Q_OBJECT
public:
    TFrmAplic2013(TDM &dm, Mensageiro &mensageiro, QWidget *pai = nullptr);
    ~TFrmAplic2013() override;

    // ---- what the user does
    /// Prepares the window: entities, settings, group and selection rules (once, when shown).
    void FormShow();
    /// Keeps the controls to the group rules after a group is ticked or unticked.
    void BoxChange();
    /// Ticks or unticks every selectable label as "Marcar/Desmarcar Todos." says.
    void CheckBoxXMLClick();
    /// The folder chooser of the output folder.
    void SbClick();
    /// The tender selection window, which may give the tempestive date.
    void BtnLicitacaoClick();
    /// The run.
    void BtnConfirmaClick();
    /// Cancels a run, or closes the window.
    void BtnFecharClick();
    /// Writes the remembered choices; false (after telling the user) when the file cannot be.
    bool GravaINI();

    /// The choices the controls hold now.
    EscolhasGeracao escolhas() const;
    /// A run is under way (from the click on "Iniciar Geração" until it has ended).
    bool emExecucao() const { return m_rodando; }

    Aplic2013 &frame() { return m_frame; }
    ModeloArquivos *modeloArquivos() const { return m_modeloArquivos; }
    /// The log grid's model, made afresh when a run ends (null while a run is under way).
    ModeloDataSet *modeloLog() const { return m_modeloLog; }
    GradeDados *gridLog() const { return m_gridLog; }
    QTabWidget *paginas() const { return m_paginas; }
    QWidget *tabErros() const { return m_tabErros; }
    QWidget *tabGeracao() const { return m_tabGeracao; }
    QWidget *tabSql() const { return m_tabSql; }
    /// True when the page is among the visible tabs.
    bool abaVisivel(QWidget *pagina) const;

    // ---- what the window asks of the program around it (tests replace them)
    /// The folder chooser: returns the chosen folder, empty when cancelled.
    std::function<QString(QWidget *pai, const QString &atual)> escolherPasta;
    /// The court reference folder; by default the main window's lookup, which warns when none.
    std::function<QString()> pastaAplic;
    /// Opens the justification screen of documents not sent (`TFrmJustificaDoc` of the
    /// manual-entry screens, handed over by the main window) for the output root `pathXML` and
    /// the group of index `tipo`; returns when it closes. Unset: no screen opens and the run
    /// reads the file as it stands.
    std::function<void(QWidget *pai, const QString &pathXML, int tipo)> abrirJustificativaDoc;

    // ---- OuvinteGeracao
    void execucaoIniciada() override;
    void execucaoTerminada() override;
    void linhaAdicionada(int indice) override;
    void linhaAlterada(int indice) override;
    void progresso(Barra barra, int posicao, int total) override;
    void contadores(const QString &erros, const QString &ignorados) override;
    void movimento(const QString &texto) override;
    void arquivoAtual(const QString &grupo, const QString &arquivo) override;
    void sqlExecutado(const QString &texto) override;
    void processarEventos() override;
    void abrirJustificativa(const QString &pathXML, int tipo) override;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    QWidget *montarGeracao();
    QWidget *montarEscolha();
    QWidget *montarLog();
    QWidget *montarSql();
    void preencherEntidades();
    void lerParametros();
    void mostrarAba(QWidget *pagina, bool visivel);
    void aplicarProgresso();
    void imprimirLog();
    void ligarLog();
    void celulaLogAtual(const QModelIndex &indice);
    QString pastaDoTribunal();

    TDM &m_dm;
    Mensageiro &m_msg;
    Aplic2013 m_frame;
    bool m_preparada = false;
    bool m_rodando = false;
    bool m_cursorEspera = false;
    bool m_fecharAoTerminar = false;
    QElapsedTimer m_ultimosEventos;
    struct EstadoBarra
    {
        int posicao = 0;
        int total = 0;
    };
    std::array<EstadoBarra, 3> m_barras{};

    QTabWidget *m_paginas = nullptr;
    QWidget *m_tabGeracao = nullptr;
    QWidget *m_tabEscolha = nullptr;
    QWidget *m_tabErros = nullptr;
    QWidget *m_tabSql = nullptr;

    QComboBox *m_cbent = nullptr;
    QLineEdit *m_edtLocal = nullptr;
    QToolButton *m_sb = nullptr;
    QSpinBox *m_edtNum = nullptr;
    QGroupBox *m_box = nullptr;
    std::array<QCheckBox *, 4> m_grupos{};
    QLabel *m_label1 = nullptr;
    QComboBox *m_cbMes = nullptr;
    QLineEdit *m_edDtTemp = nullptr;
    QPushButton *m_btnLicitacao = nullptr;
    QCheckBox *m_ckReg = nullptr;
    std::array<QProgressBar *, 3> m_p{};
    QLabel *m_lblGrupo = nullptr;
    QLabel *m_lblArquivo = nullptr;
    QLabel *m_lblErros = nullptr;
    QLabel *m_lblIgnorados = nullptr;
    QLabel *m_lblMovimento = nullptr; ///< the ledger's accounts left out ("Conta Ignorada ...")
    QTreeView *m_lstArqs = nullptr;
    ModeloArquivos *m_modeloArquivos = nullptr;
    QPushButton *m_btnConfirma = nullptr;
    QPushButton *m_btnFechar = nullptr;
    ListaRotulos *m_checkXml = nullptr;
    QCheckBox *m_checkBoxXml = nullptr;
    GradeDados *m_gridLog = nullptr;
    ModeloDataSet *m_modeloLog = nullptr;
    QPlainTextEdit *m_memoLog = nullptr;
    QPushButton *m_btnImprimir = nullptr;
    QPlainTextEdit *m_memo1 = nullptr;
};
