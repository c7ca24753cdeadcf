/*
 * Builds the three municipal council record screens and the council lookup list. Each screen
 * describes its fields, lookups and required checks in a DefinicaoTela, hands it to montar to
 * build the form, and then puts a bold description label under the fields. The member and meeting
 * screens share the council code field. Its lookup and its check on leave fill that label from
 * TCEMT_CONSMUNIC, and descreverConselho fills it from the current row when a row is shown. The
 * council screen shows its type's description from the court reference folder and gives a new
 * council its code just before it is saved.
 */
#include "manual/ui/Conselho.h"

#include "manual/ui/FrmLocInterno.h"
#include "manual/ui/FrmLocLei.h"
#include "shell/BaseDados.h"
#include "shell/ConsultaDataSet.h"
#include "shell/Funcoes.h"
#include "shell/TabelasTribunal.h"
#include "shell/TrataErros.h"

#include <QDate>
#include <QLabel>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The table and heading shared by the type field's button, its check on leave and mostrarTipo, so
// all three read the same court table.
const QString kTabelaTipo = u"TIPO_CONSELHO_MUNICIPAL"_s;
const QString kTituloTipo = u"T.I. TIPO CONSELHO MUNICIPAL"_s;

// Makes the bold brown label that holds a description under the fields. It starts empty, and the
// screen is its parent.
QLabel *criarDescricao(TelaRegistro &t, const QString &nome)
{
    auto *l = new QLabel(&t);
    l->setObjectName(nome);
    l->setContentsMargins(8, 0, 8, 0);
    l->setStyleSheet(u"color: %1; font-weight: bold;"_s.arg(Telas::kMarrom.name()));
    return l;
}

// The council code field with its lookup (`Loctipo`), shared by the member and meeting screens.
void campoConselho(DefinicaoTela &d, QLabel *const *descricao)
{
    // The button opens the council list. A chosen row with an empty CODIGO leaves the field as
    // typed.
    d.campo(u"COD_CONSELHO"_s, u"Código do Conselho"_s, TipoCampo::Inteiro)
        .largura(6)
        .consulta(
            [](TelaRegistro &t) {
                {
                    // The dialog lives in this inner block, so it is closed and destroyed before
                    // COD_CONSELHO takes the focus, whether or not a row was chosen.
                    TFrmLocConselho loc(t.dm(), &t);
                    if (loc.exec() == QDialog::Accepted && !loc.valor(u"CODIGO"_s).isEmpty())
                        t.definirValor(u"COD_CONSELHO"_s, loc.valor(u"CODIGO"_s));
                }
                t.focar(u"COD_CONSELHO"_s);
            },
            u"Loctipo"_s)
        .aoSair([descricao](TelaRegistro &t) {
            // The label is read through the pointer each time the field is left. The lambda
            // therefore uses the label the screen holds at that moment, and it works because the
            // constructors assign m_descricao before calling campoConselho.
            QLabel *l = *descricao;
            l->clear();
            const QString empresa = t.texto(u"EMPRESA"_s).trimmed();
            bool numero = false;
            const int codigo = t.texto(u"COD_CONSELHO"_s).trimmed().toInt(&numero);
            // Without an entity or a code, the label stays cleared and no list opens.
            if (empresa.isEmpty() || t.texto(u"COD_CONSELHO"_s).trimmed().isEmpty())
                return;
            QSqlQuery q(t.dm().Conexao());
            q.setForwardOnly(true);
            q.prepare(u"select tipo_conselho, natureza, datainicio from TCEMT_CONSMUNIC where codigo = ?"_s);
            // A code that is not an integer is bound as -1. For example, "ab" is looked up as -1,
            // and when that finds no council the list below opens.
            q.addBindValue(numero ? QVariant(codigo) : QVariant(-1));
            // A failing query shows the database's reason and returns with the label empty,
            // without opening the list.
            if (!q.exec()) {
                t.dm().Tratar_Erro(q.lastError().text());
                return;
            }
            if (q.next()) {
                // A found council shows its type, its nature and its start date as day/month/year,
                // all on one line.
                l->setText(u"Tipo Conselho: "_s + q.value(0).toString() + u" - Natureza: "_s +
                           q.value(1).toString() + u" - Data Inicio: "_s +
                           q.value(2).toDate().toString(u"dd/MM/yyyy"_s));
                return;
            }
            // An unknown council: its list. Cancelling keeps the typed code.
            {
                // The same list as the field's button. A chosen code replaces the typed one, and
                // the field then takes the focus again.
                TFrmLocConselho loc(t.dm(), &t);
                if (loc.exec() == QDialog::Accepted && !loc.valor(u"CODIGO"_s).isEmpty())
                    t.definirValor(u"COD_CONSELHO"_s, loc.valor(u"CODIGO"_s));
            }
            t.focar(u"COD_CONSELHO"_s);
        });
}

// The label of the current row's council, as the screen shows it on opening. Only the label:
// opening the list here would put a browsed row into edit.
void descreverConselho(TelaRegistro &t, QLabel *l)
{
    // Starts cleared, so a row without a council, or a failed query, shows nothing from the
    // previous row.
    l->clear();
    const RowView r = t.dados().current();
    // Reads the code from the stored row, not from the field text. A null code or an empty entity
    // leaves the label empty.
    if (!r.isValid() || r.isNull(u"COD_CONSELHO"_s) || t.texto(u"EMPRESA"_s).trimmed().isEmpty())
        return;
    QSqlQuery q(t.dm().Conexao());
    q.setForwardOnly(true);
    q.prepare(u"select tipo_conselho, natureza, datainicio from TCEMT_CONSMUNIC where codigo = ?"_s);
    q.addBindValue(r.asInteger(u"COD_CONSELHO"_s));
    // A failed query and a missing council both leave the label empty, with no message.
    if (q.exec() && q.next())
        l->setText(u"Tipo Conselho: "_s + q.value(0).toString() + u" - Natureza: "_s + q.value(1).toString() +
                   u" - Data Inicio: "_s + q.value(2).toDate().toString(u"dd/MM/yyyy"_s));
}

} // namespace

// ---- councils --------------------------------------------------------------------------------

TFrmConselho::TFrmConselho(const ContextoTelas &ctx, QWidget *pai) : TelaRegistro(ctx, pai)
{
    // The council screen: its type comes from a court table, its nature from a fixed list, and it
    // has a law with its year and a read-only code.
    setObjectName(u"FrmConselho"_s);
    m_descricao = criarDescricao(*this, u"LblTipo"_s);
    DefinicaoTela d(u"CdsConselho"_s, u"Lançamento de Conselhos Municipais"_s);
    d.entidade(u"EMPRESA"_s);
    d.campo(u"TIPO_CONSELHO"_s, u"Tipo de Conselho"_s)
        .largura(6)
        .consulta(
            [](TelaRegistro &t) {
                // The type button opens the court table's list of TCMUNIC_CODIGO values under the
                // "T.I." heading.
                Consultas::consultarTribunal(t, u"TIPO_CONSELHO"_s, kTabelaTipo, u"TCMUNIC_CODIGO"_s,
                                             kTituloTipo);
            },
            u"Loctipo"_s)
        .aoSair([this](TelaRegistro &t) {
            m_descricao->clear();
            const QString codigo = t.texto(u"TIPO_CONSELHO"_s);
            if (codigo.trimmed().isEmpty())
                return;
            // An unknown type opens the same list. The description is refreshed in either case,
            // after any choice made in the list.
            if (!Consultas::achouNoTribunal(t, kTabelaTipo, u"TCMUNIC_CODIGO"_s, codigo))
                Consultas::consultarTribunal(t, u"TIPO_CONSELHO"_s, kTabelaTipo, u"TCMUNIC_CODIGO"_s,
                                             kTituloTipo);
            mostrarTipo();
        });
    // The list fixes the nature to one of the four entries shown.
    d.campo(u"NATUREZA"_s, u"Natureza"_s, TipoCampo::Lista)
        .itens({u"01-Fiscal"_s, u"02-Curador"_s, u"03-Administrativo"_s, u"04-Deliberativo"_s})
        .novaLinha();
    d.campo(u"DATAINICIO"_s, u"Data Início"_s, TipoCampo::Data);
    d.campo(u"LEI_NUMERO"_s, u"Lei Número"_s, TipoCampo::Inteiro).novaLinha();
    d.campo(u"ANOLEI"_s, u"Ano Lei"_s)
        .mascara(u"9999;_"_s)
        .consulta([](TelaRegistro &t) { Leis::LocLEIClick(t); }, u"LocLEI"_s);
    // CODIGO is read-only because antesDeGravar below sets it on new rows.
    d.campo(u"CODIGO"_s, u"Código"_s, TipoCampo::Inteiro).somenteLeitura().nome(u"EdtCodigo"_s);
    d.obrigatorio(u"EMPRESA"_s, u"Campo Entidade Obrigatório!!!"_s)
        .obrigatorio(u"TIPO_CONSELHO"_s, u"Campo Tipo de Conselho Obrigatório!!!"_s)
        .obrigatorio(u"NATUREZA"_s, u"Campo Natureza Obrigatório!!!"_s)
        .obrigatorio(u"DATAINICIO"_s, u"Campo Data Obrigatório!!!"_s)
        .obrigatorio(u"LEI_NUMERO"_s, u"Campo Lei Número Obrigatório!!!"_s)
        .obrigatorio(u"ANOLEI"_s, u"Campo Ano Lei Obrigatório!!!"_s);
    Leis::exigirLei(d);
    // New councils take the next code: the highest one plus 1, or 1 on an empty table.
    d.antesDeGravar = [](TelaRegistro &t) {
        // Only an insert gets a new code. An edited council keeps its own code.
        if (!t.incluindo())
            return true;
        QSqlQuery q(t.dm().Conexao());
        q.setForwardOnly(true);
        // If the query fails, the error is shown and false is returned, and CODIGO is left
        // untouched.
        if (!q.exec(u"Select Max(Codigo) as Codigo from TCEMT_CONSMUNIC"_s)) {
            t.dm().Tratar_Erro(q.lastError().text());
            return false;
        }
        // A missing row and a NULL value both count as 0. Otherwise the highest code is read as a
        // 64-bit integer; for example, 41 is written back as the text "42".
        const qint64 maior = q.next() && !q.value(0).isNull() ? q.value(0).toLongLong() : 0;
        t.definirValor(u"CODIGO"_s, QString::number(maior + 1));
        return true;
    };
    // Showing a row refreshes the type description from the court table.
    d.aoMostrar = [this](TelaRegistro &) { mostrarTipo(); };
    // A new row starts with no description.
    d.aoIncluir = [this](TelaRegistro &) { m_descricao->clear(); };
    montar(std::move(d));
    // The label is appended to areaCampos after montar has built the fields there.
    areaCampos()->addWidget(m_descricao);
}

// Looks up the type's TCMUNIC_DESCRICAO in the court table folder, using the native form of the
// folder path.
void TFrmConselho::mostrarTipo()
{
    m_descricao->clear();
    const QString codigo = texto(u"TIPO_CONSELHO"_s);
    const QString pasta = pastaTribunal();
    // With no type, or no court folder set, the label stays empty.
    if (codigo.trimmed().isEmpty() || pasta.isEmpty())
        return;
    TabelaTribunal t;
    // If the table cannot be loaded, the label stays empty and no message is shown.
    if (t.carregar(TrataErros::CaminhoNativo(pasta), kTabelaTipo))
        m_descricao->setText(t.valor(u"TCMUNIC_CODIGO"_s, codigo, u"TCMUNIC_DESCRICAO"_s));
}

// ---- members ---------------------------------------------------------------------------------

TFrmConselhomembro::TFrmConselhomembro(const ContextoTelas &ctx, QWidget *pai) : TelaRegistro(ctx, pai)
{
    // The member screen: the council code, the member's document, CPF and name, the member type,
    // the validity date, who they represent, and the appointing document.
    setObjectName(u"FrmConselhomembro"_s);
    m_descricao = criarDescricao(*this, u"LblConselho"_s);
    DefinicaoTela d(u"CdsMembro"_s, u"Lançamento de Membros do Conselho Municipal"_s);
    d.entidade(u"EMPRESA"_s);
    // m_descricao is assigned above, before campoConselho captures its address.
    campoConselho(d, &m_descricao);
    d.campo(u"NUMDOCUMENTO"_s, u"Nº Documento"_s).largura(16).novaLinha();
    d.campo(u"CPF"_s, u"CPF"_s, TipoCampo::Cpf).aoSair([](TelaRegistro &t) {
        QString digitos = t.texto(u"CPF"_s);
        // Strips every non-digit, so a field holding only the mask counts as empty.
        digitos.remove(QRegularExpression(u"[^0-9]"_s));
        if (digitos.isEmpty())
            return; // the bare mask is reported as missing on "Confirmar"
        // CpfValido gets the full field text, mask included, not the stripped digits. An invalid
        // CPF warns and puts the focus back on the field.
        if (!Funcoes::CpfValido(t.texto(u"CPF"_s))) {
            t.aviso(u"CPF Inválido!!!"_s);
            t.focar(u"CPF"_s);
        }
    });
    d.campo(u"NOME"_s, u"Nome"_s).largura(40);
    d.campo(u"TIPO_MEMBRO"_s, u"Tipo de Membro"_s, TipoCampo::Lista)
        .itens({u"1-Membro Designado"_s, u"2-Membro Representante"_s, u"3-Presidente"_s})
        .novaLinha();
    d.campo(u"DATAVIGENCIA"_s, u"Data de Vigência"_s, TipoCampo::Data);
    d.campo(u"REPRESENTATIVIDADE"_s, u"Representatividade"_s).largura(60).novaLinha();
    d.campo(u"TIPODOCUMENTO"_s, u"Tipo de Documento"_s, TipoCampo::Lista)
        .itens({u"1-Decreto"_s, u"2-Portaria"_s, u"3- Ata de Reunião"_s})
        .novaLinha();
    d.campo(u"DATADOCUMENTO"_s, u"Data do Documento"_s, TipoCampo::Data);
    d.obrigatorio(u"EMPRESA"_s, u"Campo Entidade Obrigatório!!!"_s)
        .obrigatorio(u"COD_CONSELHO"_s, u"Campo Código do Conselho Obrigatório!!!"_s)
        .obrigatorio(u"NUMDOCUMENTO"_s, u"Campo Documento Obrigatório!!!"_s)
        .obrigatorio(u"CPF"_s, u"Campo CPF Obrigatório!!!"_s)
        .obrigatorio(u"NOME"_s, u"Campo Nome Obrigatório!!!"_s)
        .obrigatorio(u"TIPO_MEMBRO"_s, u"Campo Tipo de Membro Obrigatório!!!"_s)
        .obrigatorio(u"DATAVIGENCIA"_s, u"Campo Data de Vigência Obrigatório!!!"_s)
        .obrigatorio(u"REPRESENTATIVIDADE"_s, u"Campo Representatividade Obrigatório!!!"_s)
        .obrigatorio(u"TIPODOCUMENTO"_s, u"Campo Tipo de Documento Obrigatório!!!"_s)
        .obrigatorio(u"DATADOCUMENTO"_s, u"Campo Data do Documento Obrigatório!!!"_s);
    // Showing a row describes its council from the stored code.
    d.aoMostrar = [this](TelaRegistro &t) { descreverConselho(t, m_descricao); };
    montar(std::move(d));
    areaCampos()->addWidget(m_descricao);
}

// ---- meetings --------------------------------------------------------------------------------

TFrmConselhoReuniao::TFrmConselhoReuniao(const ContextoTelas &ctx, QWidget *pai) : TelaRegistro(ctx, pai)
{
    // The meeting screen: the council code, the meeting date, the type of meeting and the sequence
    // number. Only the first four of these, with the entity, are required.
    setObjectName(u"FrmConselhoReuniao"_s);
    m_descricao = criarDescricao(*this, u"LblConselho"_s);
    DefinicaoTela d(u"CdsReuniao"_s, u"Lançamento de Reunião de Conselho"_s);
    d.entidade(u"EMPRESA"_s);
    campoConselho(d, &m_descricao);
    d.campo(u"DATAREUNIAO"_s, u"Data da Reunião"_s, TipoCampo::Data).novaLinha();
    d.campo(u"TIPOREUNIAO"_s, u"Tipo da Reunião"_s, TipoCampo::Lista)
        .itens({u"1-Extraordinária"_s, u"2-Ordinárias"_s});
    d.campo(u"NUMSEQUENCIAL"_s, u"Nº Sequencial"_s, TipoCampo::Inteiro).largura(6);
    d.obrigatorio(u"EMPRESA"_s, u"Campo Entidade Obrigatório!!!"_s)
        .obrigatorio(u"COD_CONSELHO"_s, u"Campo Código do Conselho Obrigatório!!!"_s)
        .obrigatorio(u"DATAREUNIAO"_s, u"Campo Data da Reunião Obrigatório!!!"_s)
        .obrigatorio(u"TIPOREUNIAO"_s, u"Campo Tipo da Reunião Obrigatório!!!"_s);
    // Showing a row describes its council from the stored code.
    d.aoMostrar = [this](TelaRegistro &t) { descreverConselho(t, m_descricao); };
    montar(std::move(d));
    areaCampos()->addWidget(m_descricao);
}

// ---- council lookup --------------------------------------------------------------------------

TFrmLocConselho::TFrmLocConselho(TDM &dm, QWidget *pai)
    : JanelaConsulta(u"Pesquisa Conselhos Municipais Cadastrados"_s,
                     {{u"CODIGO"_s, u"Código"_s, 6},
                      {u"TIPO_CONSELHO"_s, u"Tipo"_s, 8},
                      {u"NATUREZA"_s, u"Natureza"_s, 18},
                      {u"DATAINICIO"_s, u"Data Início"_s, 10},
                      {u"LEI_NUMERO"_s, u"Lei"_s, 8},
                      {u"ANOLEI"_s, u"Ano Lei"_s, 6},
                      {u"EMPRESA"_s, u"Entidade"_s, 6}},
                     pai)
{
    // Every council, ordered by code. A failed load shows the database's reason; atualizar still
    // runs, and the list still opens.
    setObjectName(u"FrmLocConselho"_s);
    QString erro;
    if (!ConsultaDataSet::abrir(dm.Conexao(), u"SELECT * FROM TCEMT_CONSMUNIC ORDER BY codigo"_s, {}, dados(),
                                &erro))
        dm.Tratar_Erro(erro);
    atualizar();
}
