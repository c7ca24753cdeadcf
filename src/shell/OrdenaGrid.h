#pragma once

#include <QString>

class DataSet;

/// Sorts the dataset behind a grid by the column whose title was clicked (`ORDENA_GRID`).
///
/// Two indexes are kept, "idx" + field + "Asc" and "idx" + field + "Dec", created afresh (every
/// earlier index definition dropped) whenever the sort column changes. The first click on a
/// column selects the ascending one, each further click on it switches to the other. A dataset
/// with no index definitions but ordered by its index field list on that same field starts with
/// the descending order. The cursor then goes to the first row.
///
/// Which columns may be sorted is the grid's decision (the viewer leaves out memos and blobs);
/// this function only sorts. Returns false, leaving the dataset as it was, when the dataset has
/// no fields (closed) or no field of that name.
bool ORDENA_GRID(DataSet &cds, const QString &campo);
