#pragma once

#include <QString>

/// What a demonstration installation holds beside its database that belongs to the generation:
/// the justifications of documents not sent that the justification screen keeps in each group
/// folder of the output root. Used by `tcemt-cli demo` and by the tests that run on a demo.
namespace DemoAplic {

/// Writes JUSTIFICATIVA_NAO_ENVIO_DOC.XML with one justification into every group folder of the
/// output root `pastaSaida` (a native folder), creating the folders. Returns an empty text or the
/// message of the write that failed.
[[nodiscard]] QString criarJustificativas(const QString &pastaSaida);

} // namespace DemoAplic
