/*
 * Builds the three internal-control record screens: the control system itself, the norms per
 * administrative system, and the plan's completion per system and month. Each screen fills a
 * DefinicaoTela with its fields, lookups and required checks, hands it to montar, and then appends
 * a brown note under the fields. The two per-system screens share the administrative-system field,
 * whose button and check on leave both use the court table SISTEMA_ADMINISTRATIVO. The
 * control-system screen ties its central-body field to IMPLANTADO. When the system is set up, it
 * checks the law number and approval date against TCEMT_LEI.
 */
#include "manual/ui/ControleInterno.h"

#include "manual/ui/FrmLocInterno.h"
#include "manual/ui/FrmLocLei.h"
#include "shell/BaseDados.h"

#include <QDate>
#include <QLabel>
#include <QSqlError>
#include <QSqlQuery>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString kEntidade = u"Campo Entidade Obrigatório!!!"_s;

void campoSistema(DefinicaoTela &d)
{
    // These are static so the capture-free lambdas below can name them. The button and the check
    // on leave use the same table and heading.
    static const QString tabela = u"SISTEMA_ADMINISTRATIVO"_s;
    static const QString titulo = u"T.I. SISTEMA ADMINISTRATIVO"_s;
    d.campo(u"SADM"_s, u"Sistema Administrativo"_s, TipoCampo::Inteiro)
        .largura(5)
        .consulta([](TelaRegistro &t) {
            Consultas::consultarTribunal(t, u"SADM"_s, tabela, u"SADMIN_CODIGO"_s, titulo);
        })
        .aoSair([](TelaRegistro &t) {
            Consultas::verificarTribunal(t, u"SADM"_s, tabela, u"SADMIN_CODIGO"_s, titulo);
        });
}

QLabel *criarNota(QWidget *pai, const QString &texto)
{
    // Each \r in the text becomes \n, so kMesAno and the norms note show on two lines.
    auto *l = new QLabel(QString(texto).replace(u'\r', u'\n'), pai);
    l->setObjectName(u"LblNota"_s);
    l->setContentsMargins(8, 0, 8, 0);
    l->setStyleSheet(u"color: %1; font-weight: bold;"_s.arg(Telas::kMarrom.name()));
    return l;
}

const QString kMesAno = u"Mês/Ano: 99/ANO (Carga Inicial)\rMês/Ano: MÊS/ANO (Mensal)"_s;

} // namespace

TFrmSci::TFrmSci(const ContextoTelas &ctx, QWidget *pai) : TelaRegistro(ctx, pai)
{
    setObjectName(u"FrmSci"_s);
    DefinicaoTela d(u"CdsSci"_s, u"Controle Interno SCI"_s);
    d.nomeAlterar = u"BTNALTERA"_s;
    d.entidade();
    d.campo(u"MES"_s, u"Mês"_s).mascara(u"99;_"_s);
    // The three texts are stored as "1", "2" and "3".
    d.campo(u"ORGAO"_s, u"Orgão Central"_s, TipoCampo::Opcoes)
        .itens({u"1 - Poder Executivo"_s, u"2 - Poder Legislativo (sem subordinação às normas)"_s,
                u"3 - Poder Legislativo (com subordinação às normas)"_s},
               {u"1"_s, u"2"_s, u"3"_s})
        .novaLinha();
    d.campo(u"ANO"_s, u"Ano"_s).mascara(u"9999;_"_s).novaLinha();
    d.campo(u"LEI"_s, u"Lei"_s).largura(10);
    d.campo(u"DTLEI"_s, u"Data da Lei"_s, TipoCampo::Data)
        .consulta(
            [](TelaRegistro &t) {
                {
                    // The law number and its approval date both come from the chosen law. LEI then
                    // takes the focus, even though the button belongs to DTLEI.
                    TFrmLocLei loc(t.dm(), &t);
                    if (loc.exec() == QDialog::Accepted && !loc.valor(u"LEI_NUMERO"_s).isEmpty()) {
                        t.definirValor(u"LEI"_s, loc.valor(u"LEI_NUMERO"_s));
                        t.definirValor(u"DTLEI"_s, loc.valor(u"DATAAPROVACAO"_s));
                    }
                }
                t.focar(u"LEI"_s);
            },
            u"LocLEI"_s);
    d.campo(u"IMPLANTADO"_s, u"Implantado"_s, TipoCampo::Lista)
        .itens({u"SIM"_s, u"NÃO"_s})
        .aoSair([](TelaRegistro &t) {
            // Without the system there is no central body.
            const bool nao = t.texto(u"IMPLANTADO"_s) == u"NÃO";
            // Only "NÃO", exactly as listed, disables and clears ORGAO; "SIM" enables it again.
            if (nao && !t.texto(u"ORGAO"_s).isEmpty())
                t.definirValor(u"ORGAO"_s, QString());
            t.habilitarCampo(u"ORGAO"_s, !nao);
        });
    // "SIM" makes the law and its date required and turns on the law check below. "NÃO" leaves
    // both optional.
    auto implantado = [](TelaRegistro &t) { return t.texto(u"IMPLANTADO"_s) == u"SIM"; };
    d.obrigatorio(u"EMPRESA"_s, kEntidade)
        .obrigatorio(u"MES"_s, u"Campo Mês Obrigatório!!!"_s)
        .obrigatorio(u"ANO"_s, u"Campo Ano Obrigatório!!!"_s)
        .obrigatorio(u"IMPLANTADO"_s, u"Campo Implantado Obrigatório!!!"_s)
        .obrigatorio(u"LEI"_s, u"Campo Lei Obrigatório!!!"_s, implantado)
        .obrigatorio(u"DTLEI"_s, u"Campo Data da Lei Obrigatório!!!"_s, implantado);
    // The law must exist with that very approval date; the date reaches the server as a date,
    // never as a text whose day and month it could read the other way round.
    d.regra(
        [implantado](TelaRegistro &t) {
            if (!implantado(t))
                return true;
            bool numero = false;
            // A law number that is not an integer, or a date not in dd/MM/yyyy, skips the query
            // and gets the same warning. For example, LEI "12a" fails without reaching the
            // database.
            const int lei = t.texto(u"LEI"_s).trimmed().toInt(&numero);
            const QDate aprovacao = QDate::fromString(t.texto(u"DTLEI"_s), u"dd/MM/yyyy"_s);
            if (numero && aprovacao.isValid()) {
                QSqlQuery q(t.dm().Conexao());
                q.setForwardOnly(true);
                q.prepare(u"Select LEI_NUMERO from TCEMT_LEI where LEI_Numero = ? and DATAAPROVACAO = ?"_s);
                q.addBindValue(lei);
                q.addBindValue(aprovacao);
                // A failing query shows the database's reason and fails the rule without the
                // missing-law warning.
                if (!q.exec()) {
                    t.dm().Tratar_Erro(q.lastError().text());
                    return false;
                }
                if (q.next())
                    return true;
            }
            t.aviso(u"Campo de LEI e Ano da Lei não existem no cadastro de LEIS!!!"_s, Mensagem::Icone::Erro);
            return false;
        },
        u"LEI"_s);
    d.aoIncluir = [](TelaRegistro &t) {
        // New rows start with central body "1" and the field enabled.
        t.definirValor(u"ORGAO"_s, u"1"_s);
        t.habilitarCampo(u"ORGAO"_s, true);
    };
    // Editing starts with ORGAO enabled. Leaving IMPLANTADO with "NÃO" disables it again.
    d.aoAlterar = [](TelaRegistro &t) { t.habilitarCampo(u"ORGAO"_s, true); };
    montar(std::move(d));
    // The note is created after montar, so it follows the built fields in areaCampos.
    areaCampos()->addWidget(criarNota(this, kMesAno));
}

TFrmCiNormas::TFrmCiNormas(const ContextoTelas &ctx, QWidget *pai) : TelaRegistro(ctx, pai)
{
    setObjectName(u"FrmCiNormas"_s);
    DefinicaoTela d(u"CdsCiNormas"_s, u"Cadatro de Controle Interno Normas"_s);
    d.nomeAlterar = u"BTNALTERA"_s;
    d.entidade();
    d.campo(u"DATA_CADASTRO"_s, u"Data de Cadastro"_s, TipoCampo::Data);
    // The administrative system is checked against the court table when the field is left.
    campoSistema(d);
    d.campo(u"ASSUNTO"_s, u"Assunto/Norma"_s).largura(80).novaLinha();
    d.obrigatorio(u"EMPRESA"_s, kEntidade)
        .obrigatorio(u"DATA_CADASTRO"_s, u"Campo Data de Cadastro Obrigatório!!!"_s)
        .obrigatorio(u"SADM"_s, u"Campo Sistema Administrativo Obrigatório!!!"_s)
        .obrigatorio(u"ASSUNTO"_s, u"Campo Assunto/Norma Obrigatório!!!"_s);
    montar(std::move(d));
    // The note states the 01/01 date rule. This screen only shows the text and does not check the
    // date.
    areaCampos()->addWidget(
        criarNota(this, u"Se Informar a Data em 01/01 o registro\rserá enviado na Carga Inicial"_s));
}

TFrmCiPlano::TFrmCiPlano(const ContextoTelas &ctx, QWidget *pai) : TelaRegistro(ctx, pai)
{
    setObjectName(u"FrmCiPlano"_s);
    DefinicaoTela d(u"CdsCiPlano"_s, u"Controle Interno Plano"_s);
    d.nomeAlterar = u"BTNALTERA"_s;
    d.entidade();
    campoSistema(d);
    d.campo(u"MES"_s, u"Mês"_s).mascara(u"99;_"_s).novaLinha();
    // The completion is a value field, required like the system, month and year.
    d.campo(u"PERC"_s, u"Percentual Conclusão"_s, TipoCampo::Valor);
    d.campo(u"ANO"_s, u"Ano"_s).mascara(u"9999;_"_s);
    d.obrigatorio(u"EMPRESA"_s, kEntidade)
        .obrigatorio(u"SADM"_s, u"Campo Sistema Administrativo Obrigatório!!!"_s)
        .obrigatorio(u"MES"_s, u"Campo Mês Obrigatório!!!"_s)
        .obrigatorio(u"ANO"_s, u"Campo Ano Obrigatório!!!"_s)
        .obrigatorio(u"PERC"_s, u"Campo Percentual Conclusão Obrigatório!!!"_s);
    montar(std::move(d));
    areaCampos()->addWidget(criarNota(this, kMesAno));
}
