#pragma once

#include <QString>

#include <stdexcept>

/// Where the suite's files are: the configuration file ZUNA.INI (one copy for the machine or,
/// on a terminal server, one per user) and the folders that a short path code names.
///
/// Paths keep the suite's Windows form ("...\ARQ2013\") in every result, so they can be
/// compared with what the suite writes; `CaminhoNativo` turns one into a native path at the
/// moment a file is opened. Nothing here keeps state: ZUNA.INI is read afresh on every call.
namespace TrataErros {

/// A folder that had to be created and could not be.
class ErroDiretorio : public std::runtime_error
{
public:
    explicit ErroDiretorio(const QString &mensagem);
    QString mensagem() const { return QString::fromUtf8(what()); }
};

/// The value of an environment variable, or an empty text when it is not set.
QString GetEnvVarValue(const QString &nome);

/// The folder (ending with a separator) in which the configuration file `arquivo` is opened.
QString camIniUsuario(const QString &arquivo);

/// The path of a path code ("D", "B", "BA2", "TD", "RTM", ...), or an empty text for a code
/// that no row matches. Throws ErroDiretorio when a folder to be created cannot be, and
/// Funcoes::ErroConversao when a code needs the year as a number and `Ano` is not one.
QString CaminhoDB(const QString &tipo);

/// The Windows-style path as a native one ("\" becomes "/").
QString CaminhoNativo(const QString &caminho);

/// The suite root of a path: the text up to and including the first "ZUNA_8" (any case,
/// written back in capitals), or the whole path when it holds none.
QString RaizSuite(const QString &caminho);

} // namespace TrataErros

/// The module's remembered choices, section TCEMT of TCEMTPARAM.INI in the year's folder.
struct ParametrosTcemt
{
    QString caminho;        ///< CAMINHO: output root of the generated files
    QString caminhoVisual;  ///< CAMINHOVISUAL: folder last shown by the viewer
    int conciliacao = 0;    ///< CONCILIACAO
    int tipoArquivo = 2;    ///< TIPOARQUIVO: 0 Carga Inicial, 1 Orçamento, 2 Mensal, 3 Tempestivos, -1 none
    QString dataTempestivo; ///< DATATEMPESTIVO
    int referencia = -1;    ///< REFERENCIA: index of the last month
    int entidade = 0;       ///< ENTIDADE: index of the last entity
    QString caminhoLrf;     ///< CAMINHOLRF
    int bimestreLrf = 0;    ///< BIMESTRELRF

    /// The file's native path: CaminhoDB("D") + "TCEMTPARAM.INI".
    static QString arquivo();
    /// Reads the file; absent keys take their defaults.
    static ParametrosTcemt ler(const QString &arquivoNativo = arquivo());
    /// Writes every key, keeping the rest of the file. Returns false with `erro` on failure.
    bool gravar(const QString &arquivoNativo = arquivo(), QString *erro = nullptr) const;
};
