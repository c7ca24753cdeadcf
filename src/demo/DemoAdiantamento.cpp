// Demo data of the adiantamento files.

#include "demo/DemoComum.h"

namespace Demo {

void preencherAdiantamento(QSqlDatabase db, int ano, int escala)
{
    Q_UNUSED(db);
    Q_UNUSED(ano);
    Q_UNUSED(escala);
}

} // namespace Demo
