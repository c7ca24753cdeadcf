#pragma once

#include <QString>
#include <QTemporaryDir>

/// A throw-away installation for tests: a program folder with ZUNA.INI and, when asked, the
/// year's folder with a real embedded Firebird database built from the project's schema.
class InstalacaoTeste
{
public:
    /// Creates the folders and ZUNA.INI (local installation, year `ano`) and points the
    /// program's folder at them.
    explicit InstalacaoTeste(const QString &ano = QStringLiteral("2013"));
    ~InstalacaoTeste();

    bool valida() const { return m_dir.isValid(); }
    QString raiz() const { return m_dir.path(); }
    QString pastaPrograma() const;
    /// Native folder of the year (…/zuna_8/CIDADES/TESTE/ARQ<ano>/).
    QString pastaAno() const;
    /// Native path of the year's database file.
    QString arquivoBanco() const;

    /// Creates the database with the schema and base data; returns an empty text or the error.
    QString criarBanco();

    /// Rewrites ZUNA.INI with these extra lines in section [ZUNA] (CRLF separated).
    void escreverZunaIni(const QByteArray &extra = {});

private:
    QTemporaryDir m_dir;
    QString m_ano;
};
