// The demo's approved budget and its changes over the year.

#include "demo/DemoComum.h"

namespace Demo {

void preencherOrcamento(QSqlDatabase, int, int) {}

} // namespace Demo
