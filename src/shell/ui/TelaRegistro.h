#pragma once

#include "shell/FonteRegistros.h"
#include "shell/Mensagens.h"
#include "shell/Verificacoes.h"
#include "shell/ui/CamposDados.h"
#include "shell/ui/ContextoTelas.h"
#include "shell/ui/ModeloDataSet.h"
#include "shell/ui/Telas.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class GradeDados;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class TDM;
class TelaRegistro;

/// A step a screen adds to the common behaviour.
using AcaoTela = std::function<void(TelaRegistro &)>;
/// A rule of the checks before saving: true when it passes.
using RegraTela = std::function<bool(TelaRegistro &)>;

/// The messages and captions of a family of record screens. The defaults are those of the
/// manual-entry screens; the annex entry screens and the settings screens change some.
struct TextosTela
{
    QString fechar = QStringLiteral("Fecha&r");
    QString cancelar = QStringLiteral("Cancela&r");
    Mensagem alterarVazio =
        Telas::caixa(QStringLiteral("Informação"), QStringLiteral("Não existem registros para alterar!!!"),
                     Mensagem::Icone::Informacao);
    Mensagem excluirVazio =
        Telas::caixa(QStringLiteral("Informação"), QStringLiteral("Não existem registros para excluir!!!"),
                     Mensagem::Icone::Informacao);
    Mensagem perguntaExcluir =
        Telas::caixa(QStringLiteral("Atenção"), QStringLiteral("Deseja realmente Excluir o Registro?"),
                     Mensagem::Icone::Atencao, Mensagem::Sim | Mensagem::Nao, Mensagem::Nao);
    Mensagem erroGravar = Telas::caixa(QStringLiteral("Erro"), QStringLiteral("Erro ao Gravar o Regitro!!!"),
                                       Mensagem::Icone::Erro);
    Mensagem gravou =
        Telas::caixa(QStringLiteral("Informação"), QStringLiteral("Registro Gravado com Sucesso!!!"),
                     Mensagem::Icone::Informacao); ///< empty text: no message
    Mensagem erroExcluir = Telas::caixa(
        QStringLiteral("Erro"), QStringLiteral("Erro ao Excluir o Regitro!!!"), Mensagem::Icone::Erro);
    Mensagem excluiu =
        Telas::caixa(QStringLiteral("Informação"), QStringLiteral("Registro Excluído com Sucesso!!!"),
                     Mensagem::Icone::Informacao); ///< empty text: no message
};

class DefinicaoTela;

/// One field being declared; each call adds to it and returns it for the next.
class DeclaracaoCampo
{
public:
    /// Input mask of a text field (Qt syntax: "99/9999;_").
    DeclaracaoCampo &mascara(const QString &mascara);
    /// Fixed choices of a Lista or Opcoes field; `valores` what each stores when not its text.
    DeclaracaoCampo &itens(const QStringList &itens, const QStringList &valores = {});
    /// Width in characters.
    DeclaracaoCampo &largura(int caracteres);
    /// Shown, never typed (a code the database or the screen gives).
    DeclaracaoCampo &somenteLeitura();
    DeclaracaoCampo &dica(const QString &texto);
    /// Object name of the control (default "Edt" + field).
    DeclaracaoCampo &nome(const QString &nomeObjeto);
    /// A lookup button beside the field (enabled while editing) that runs `acao`.
    DeclaracaoCampo &consulta(AcaoTela acao, const QString &nomeBotao = {});
    /// Runs `acao` when the field is left while editing (in the order declared).
    DeclaracaoCampo &aoSair(AcaoTela acao);
    /// Runs `acao` when the user changes the value.
    DeclaracaoCampo &aoMudar(AcaoTela acao);
    /// Starts a new line of fields with this one.
    DeclaracaoCampo &novaLinha();
    /// Places the field on the page of that title (the screen then shows pages).
    DeclaracaoCampo &pagina(const QString &titulo);

private:
    friend class DefinicaoTela;
    DeclaracaoCampo(DefinicaoTela &d, qsizetype i) : m_def(d), m_i(i) {}
    DefinicaoTela &m_def;
    qsizetype m_i;
};

/// A record screen as a declaration: the dataset and heading, the fields in screen order with
/// their kind and choices, the checks of "Confirmar" in order, the grid's columns, and the few
/// steps a screen adds to the common behaviour. TelaRegistro builds and runs it.
class DefinicaoTela
{
public:
    /// A screen over one of TDM::definicoesEdicao() (e.g. "CdsAudiencia").
    DefinicaoTela(const QString &dataset, const QString &titulo);
    /// A screen whose rows come from a source it passes to TelaRegistro::montar (a file).
    explicit DefinicaoTela(const QString &titulo);

    DeclaracaoCampo campo(const QString &nome, const QString &rotulo, TipoCampo tipo = TipoCampo::Texto);
    /// The entity field: an integer with the lookup button "locempresa" (TFrmLocEmpresa) and,
    /// when left with a code that TABEMPRESA does not have, the same lookup.
    DeclaracaoCampo entidade(const QString &nome = QStringLiteral("EMPRESA"),
                             const QString &rotulo = QStringLiteral("Entidade"));

    /// A required field, checked in the order of the calls: `mensagem` (warning) when it is not
    /// filled, and only when `quando` holds (if given).
    DefinicaoTela &obrigatorio(const QString &campo, const QString &mensagem, RegraTela quando = {});
    /// A rule among the checks: when `regra` fails, `mensagem` is shown (if not empty) with
    /// `icone`, `campo` takes the focus and nothing is saved.
    DefinicaoTela &regra(RegraTela regra, const QString &campo = {}, const QString &mensagem = {},
                         Mensagem::Icone icone = Mensagem::Icone::Erro);
    /// A grid column (without any, the grid shows the declared fields).
    DefinicaoTela &coluna(const QString &campo, const QString &titulo, int largura = 0,
                          bool editavel = false);
    DefinicaoTela &coluna(ColunaGrade coluna);
    /// A further button of the top bar ("Importar", "Limpar XML").
    DefinicaoTela &botao(const QString &texto, AcaoTela acao, const QString &nomeObjeto = {});

    // Steps added to the common behaviour.
    AcaoTela aoMostrar;      ///< after the rows are read on showing
    AcaoTela aoIncluir;      ///< after the new row is started (defaults)
    AcaoTela aoAlterar;      ///< after the row is put in edit
    AcaoTela aoCancelar;     ///< after an edit is cancelled
    AcaoTela aposGravar;     ///< after a successful save, before browsing again
    RegraTela antesDeGravar; ///< after the checks, before the row is stored (numbering): false stops

    // Buttons and behaviour.
    bool incluir = true;                               ///< "Incluir" button
    bool alterar = true;                               ///< "Alterar" button
    bool excluir = true;                               ///< "Excluir" button
    QString nomeAlterar = QStringLiteral("RzBitBtn4"); ///< "BTNALTERA" on some screens
    bool alterarNoDuploClique = true;                  ///< a double click in the grid presses "Alterar"
    bool edicaoNaGrade = false; ///< rows are typed in the grid's editable columns (no data controls)
    bool gradeAcima = false;    ///< the grid above the fields
    int limiteErros = -1;       ///< failed statements before a save is abandoned (-1: none)
    QString primeiroCampo;      ///< field focused by Incluir and Alterar (default: the first typed one)
    TextosTela textos;

private:
    friend class DeclaracaoCampo;
    friend class TelaRegistro;

    struct Campo
    {
        DefCampo def;
        AcaoTela consulta;
        QString nomeConsulta;
        QList<AcaoTela> aoSair;
        AcaoTela aoMudar;
        bool novaLinha = false;
        bool entidade = false;
        QString pagina;
    };
    struct Verificacao
    {
        QString campo;
        QString mensagem;
        RegraTela quando;
        RegraTela regra;
        Mensagem::Icone icone = Mensagem::Icone::Atencao;
    };
    struct Botao
    {
        QString texto;
        AcaoTela acao;
        QString nome;
    };

    QString m_dataset;
    QString m_titulo;
    QList<Campo> m_campos;
    QList<Verificacao> m_verificacoes;
    QList<ColunaGrade> m_colunas;
    QList<Botao> m_botoes;
};

/// The record screen: browses and edits the rows of one source (a table, or a data-packet
/// file) with "Incluir", "Alterar", "Excluir", "Confirmar" and "Fechar"/"Cancelar", in the
/// browsing and editing states of Desabilita and Abilita.
///
/// A screen is a subclass whose constructor declares itself (DefinicaoTela) and calls montar().
/// The common behaviour: the required-field checks in order with their messages; the save
/// through the source inside one transaction; database errors shown through Tratar_Erro; a
/// failed save rolled back with nothing left pending (the row goes back to being typed, as
/// before "Confirmar"); cancelling discards pending changes and reads the rows again, so the
/// grid never shows a row the database does not hold; Enter and Down move to the next field,
/// Up to the previous; the entity lookup; the grid's colours and sorting by column title.
class TelaRegistro : public QDialog
{
    Q_OBJECT

public:
    enum class Botao { Incluir, Alterar, Excluir, Confirmar, Fechar };

    ~TelaRegistro() override;

    // The handlers, named as the screens have always named them.
    void FormShow();
    void RzBitBtn1Click(); ///< Incluir
    void RzBitBtn4Click(); ///< Alterar
    void BTNALTERAClick() { RzBitBtn4Click(); }
    void RzBitBtn3Click(); ///< Excluir
    void BtnConfirmaClick();
    void BtnFecharClick();
    void locempresaClick(); ///< entity lookup, for the entity field
    void DBEdit4Exit();     ///< entity field left

    /// Esc or the window's close: cancels an edit first, as "Cancelar" does; closes otherwise.
    void reject() override;

    /// Editing state ("Confirmar" enabled).
    bool editando() const;
    /// Editing a new row.
    bool incluindo() const;

    const ContextoTelas &contexto() const { return m_ctx; }
    TDM &dm() const { return m_ctx.dm; }
    Mensageiro &mensageiro() const { return m_ctx.mensageiro; }
    FonteRegistros &fonte() const { return *m_fonte; }
    DataSet &dados() const { return m_fonte->dados(); }
    GradeDados *grade() const { return m_grade; }
    QPushButton *botao(Botao b) const;
    /// The control of a field (nullptr when the screen has none).
    QWidget *controle(const QString &campo) const;
    ControleCampo *campo(const QString &campo) const { return m_campos.campo(campo); }
    /// The fields the screen declares, in screen order.
    QStringList camposDeclarados() const;
    /// The dataset of TDM::definicoesEdicao() the screen edits (empty over another source).
    QString conjunto() const { return m_def.m_dataset; }

    /// The field's value as the screen shows it (the row's value when it has no control).
    QString texto(const QString &campo) const;
    /// Puts a value (in its stored form) into a field: the control shows it and the row being
    /// typed takes it; a browsing row goes into edit first, as after a lookup.
    void definirValor(const QString &campo, const QString &valor);
    void habilitarCampo(const QString &campo, bool habilitado);
    void focar(const QString &campo);
    /// Replaces the choices of a Lista or Opcoes field.
    void definirItens(const QString &campo, const QStringList &itens, const QStringList &valores = {});
    /// Runs `mudanca` (opening another file, a reload) and shows the rows afterwards.
    void recarregarCom(const std::function<bool()> &mudanca);
    /// Reads the rows again; false after showing the error.
    bool recarregar();
    /// Shows a warning (title "Atenção") and returns false, for rules.
    bool aviso(const QString &texto, Mensagem::Icone icone = Mensagem::Icone::Atencao);
    /// The court reference folder, asked once per showing.
    QString pastaTribunal();

protected:
    TelaRegistro(const ContextoTelas &ctx, QWidget *pai = nullptr);
    /// Builds the window over the dataset the definition names.
    void montar(DefinicaoTela def);
    /// Builds the window over `fonte`.
    void montar(DefinicaoTela def, std::unique_ptr<FonteRegistros> fonte);
    /// The layout the fields go into, for screens that add controls of their own.
    QVBoxLayout *areaCampos() const { return m_areaCampos; }

    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void construir();
    void estadoNavegacao();
    void estadoEdicao();
    void mostrarRegistro();
    void focarPrimeiro();
    void campoSaiu(const QString &campo);
    void mostrarErros(const ResultadoGravacao &r);
    void voltarNavegacao();
    void fecharJanela();
    bool verificar();
    QString campoEntidade() const;

    ContextoTelas m_ctx;
    DefinicaoTela m_def{QString()};
    std::unique_ptr<FonteRegistros> m_fonte;
    CamposDados m_campos;
    ModeloDataSet *m_modelo = nullptr;
    GradeDados *m_grade = nullptr;
    QVBoxLayout *m_areaCampos = nullptr;
    QPushButton *m_incluir = nullptr;
    QPushButton *m_alterar = nullptr;
    QPushButton *m_excluir = nullptr;
    QPushButton *m_confirmar = nullptr;
    QPushButton *m_fechar = nullptr;
    int m_ouvinte = 0;
    bool m_transicao = false; // changing state: fields left meanwhile are not checked
    bool m_saindo = false;    // an exit step is running
    bool m_carregando = false;
    bool m_pastaLida = false;
    QString m_pasta;
};
