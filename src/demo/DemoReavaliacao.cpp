// Demo data of the reavaliacao files.

#include "demo/DemoComum.h"

namespace Demo {

void preencherReavaliacao(QSqlDatabase db, int ano, int escala)
{
    Q_UNUSED(db);
    Q_UNUSED(ano);
    Q_UNUSED(escala);
}

} // namespace Demo
