#include "manual/ui/FrmLocLei.h"

#include "shell/BaseDados.h"
#include "shell/ConsultaDataSet.h"
#include "shell/ui/TelaRegistro.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

TFrmLocLei::TFrmLocLei(TDM &dm, QWidget *pai)
    : JanelaConsulta(u"Pesquisa Leis Cadastradas Manualmente"_s,
                     {{u"EMPRESA"_s, u"Entidade"_s, 6},
                      {u"LEI_NUMERO"_s, u"Lei"_s, 8},
                      {u"ESFERA"_s, u"Esfera"_s, 12},
                      {u"NATUREZA"_s, u"Natureza"_s, 24},
                      {u"DATAAPROVACAO"_s, u"Aprovação"_s, 10},
                      {u"LEI_ALTERA"_s, u"Altera"_s, 6},
                      {u"LEI_NUMEROALT"_s, u"Lei Alterada"_s, 8},
                      {u"LEI_TIPOALTERA"_s, u"Tipo Alteração"_s, 10},
                      {u"LEI_DATAPUBLICACAO"_s, u"Publicação"_s, 10},
                      {u"LEI_VEICCOMUNICACAO"_s, u"Veículo de Comunicação"_s, 30}},
                     pai)
{
    setObjectName(u"FrmLocLei"_s);
    QString erro;
    if (!ConsultaDataSet::abrir(dm.Conexao(), u"SELECT * FROM TCEMT_LEI ORDER BY EMPRESA, LEI_NUMERO"_s, {},
                                dados(), &erro))
        dm.Tratar_Erro(erro); // the list opens empty, after the database's reason
    atualizar();
    resize(900, 420);
}

namespace Leis {

void LocLEIClick(TelaRegistro &tela, const QString &campoNumero, const QString &campoAno)
{
    {
        TFrmLocLei loc(tela.dm(), &tela);
        if (loc.exec() == QDialog::Accepted && !loc.valor(u"LEI_NUMERO"_s).isEmpty()) {
            tela.definirValor(campoNumero, loc.valor(u"LEI_NUMERO"_s));
            tela.definirValor(campoAno, loc.valor(u"DATAAPROVACAO"_s).mid(6, 4));
        }
    }
    tela.focar(campoNumero);
}

bool leiExiste(TDM &dm, const QString &numero, const QString &ano, QString *erro)
{
    bool okNumero = false, okAno = false;
    const int n = numero.trimmed().toInt(&okNumero);
    const int a = ano.trimmed().toInt(&okAno);
    if (!okNumero || !okAno)
        return false;
    QSqlQuery q(dm.Conexao());
    q.setForwardOnly(true);
    q.prepare(
        u"Select LEI_NUMERO from TCEMT_LEI where LEI_Numero = ? and EXTRACT(YEAR FROM DATAAPROVACAO) = ?"_s);
    q.addBindValue(n);
    q.addBindValue(a);
    if (q.exec() && q.next())
        return true;
    if (erro && q.lastError().isValid())
        *erro = q.lastError().text();
    return false;
}

void exigirLei(DefinicaoTela &d, const QString &campoNumero, const QString &campoAno)
{
    d.regra(
        [campoNumero, campoAno](TelaRegistro &t) {
            QString erro;
            if (leiExiste(t.dm(), t.texto(campoNumero), t.texto(campoAno), &erro))
                return true;
            if (!erro.isEmpty())
                t.dm().Tratar_Erro(erro);
            else
                t.aviso(u"Campo de LEI e Ano da Lei não existem no cadastro de LEIS!!!"_s,
                        Mensagem::Icone::Erro);
            return false;
        },
        campoNumero);
}

} // namespace Leis
