#pragma once

#include "aplic/Aplic2013.h"

#include <QColor>
#include <QIcon>
#include <QPalette>

/// The pictures and colours of the generation window: the state of a file in the file list, the
/// kind of a log message, and the background of a file's line. Pictures are drawn, not loaded,
/// so the window needs no image files.
namespace Figuras {

/// The picture of a file's state ("Gerado com Sucesso", "Criado com Erros", ...).
QIcon estado(EstadoArquivo e);

/// The legend's text of a state; empty for a state the legend does not show.
QString legenda(EstadoArquivo e);

/// The picture of a log message: one for "ERRO", another for anything else. Pictures are drawn
/// on every call: a model keeps the ones it shows.
QIcon mensagemLog(QStringView status);

/// The background of a file's line: light red when its status ends with "COM ERROS!", the
/// button face when it ends with "COM ADVERTÊNCIA!", none (invalid colour) otherwise.
QColor fundoLinha(QStringView status, const QPalette &paleta);

} // namespace Figuras
