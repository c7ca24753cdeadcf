#include "aplic/ui/RegrasAplic2013.h"

#include "aplic/Grupos.h"

namespace RegrasAplic2013 {

const QStringList &meses()
{
    static const QStringList lista = {
        QStringLiteral("01 - JANEIRO"), QStringLiteral("02 - FEVEREIRO"), QStringLiteral("03 - MARÇO"),
        QStringLiteral("04 - ABRIL"),   QStringLiteral("05 - MAIO"),      QStringLiteral("06 - JUNHO"),
        QStringLiteral("07 - JULHO"),   QStringLiteral("08 - AGOSTO"),    QStringLiteral("09 - SETEMBRO"),
        QStringLiteral("10 - OUTUBRO"), QStringLiteral("11 - NOVEMBRO"),  QStringLiteral("12 - DEZEMBRO")};
    return lista;
}

EstadoGrupos aplicar(const std::array<bool, 4> &marcados, int indiceMes)
{
    EstadoGrupos e;
    if (marcados[Mensal]) {
        e.mesHabilitado = true;
        e.indiceMes = indiceMes >= 0 && indiceMes < meses().size() ? indiceMes : 0;
    }
    const bool outros = marcados[CargaInicial] || marcados[Orcamento] || marcados[Mensal];
    e.habilitados[Tempestivos] = !outros;
    const bool tempestivos = marcados[Tempestivos];
    e.habilitados[CargaInicial] = e.habilitados[Orcamento] = e.habilitados[Mensal] = !tempestivos;
    e.dataVisivel = tempestivos;
    e.licitacaoHabilitada = tempestivos;
    e.rotuloReferencia =
        tempestivos ? QStringLiteral("Data de Referência") : QStringLiteral("Mês de Referência");
    return e;
}

EstadoRotulo rotulo(QStringView texto, bool todos)
{
    if (Grupos::rotuloBloqueado(texto))
        return {false, false};
    return {todos, true};
}

} // namespace RegrasAplic2013
