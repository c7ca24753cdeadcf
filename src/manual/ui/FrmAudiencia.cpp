#include "manual/ui/FrmAudiencia.h"

using namespace Qt::StringLiterals;

TFrmAudiencia::TFrmAudiencia(const ContextoTelas &ctx, QWidget *pai) : TelaRegistro(ctx, pai)
{
    setObjectName(u"FrmAudiencia"_s);
    DefinicaoTela d(u"CdsAudiencia"_s, u"Lançamento de Audiências Públicas"_s);
    d.entidade();
    d.campo(u"LRFAP_DATA"_s, u"Data da Audiência"_s, TipoCampo::Data);
    d.campo(u"LRFAP_EXERCICIO"_s, u"Exercício"_s).largura(5);
    d.campo(u"LRFAP_QUADRIMESTRE"_s, u"Quadrimestre"_s).largura(3).aoSair([](TelaRegistro &t) {
        const QString q = t.texto(u"LRFAP_QUADRIMESTRE"_s).trimmed();
        if (!q.isEmpty() && q != u"1" && q != u"2" && q != u"3") {
            t.aviso(u"Quadrimestre Inválido"_s);
            t.focar(u"LRFAP_QUADRIMESTRE"_s);
        }
    });
    // The date before the year and the period, as the screen has always checked them.
    d.obrigatorio(u"EMPRESA"_s, u"Campo Entidade Obrigatório!!!"_s)
        .obrigatorio(u"LRFAP_DATA"_s, u"Campo Data Obrigatório!!!"_s)
        .obrigatorio(u"LRFAP_EXERCICIO"_s, u"Campo Exercicio Obrigatório!!!"_s)
        .obrigatorio(u"LRFAP_QUADRIMESTRE"_s, u"Campo Quadrimestre Obrigatório!!!"_s);
    d.alterarNoDuploClique = false;
    montar(std::move(d));
}
