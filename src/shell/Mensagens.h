#pragma once

#include <QString>
#include <QStringList>

/// A message box as the engine asks for it: title, icon, text and buttons.
///
/// Engine code never shows a widget; it hands a `Mensagem` to a `Mensageiro`. The GUI shows it
/// as a QMessageBox, the command line prints it, and tests answer it. Line breaks in texts are
/// single carriage returns, as the product writes them; `textoExibicao()` turns them into
/// newlines for display.
struct Mensagem
{
    enum class Icone { Nenhum, Informacao, Atencao, Erro, Pergunta };
    enum Botao : int {
        Ok = 0x1,
        Cancelar = 0x2,
        Sim = 0x4,
        Nao = 0x8,
        Abortar = 0x10,
        Repetir = 0x20,
        Ignorar = 0x40,
    };

    QString titulo;
    QString texto;
    Icone icone = Icone::Informacao;
    int botoes = Ok;      ///< OR of `Botao`
    int padrao = 0;       ///< default button, or 0 for the first
    QStringList legendas; ///< own button captions, in button order (optional)

    /// The text with each carriage return turned into a newline.
    QString textoExibicao() const;
};

/// Shows message boxes and returns the button chosen.
class Mensageiro
{
public:
    virtual ~Mensageiro() = default;
    /// Shows the message and returns the `Mensagem::Botao` chosen.
    virtual int mostrar(const Mensagem &m) = 0;

    // Conveniences with the product's usual titles.
    void informacao(const QString &texto, const QString &titulo = QStringLiteral("Informação"));
    void atencao(const QString &texto, const QString &titulo = QStringLiteral("Atenção"));
    void erro(const QString &texto, const QString &titulo = QStringLiteral("Erro"));
    bool confirmar(const QString &texto, const QString &titulo = QStringLiteral("Confirmação"));
};

/// Prints messages to a stream and answers with the default button (command line).
class MensageiroTexto : public Mensageiro
{
public:
    explicit MensageiroTexto(FILE *saida = stderr) : m_saida(saida) {}
    int mostrar(const Mensagem &m) override;

private:
    FILE *m_saida;
};

/// Records every message and answers from a queue (tests).
class MensageiroGravado : public Mensageiro
{
public:
    int mostrar(const Mensagem &m) override;
    QList<Mensagem> mostradas;
    QList<int> respostas; ///< answers given in order; when empty, the default button
};
