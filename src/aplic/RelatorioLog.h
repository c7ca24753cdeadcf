#pragma once

#include "report/Documento.h"
#include "report/Relatorio.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

class DataSet;
struct Cabecalho;

/// The printed validation log of a generation run ("Imprimir" on the tab "Log de Erros", and
/// `tcemt-cli gerar --log-pdf`).
///
/// The log (`CdsLog`: STATUS, TIPOARQUIVO, ARQUIVO, REGISTRO, DESCRICAO, RESOLVER, DATA, HORA)
/// prints grouped by file, then by row position, then by description; each description shows
/// what to correct. Files keep the order in which the run met them, row positions ascend and
/// descriptions keep the order in which they were logged, whatever order the grid shows. The
/// page header carries the entity's logo, name, address and CNPJ, the title and the date and
/// time of the generation (the earliest message of the log); the footer the print date and time
/// and "Página: N de M".
///
/// Laying out needs a QGuiApplication (the offscreen platform serves the command line). This
/// unit shows no window: the preview is the caller's (`rel::JanelaVisualizacao`).
namespace RelatorioLog {

/// What the user is told when "Imprimir" is pressed on an empty log.
inline const QString kMensagemSemRegistros = QStringLiteral("Não há registros para Imprimir!!!");
inline const QString kTitulo = QStringLiteral("ARQUIVO DE LOG DA GERAÇÃO DOS ARQUIVOS");

/// The report definition for a log whose generation date and time is `geracao`. `logo` holds the
/// entity's picture as stored in the suite (any format Qt reads); empty or unreadable: no logo.
rel::Relatorio criarRelatorio(const Cabecalho &cabecalho, const QByteArray &logo, const QDateTime &geracao);

/// Lays the log out into pages for the preview. `impressao` is the print date and time shown in
/// the footer (now when invalid). An empty log gives the header and footer only; callers show
/// `kMensagemSemRegistros` instead of printing it.
rel::Documento montarDocumento(const DataSet &cdsLog, const Cabecalho &cabecalho, const QByteArray &logo,
                               const QDateTime &impressao = {});

/// Writes the printed log to a PDF file (through a temporary file renamed into place). False
/// with `erro` set when the log is empty (`kMensagemSemRegistros`), the dataset lacks a log
/// field, or the file cannot be written.
[[nodiscard]] bool gerarPdfLog(const DataSet &cdsLog, const Cabecalho &cabecalho, const QByteArray &logo,
                               const QString &arquivoPdf, QString *erro = nullptr,
                               const QDateTime &impressao = {});

} // namespace RelatorioLog
