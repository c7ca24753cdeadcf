// Demo data of the leis files.

#include "demo/DemoComum.h"

namespace Demo {

void preencherLeis(QSqlDatabase db, int ano, int escala)
{
    Q_UNUSED(db);
    Q_UNUSED(ano);
    Q_UNUSED(escala);
}

} // namespace Demo
