// Demo data of the diretrizes files.

#include "demo/DemoComum.h"

namespace Demo {

void preencherDiretrizes(QSqlDatabase db, int ano, int escala)
{
    Q_UNUSED(db);
    Q_UNUSED(ano);
    Q_UNUSED(escala);
}

} // namespace Demo
