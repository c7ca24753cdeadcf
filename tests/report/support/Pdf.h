#pragma once

#include <QSizeF>
#include <QString>

/// Reads back a PDF written by a test through poppler's command-line tools.
namespace pdf {

/// The text of the file (or of one page, from 1), in physical layout, as pdftotext extracts it.
QString texto(const QString &arquivo, int pagina = 0);
/// The number of pages pdfinfo reports; -1 when it cannot read the file.
int paginas(const QString &arquivo);
/// The size of the first page in points, as pdfinfo reports it.
QSizeF tamanhoPagina(const QString &arquivo);

} // namespace pdf
