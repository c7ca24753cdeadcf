#pragma once

#include <QStringList>

/// `tcemt-cli lrf`: the LRF citizen text files of one two-month period. Returns the exit status
/// (`cli::Saida`): 0 every file written, 1 a file could not be written, 2 a check stopped the
/// run, 3 the database refused a query (the run stopped there), 64 bad options (nothing written).
int comandoLrf(const QStringList &args);
