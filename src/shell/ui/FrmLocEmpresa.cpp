#include "shell/ui/FrmLocEmpresa.h"

#include "shell/BaseDados.h"
#include "shell/ConsultaDataSet.h"

using namespace Qt::StringLiterals;

TFrmLocEmpresa::TFrmLocEmpresa(TDM &dm, QWidget *pai)
    : JanelaConsulta(u"Pesquisa Entidades"_s, {{u"EMPRESA"_s, u"Entidade"_s, 8}, {u"NOME"_s, u"Nome"_s, 50}},
                     pai)
{
    setObjectName(u"FrmLocEmpresa"_s);
    ConsultaDataSet::abrir(dm.Conexao(), u"SELECT EMPRESA,NOME FROM TABEMPRESA ORDER BY EMPRESA"_s, {},
                           dados());
    atualizar();
}
