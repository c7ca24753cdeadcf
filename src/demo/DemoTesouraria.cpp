// The demo's treasury: cash and bank entries, transfers, agencies and banks.

#include "demo/DemoComum.h"

namespace Demo {

void preencherTesouraria(QSqlDatabase, int, int) {}

} // namespace Demo
