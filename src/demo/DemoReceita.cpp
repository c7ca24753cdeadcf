// The demo's revenue annulments and refunds, and the managing units' movement.

#include "demo/DemoComum.h"

namespace Demo {

void preencherReceita(QSqlDatabase, int, int) {}

} // namespace Demo
