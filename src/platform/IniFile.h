#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

/// A configuration file with Windows INI semantics, as the suite writes them.
///
/// Sections and keys are found without regard to case (ASCII letters), values are trimmed,
/// the text is Windows-1252, and writing keeps every other line of the file (comments,
/// other sections and keys, their order) while it writes CRLF line ends. A key written to a
/// missing section creates the section at the end; a new key goes after the last key of its
/// section. Files are written to a temporary name and renamed into place.
///
/// It does not cache across calls: the suite may change the file while the module runs, so
/// each `IniFile` reads the file when it is constructed.
class IniFile
{
public:
    /// Reads `caminho` (a native path). A missing or unreadable file reads as empty.
    explicit IniFile(QString caminho);

    const QString &caminho() const { return m_caminho; }
    /// True when the file existed and could be read.
    bool lido() const { return m_lido; }

    bool temSecao(const QString &secao) const;
    bool temChave(const QString &secao, const QString &chave) const;

    QString lerTexto(const QString &secao, const QString &chave, const QString &padrao = {}) const;
    /// The value as a decimal integer, or `padrao` when absent or not a number.
    int lerInteiro(const QString &secao, const QString &chave, int padrao) const;
    bool lerLogico(const QString &secao, const QString &chave, bool padrao) const;

    void gravarTexto(const QString &secao, const QString &chave, const QString &valor);
    void gravarInteiro(const QString &secao, const QString &chave, int valor);
    void gravarLogico(const QString &secao, const QString &chave, bool valor);

    /// Writes the file when it changed. Returns false with `erro` set on failure (the old file
    /// is then untouched).
    [[nodiscard]] bool salvar(QString *erro = nullptr);

private:
    struct Linha
    {
        QString texto; ///< the line as read, or as rebuilt after a write
        QString secao; ///< section name for a "[...]" line
        QString chave; ///< key name for a "key=value" line
        QString valor; ///< trimmed value for a key line
    };
    qsizetype acharSecao(const QString &secao) const;
    qsizetype acharChave(const QString &secao, const QString &chave) const;

    QString m_caminho;
    QList<Linha> m_linhas;
    bool m_lido = false;
    bool m_alterado = false;
};

/// Writes `bytes` to `caminho` through a temporary file in the same folder renamed into place.
/// Returns false with `erro` set on failure; the old file, if any, is then left as it was.
[[nodiscard]] bool gravarArquivoAtomico(const QString &caminho, const QByteArray &bytes,
                                        QString *erro = nullptr);
