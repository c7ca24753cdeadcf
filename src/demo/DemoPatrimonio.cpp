// Demo data of the patrimonio files.

#include "demo/DemoComum.h"

namespace Demo {

void preencherPatrimonio(QSqlDatabase db, int ano, int escala)
{
    Q_UNUSED(db);
    Q_UNUSED(ano);
    Q_UNUSED(escala);
}

} // namespace Demo
