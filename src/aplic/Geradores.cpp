#include "aplic/Geradores.h"

#include <QHash>
#include <QList>

namespace Geradores {

namespace {

// The domains whose generators are built, in any order.
using Dominio = std::span<const Gerador> (*)();
constexpr Dominio kDominios[] = {
    &controle,     &contabil,     &contrato,     &despesa,    &cadastro, &orcamento,
    &planejamento, &receita,      &tesouraria,   &licitacao,  &divida,   &patrimonio,
    &reavaliacao,  &almoxarifado, &adiantamento, &diretrizes, &leis,
};

struct Registro
{
    QList<Gerador> lista;
    QHash<QString, qsizetype> indice;

    Registro()
    {
        for (Dominio d : kDominios)
            for (const Gerador &g : d()) {
                indice.insert(QString(g.nome).toUpper(), lista.size());
                lista.append(g);
            }
    }
};

const Registro &registro()
{
    static const Registro r;
    return r;
}

} // namespace

std::span<const Gerador> todos()
{
    const Registro &r = registro();
    return {r.lista.constData(), size_t(r.lista.size())};
}

const Gerador *porNome(QStringView nome)
{
    const Registro &r = registro();
    const auto it = r.indice.constFind(nome.toString().toUpper());
    return it == r.indice.constEnd() ? nullptr : &r.lista[it.value()];
}

} // namespace Geradores
