#pragma once

#include "shell/ui/JanelaConsulta.h"
#include "shell/ui/TelaRegistro.h"

#include <QVariantList>

class QComboBox;
class QLineEdit;

/// Registrations of tax active debt (TCEMT_INSCDIVTRIB).
class TFrmInscDivTrib : public TelaRegistro
{
    Q_OBJECT
public:
    explicit TFrmInscDivTrib(const ContextoTelas &ctx, QWidget *pai = nullptr);
};

/// Registrations of non-tax active debt (TCEMT_INSCDIVNTRIB).
class TFrmInscDivNTrib : public TelaRegistro
{
    Q_OBJECT
public:
    explicit TFrmInscDivNTrib(const ContextoTelas &ctx, QWidget *pai = nullptr);
};

/// Write-offs of tax active debt (TCEMT_BXDIVTRIB).
class TFrmBxDivTrib : public TelaRegistro
{
    Q_OBJECT
public:
    explicit TFrmBxDivTrib(const ContextoTelas &ctx, QWidget *pai = nullptr);
};

/// Write-offs of non-tax active debt (TCEMT_BXDIVNTRIB).
class TFrmBxDivNTrib : public TelaRegistro
{
    Q_OBJECT
public:
    explicit TFrmBxDivNTrib(const ContextoTelas &ctx, QWidget *pai = nullptr);
};

/// The public debts (TCEMT_DIVIDAPUBLICA): which fields apply follows the debt type.
class TFrmDividaPublica : public TelaRegistro
{
    Q_OBJECT
public:
    explicit TFrmDividaPublica(const ContextoTelas &ctx, QWidget *pai = nullptr);
    /// Enables, disables and clears the fields that depend on the debt type (two digits).
    void aplicarTipo(const QString &tipo);
};

/// The balances of the public debts at reference dates (TCEMT_DIVIDASALDO).
class TFrmDividaSaldo : public TelaRegistro
{
    Q_OBJECT
public:
    explicit TFrmDividaSaldo(const ContextoTelas &ctx, QWidget *pai = nullptr);

private:
    bool m_alteracao = false;
    QString m_dividaAntes;
    QString m_dataAntes;
};

/// A lookup list with a search: a text, the column to search chosen in `Ckemp`, and the button
/// `Pes` (Enter in the text does the same). Typed text reaches the query only as a bound value.
class JanelaPesquisa : public JanelaConsulta
{
    Q_OBJECT
public:
    struct Filtro
    {
        QString rotulo;
        QString sql;          ///< the whole query with one "?" for the text
        bool contem = true;   ///< LIKE '%text%' (false: the text as it is)
        bool inteiro = false; ///< the text is a number (only digits can be typed)
    };
    JanelaPesquisa(TDM &dm, const QString &titulo, QList<ColunaGrade> colunas, const QString &todos,
                   QList<Filtro> filtros, bool maiusculas, QWidget *pai = nullptr);

    QLineEdit *texto() const { return m_texto; }
    QComboBox *escolha() const { return m_escolha; }
    /// Runs the search of the text typed (an empty text: `vazioMostraTodos` or nothing).
    void Pesquisar();
    bool vazioMostraTodos = false;

protected:
    bool carregar(const QString &sql, const QVariantList &valores);

private:
    TDM &m_dm;
    QString m_todos;
    QList<Filtro> m_filtros;
    QLineEdit *m_texto = nullptr;
    QComboBox *m_escolha = nullptr;
};

/// "Pesquisa Código da Receita": the valid revenue codes.
class TFrmLocReceita : public JanelaPesquisa
{
    Q_OBJECT
public:
    explicit TFrmLocReceita(TDM &dm, QWidget *pai = nullptr);
    /// The valid revenue codes: revenues of analytic accounts of the court's chart.
    static QString consultaValidas();
};

/// "Pesquisa Credor/Fornecedor".
class TFrmLocDesfor : public JanelaPesquisa
{
    Q_OBJECT
public:
    explicit TFrmLocDesfor(TDM &dm, QWidget *pai = nullptr);
};

/// "Pesquisa Contratos".
class TFrmLocContrato : public JanelaPesquisa
{
    Q_OBJECT
public:
    explicit TFrmLocContrato(TDM &dm, QWidget *pai = nullptr);
};

/// "Pesquisa Dívida Ativa não Tributária": the non-tax registrations, newest first.
class TFrmLocDivAtNTrib : public JanelaConsulta
{
    Q_OBJECT
public:
    explicit TFrmLocDivAtNTrib(TDM &dm, QWidget *pai = nullptr);
};

/// "Pesquisa Dívida Pública": the public debts by code.
class TFrmLocDivida : public JanelaConsulta
{
    Q_OBJECT
public:
    explicit TFrmLocDivida(TDM &dm, QWidget *pai = nullptr);
};
