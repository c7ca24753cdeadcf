#pragma once

#include <QStringList>

/// `tcemt-cli gerar`: a generation run from the command line. Returns the exit status
/// (`cli::Saida`): 0 every file written, 1 a file withheld for errors, 2 a check stopped the run,
/// 3 the run aborted, 4 completed without errors but with types this version does not
/// generate, 64 bad options (nothing written).
int comandoGerar(const QStringList &args);
