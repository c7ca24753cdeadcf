#include "settings/ui/FrmFonteTce.h"

#include "shell/TabelasTribunal.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

TFrmFonteTce::TFrmFonteTce(const QString &pastaNativa, QString *erro, QWidget *pai)
    : JanelaConsulta(u"Fontes de Recurso - TCE/MT "_s,
                     {{u"FREC_CODIGO"_s, u"Código"_s, 8},
                      {u"FREC_DESCRICAO"_s, u"Descrição"_s, 50},
                      {u"FREC_NATUREZA"_s, u"Natureza"_s, 12},
                      {u"EXERCICIO"_s, u"Ano"_s, 6}},
                     pai)
{
    setObjectName(u"FrmFonteTce"_s);
    botaoConfirmar()->setText(u"&Confirmar"_s);
    botaoCancelar()->setText(u"Cancela&r"_s);
    if (!TabelasTribunal::carregar(pastaNativa, u"FONTE_RECURSO"_s, dados(), erro))
        return; // the opener shows `erro` and does not show the list
    atualizar();
}
