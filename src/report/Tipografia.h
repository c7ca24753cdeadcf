#pragma once

#include "report/Documento.h"
#include "report/Relatorio.h"

#include <QFont>
#include <QString>

#include <vector>

namespace rel {

/// Fonts and line breaking shared by the layout and the painting, so both measure alike.
///
/// Text is measured and painted in hundredths of a millimetre: a font gets its pixel size in
/// that unit, and painters are scaled to it. Hinting is off so that widths scale linearly across
/// the PDF, the printer and the screen at any zoom.
namespace tipografia {

/// Units per millimetre of the text coordinate system.
inline constexpr double kUnidadesPorMm = 100.0;

/// The Qt font for a report font, sized in the text unit. Makes sure the DejaVu fonts shipped by
/// the system are known to Qt.
QFont fonteQt(const Fonte &fonte);

/// The distance between two baselines, in mm.
double alturaLinha(const Fonte &fonte);
/// The ascent, in mm.
double ascendente(const Fonte &fonte);
/// The width of a text, in mm.
double largura(const Fonte &fonte, const QString &texto);

/// Splits a text into lines: at each line break ("\r\n", "\r" or "\n") and, when `quebrar`, at
/// blanks so that each line fits `larguraMm` (a word longer than the width is cut). Leading tabs
/// of a paragraph become an indent. Blanks at line ends are dropped.
std::vector<LinhaTexto> quebrarLinhas(const QString &texto, const Fonte &fonte, double larguraMm,
                                      bool quebrar);

} // namespace tipografia
} // namespace rel
