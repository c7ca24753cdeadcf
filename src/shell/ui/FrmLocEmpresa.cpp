#include "shell/ui/FrmLocEmpresa.h"

#include "shell/BaseDados.h"
#include "shell/ConsultaDataSet.h"

using namespace Qt::StringLiterals;

TFrmLocEmpresa::TFrmLocEmpresa(TDM &dm, QWidget *pai)
    : JanelaConsulta(u"Pesquisa Entidades"_s, {{u"EMPRESA"_s, u"Entidade"_s, 8}, {u"NOME"_s, u"Nome"_s, 50}},
                     pai)
{
    setObjectName(u"FrmLocEmpresa"_s);
    QString erro;
    if (!ConsultaDataSet::abrir(dm.Conexao(), u"SELECT EMPRESA,NOME FROM TABEMPRESA ORDER BY EMPRESA"_s, {},
                                dados(), &erro))
        dm.Tratar_Erro(erro); // the list opens empty, after the database's reason
    atualizar();
}
