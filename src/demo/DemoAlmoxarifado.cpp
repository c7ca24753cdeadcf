// Demo data of the almoxarifado files.

#include "demo/DemoComum.h"

namespace Demo {

void preencherAlmoxarifado(QSqlDatabase db, int ano, int escala)
{
    Q_UNUSED(db);
    Q_UNUSED(ano);
    Q_UNUSED(escala);
}

} // namespace Demo
