#pragma once

#include <QHash>
#include <QMainWindow>

#include <functional>

class QLabel;
class QMdiArea;
class QPushButton;
class QTimer;
class QToolBox;
class TDM;
class Mensageiro;

/// The main window: a frame for one working screen at a time, with the side bar of buttons
/// and the status bar (court, year, clock, date, version, entity).
///
/// Screens live in other libraries; the application registers a factory per button with
/// `registrarTela`. A button without a factory stays disabled.
class TFrmPrincipalMT8 : public QMainWindow
{
    Q_OBJECT

public:
    enum class Botao {
        GeraXml,
        VisualizarXml,
        LanctoManual,
        SitePug,
        LrfCid,
        AnexosTce,
        Entidade,
        FonteDespesa,
        FonteReceita,
        FonteRestos,
        TipoOrgao,
        Gerais,
        Sair,
    };
    /// Creates a screen: an MDI child (a plain widget) or a modal dialog (a QDialog).
    using Fabrica = std::function<QWidget *(QWidget *pai)>;

    TFrmPrincipalMT8(TDM &dm, Mensageiro &mensageiro, QWidget *pai = nullptr);
    ~TFrmPrincipalMT8() override;

    void registrarTela(Botao b, Fabrica fabrica);
    QPushButton *botao(Botao b) const { return m_botoes.value(b); }
    QMdiArea *area() const { return m_area; }

    /// Connects and checks the installation (runs once, when the window is first shown).
    /// Returns false when the program must end.
    bool FormShow();
    /// Runs a button's action.
    void acionar(Botao b);
    /// The court reference folder, or an empty text after warning the user.
    QString VerSeTemProgAplic();

signals:
    /// The program must end (failed start-up, outdated database, "Sair" confirmed).
    void finalizar(int codigo);

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void montarBarraLateral();
    void montarBarraStatus();
    void abrirFilha(Botao b, bool comEspera);
    void abrirModal(Botao b);
    void sair();
    QWidget *filhaAtiva() const;

    TDM &m_dm;
    Mensageiro &m_msg;
    QMdiArea *m_area = nullptr;
    QToolBox *m_barra = nullptr;
    QHash<Botao, QPushButton *> m_botoes;
    QHash<Botao, Fabrica> m_fabricas;
    QLabel *m_rolagem = nullptr;
    QLabel *m_exerc = nullptr;
    QLabel *m_hora = nullptr;
    QLabel *m_data = nullptr;
    QLabel *m_vrs = nullptr;
    QLabel *m_cliente = nullptr;
    QTimer *m_timerRolagem = nullptr;
    QTimer *m_timerRelogio = nullptr;
    QString m_textoRolagem;
    bool m_iniciado = false;
};

inline size_t qHash(TFrmPrincipalMT8::Botao b, size_t seed = 0)
{
    return ::qHash(static_cast<int>(b), seed);
}
