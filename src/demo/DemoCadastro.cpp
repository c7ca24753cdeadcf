// The demo's suppliers' partners and sanctions, and the entity's officials.

#include "demo/DemoComum.h"

namespace Demo {

void preencherCadastro(QSqlDatabase, int, int) {}

} // namespace Demo
