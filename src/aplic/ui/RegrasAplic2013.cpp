#include "aplic/ui/RegrasAplic2013.h"

#include "aplic/Execucao.h"
#include "aplic/Grupos.h"

namespace RegrasAplic2013 {

const QStringList &meses()
{
    return ExecucaoGeracao::linhasMes();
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
