/*
 * Builds the manual-entry debt screens: active-debt registrations and write-offs, each both tax
 * and non-tax; public debts; and debt balances. It also builds the lookup lists these screens
 * open. Each screen fills a DefinicaoTela with its fields, button lookups, checks on leave, and
 * required or conditional rules, and then hands it to montar. Shared helpers attach the revenue,
 * debtor, law and write-off modality fields. A button opens a list, and leaving a field with a
 * code that a query or court table lacks opens the same list. JanelaPesquisa puts a text box and a
 * filter choice over JanelaConsulta and reloads the grid from the chosen filter's bound query.
 */
#include "manual/ui/Divida.h"

#include "manual/ui/FrmLocInterno.h"
#include "manual/ui/FrmLocLei.h"
#include "shell/BaseDados.h"
#include "shell/ConsultaDataSet.h"
#include "shell/ui/FrmAguardeVista.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString kEntidade = u"Campo Entidade Obrigatório!!!"_s;
// Shown when a write-off names a law number and year that the law register lacks.
const QString kNaoExisteLei = u"Campo de LEI e Ano da Lei não existem no cadastro de LEIS!!!"_s;

// Opens list `Loc`; on OK `campo` takes the chosen `chave`; then `campo` takes the focus.
template <typename Loc> void abrirLista(TelaRegistro &t, const QString &campo, const QString &chave)
{
    {
        // Loc is built with the data module and with the screen as parent. It is destroyed at the
        // closing brace, before the field takes the focus, whether or not a row was chosen.
        Loc loc(t.dm(), &t);
        if (loc.exec() == QDialog::Accepted && !loc.valor(chave).isEmpty())
            t.definirValor(campo, loc.valor(chave));
    }
    t.focar(campo);
}

// Leaving `campo` with a value that `sql` (one "?" for the value) does not find opens list `Loc`.
template <typename Loc>
void verificarLista(TelaRegistro &t, const QString &campo, const QString &chave, const QString &sql,
                    bool inteiro)
{
    // An empty field is never checked and opens nothing.
    const QString codigo = t.texto(campo).trimmed();
    if (codigo.isEmpty())
        return;
    bool numero = true;
    // For an integer field, text such as "12a" fails toInt. numero stays false, and the list opens
    // without any query. A text field keeps numero true and is bound as typed, after trimming.
    const int n = inteiro ? codigo.toInt(&numero) : 0;
    // The value is bound to the single "?", never joined into the SQL.
    if (numero && Consultas::achou(t, sql, {inteiro ? QVariant(n) : QVariant(codigo)}))
        return;
    abrirLista<Loc>(t, campo, chave);
}

void campoReceita(DefinicaoTela &d)
{
    d.campo(u"CODRE"_s, u"Receita"_s)
        .largura(14)
        .consulta([](TelaRegistro &t) { abrirLista<TFrmLocReceita>(t, u"CODRE"_s, u"CODRE"_s); }, u"locrec"_s)
        .aoSair([](TelaRegistro &t) {
            // The check appends "and a.codre = ?" to the valid-revenue query. A code passes only
            // if the revenue lookup would list it.
            verificarLista<TFrmLocReceita>(t, u"CODRE"_s, u"CODRE"_s,
                                           TFrmLocReceita::consultaValidas() + u" and a.codre = ?"_s, false);
        });
}

void campoDevedor(DefinicaoTela &d, const QString &rotulo, const QString &botao)
{
    // The same field serves as debtor or creditor; only the label and the button's name change.
    // CODIF is checked as an integer against DESFOR.
    d.campo(u"CODIF"_s, rotulo, TipoCampo::Inteiro)
        .largura(8)
        .consulta([](TelaRegistro &t) { abrirLista<TFrmLocDesfor>(t, u"CODIF"_s, u"CODIF"_s); }, botao)
        .aoSair([](TelaRegistro &t) {
            verificarLista<TFrmLocDesfor>(t, u"CODIF"_s, u"CODIF"_s,
                                          u"select * FROM DESFOR where CODIF = ?"_s, true);
        });
}

void camposLei(DefinicaoTela &d)
{
    // The button fills the law through Leis::LocLEIClick. There is no check on leave. On the
    // write-off screens, verificacoesBaixa checks the number and year when the modality needs a
    // law.
    d.campo(u"LEI_NUMERO"_s, u"Lei Número"_s, TipoCampo::Inteiro)
        .consulta([](TelaRegistro &t) { Leis::LocLEIClick(t); }, u"LocLEI"_s);
    d.campo(u"ANOLEI"_s, u"Ano Lei"_s).mascara(u"9999;_"_s);
}

void campoModalidade(DefinicaoTela &d)
{
    static const QString tabela = u"MODALIDADE_BAIXA_DIVIDA_ATIVA"_s;
    static const QString titulo = u"T.I. MODALIDADE BAIXA"_s;
    d.campo(u"MODALIDADE"_s, u"Modalidade"_s)
        .largura(3)
        .consulta([](TelaRegistro &t) {
            Consultas::consultarTribunal(t, u"MODALIDADE"_s, tabela, u"MBDA_CODIGO"_s, titulo);
        })
        .aoSair([](TelaRegistro &t) {
            // The modality is checked against the court table only when ANOREF holds a value. With
            // an empty year, any code is left as typed.
            if (t.texto(u"ANOREF"_s).trimmed().isEmpty())
                return;
            Consultas::verificarTribunal(t, u"MODALIDADE"_s, tabela, u"MBDA_CODIGO"_s, titulo);
        });
}

// The texts shown by the TIPO option field. The screens store them as "1" to "4".
const QStringList kTiposInscricao{u"1-Tributária de Contribuição de Melhoria"_s,
                                  u"2-Tributária de Impostos"_s, u"3-Tributária de Taxas"_s,
                                  u"4-Inscrição de dívida atualizada e parcelada(renegociação)"_s};

bool vazio(TelaRegistro &t, const QString &campo)
{
    // A blank text, or one of spaces only, counts as empty.
    return t.texto(campo).trimmed().isEmpty();
}

// The checks of the registrations' first five fields.
void verificacoesInscricao(DefinicaoTela &d)
{
    // Shared by both registration screens, which name the date field DATAINSCRICAO.
    d.obrigatorio(u"EMPRESA"_s, kEntidade)
        .obrigatorio(u"DATAINSCRICAO"_s, u"Campo Data de Inscrição Obrigatório!!!"_s)
        .obrigatorio(u"ANOREF"_s, u"Campo Ano de Referência Obrigatório!!!"_s)
        .obrigatorio(u"CODRE"_s, u"Campo Receita Obrigatório!!!"_s)
        .obrigatorio(u"VALOR"_s, u"Campo Valor Obrigatório!!!"_s);
}

// The write-offs' checks; the modality is compared as typed.
void verificacoesBaixa(DefinicaoTela &d, bool naoTributaria)
{
    // The raw text, not trimmed or padded.
    auto modalidade = [](TelaRegistro &t) { return t.texto(u"MODALIDADE"_s); };
    auto comLei = [modalidade](TelaRegistro &t) {
        const QString m = modalidade(t);
        // Only "1", "2" and "3" exactly. For example, "01" or " 1" does not need a law.
        return m == u"1" || m == u"2" || m == u"3";
    };
    // The modalities that need a reason: 1, 2, 3 and 7.
    auto comMotivo = [modalidade, comLei](TelaRegistro &t) { return comLei(t) || modalidade(t) == u"7"; };
    d.obrigatorio(u"EMPRESA"_s, kEntidade)
        .obrigatorio(u"DTINSC"_s, u"Campo Data de Inscrição Obrigatório!!!"_s)
        .obrigatorio(u"ANOREF"_s, u"Campo Ano de Referência Obrigatório!!!"_s)
        .obrigatorio(u"CODRE"_s, u"Campo Receita Obrigatório!!!"_s)
        .obrigatorio(u"MODALIDADE"_s, u"Campo Modalidade Obrigatório!!!"_s)
        .obrigatorio(u"VLRPRINCIPAL"_s, u"Campo Vlr.Principal Obrigatório!!!"_s)
        .obrigatorio(u"VLRENCARGOS"_s, u"Campo Vlr.Encargos Obrigatório!!!"_s)
        .obrigatorio(u"DTBAIXA"_s, u"Campo Data da Baixa Obrigatório!!!"_s);
    // The law number and year are required only when the modality needs a law.
    d.obrigatorio(u"LEI_NUMERO"_s, u"Campo Lei Obrigatório!!!"_s, comLei)
        .obrigatorio(u"ANOLEI"_s, u"Campo Ano Lei Obrigatório!!!"_s, comLei);
    d.regra(
        [comLei](TelaRegistro &t) {
            if (!comLei(t))
                return true;
            QString erro;
            // A non-empty erro from leiExiste is shown through Tratar_Erro. Otherwise, the
            // missing-law warning is shown. Either way, the save is refused.
            if (Leis::leiExiste(t.dm(), t.texto(u"LEI_NUMERO"_s), t.texto(u"ANOLEI"_s), &erro))
                return true;
            if (!erro.isEmpty())
                t.dm().Tratar_Erro(erro);
            else
                t.aviso(kNaoExisteLei, Mensagem::Icone::Erro);
            return false;
        },
        u"LEI_NUMERO"_s);
    // The reverse rule: outside modalities 1 to 3, a typed law number is refused. For example,
    // modality "5" with law 12 fails here, and with both fields empty it passes.
    d.regra([comLei](TelaRegistro &t) { return comLei(t) || vazio(t, u"LEI_NUMERO"_s); }, u"LEI_NUMERO"_s,
            u"Campo Lei não deve ser preenchido quando as Modalidade da Baixa for diferente de 1, 2 e 3!!!"_s,
            Mensagem::Icone::Atencao);
    d.regra(
        [comLei](TelaRegistro &t) { return comLei(t) || vazio(t, u"ANOLEI"_s); }, u"ANOLEI"_s,
        u"Campo Ano Lei não deve ser preenchido quando as Modalidade da Baixa for diferente de 1, 2 e 3!!!"_s,
        Mensagem::Icone::Atencao);
    // Modality "7" needs a reason but no law. Any modality outside 1, 2, 3 and 7 must leave MOTIVO
    // empty, by the rule that follows.
    d.obrigatorio(u"MOTIVO"_s, u"Campo Motivo Obrigatório!!!"_s, comMotivo);
    d.regra(
        [comMotivo](TelaRegistro &t) { return comMotivo(t) || vazio(t, u"MOTIVO"_s); }, u"MOTIVO"_s,
        u"Campo Motivo não deve ser preenchido quando a Modalidade da Baixar for diferente de 1, 2, 3 e 7!!!"_s,
        Mensagem::Icone::Atencao);
    // Only the non-tax write-off ties the row to a registration, through CODINSC.
    if (naoTributaria)
        d.obrigatorio(u"CODINSC"_s, u"Código da Inscrição da Dívida Obrigatório!!!"_s);
}

// The manual-entry debt screens: "BTNALTERA", and a cancel reads the rows again (the framework's).
void comum(DefinicaoTela &d)
{
    // Every debt screen in this file names its edit button "BTNALTERA".
    d.nomeAlterar = u"BTNALTERA"_s;
}

} // namespace

// ---- registrations ---------------------------------------------------------------------------

TFrmInscDivTrib::TFrmInscDivTrib(const ContextoTelas &ctx, QWidget *pai) : TelaRegistro(ctx, pai)
{
    setObjectName(u"FrmInscDivTrib"_s);
    DefinicaoTela d(u"CdsInscDivTrib"_s, u"Lançamento de Inscrição de Dívida Ativa Tributária"_s);
    comum(d);
    d.entidade();
    d.campo(u"DATAINSCRICAO"_s, u"Data de Inscrição"_s, TipoCampo::Data);
    d.campo(u"ANOREF"_s, u"Ano de Referência"_s).mascara(u"9999;_"_s);
    campoReceita(d);
    d.campo(u"VALOR"_s, u"Valor"_s, TipoCampo::Valor);
    // The four texts stored as "1" to "4".
    d.campo(u"TIPO"_s, u"Tipo de Inscrição"_s, TipoCampo::Opcoes)
        .itens(kTiposInscricao, {u"1"_s, u"2"_s, u"3"_s, u"4"_s})
        .novaLinha();
    verificacoesInscricao(d);
    // New registrations start as type "1".
    d.aoIncluir = [](TelaRegistro &t) { t.definirValor(u"TIPO"_s, u"1"_s); };
    montar(std::move(d));
}

TFrmInscDivNTrib::TFrmInscDivNTrib(const ContextoTelas &ctx, QWidget *pai) : TelaRegistro(ctx, pai)
{
    setObjectName(u"FrmInscDivNTrib"_s);
    DefinicaoTela d(u"CdsInscDivNTrib"_s, u"Lançamento de Inscrição de Dívida Ativa não Tributária"_s);
    comum(d);
    d.entidade();
    d.campo(u"DATAINSCRICAO"_s, u"Data de Inscrição"_s, TipoCampo::Data);
    d.campo(u"ANOREF"_s, u"Ano de Referência"_s).mascara(u"9999;_"_s);
    campoReceita(d);
    d.campo(u"VALOR"_s, u"Valor"_s, TipoCampo::Valor);
    // Required only for some revenues; see the rule below.
    d.campo(u"PROCESSOTCE"_s, u"Processo TCE"_s).largura(14).novaLinha();
    d.campo(u"DESCRICAO"_s, u"Descrição"_s).largura(60);
    campoDevedor(d, u"Devedor"_s, u"locdesfor"_s);
    verificacoesInscricao(d);
    // The process number is required only for the two revenue codes listed, compared after
    // trimming.
    d.obrigatorio(u"PROCESSOTCE"_s, u"Número do TCE Obrigatório para esta receita!!!"_s, [](TelaRegistro &t) {
        const QString r = t.texto(u"CODRE"_s).trimmed();
        return r == u"1921.06.51.00" || r == u"1932.99.51.01";
    });
    // The debtor is always required on a non-tax registration.
    d.obrigatorio(u"CODIF"_s, u"Campo Devedor Obrigatório!!!"_s);
    montar(std::move(d));
}

// ---- write-offs ------------------------------------------------------------------------------

TFrmBxDivTrib::TFrmBxDivTrib(const ContextoTelas &ctx, QWidget *pai) : TelaRegistro(ctx, pai)
{
    setObjectName(u"FrmBxDivTrib"_s);
    // The tax write-off: it shows both the inscription type and the law fields. Its law and reason
    // rules depend on the modality.
    DefinicaoTela d(u"CdsBxDivTrib"_s, u"Lançamento de Baixa de Dívida Ativa Tributária"_s);
    comum(d);
    d.entidade();
    d.campo(u"DTINSC"_s, u"Data de Inscrição"_s, TipoCampo::Data);
    d.campo(u"ANOREF"_s, u"Ano de Referência"_s).mascara(u"9999;_"_s);
    campoReceita(d);
    campoModalidade(d);
    d.campo(u"TIPO"_s, u"Tipo de Inscrição"_s, TipoCampo::Opcoes)
        .itens(kTiposInscricao, {u"1"_s, u"2"_s, u"3"_s, u"4"_s})
        .novaLinha();
    d.campo(u"VLRPRINCIPAL"_s, u"Vlr. Principal"_s, TipoCampo::Valor).novaLinha();
    d.campo(u"VLRENCARGOS"_s, u"Vlr. Encargos"_s, TipoCampo::Valor);
    camposLei(d);
    d.campo(u"MOTIVO"_s, u"Motivo"_s).largura(60).novaLinha();
    d.campo(u"DTBAIXA"_s, u"Data da Baixa"_s, TipoCampo::Data);
    // false: this screen has no CODINSC requirement.
    verificacoesBaixa(d, false);
    montar(std::move(d));
}

TFrmBxDivNTrib::TFrmBxDivNTrib(const ContextoTelas &ctx, QWidget *pai) : TelaRegistro(ctx, pai)
{
    setObjectName(u"FrmBxDivNTrib"_s);
    DefinicaoTela d(u"CdsBxDivNTrib"_s, u"Lançamento de Baixa de Dívida Ativa não Tributária"_s);
    comum(d);
    // The fields are declared in this order, with the entity after the revenue, year and date.
    campoReceita(d);
    d.campo(u"ANOREF"_s, u"Ano de Referência"_s).mascara(u"9999;_"_s);
    d.campo(u"DTINSC"_s, u"Data de Inscrição"_s, TipoCampo::Data);
    d.entidade();
    campoModalidade(d);
    d.campo(u"VLRPRINCIPAL"_s, u"Vlr. Principal"_s, TipoCampo::Valor).novaLinha();
    d.campo(u"VLRENCARGOS"_s, u"Vlr. Encargos"_s, TipoCampo::Valor);
    // LEI_NUMERO is declared here directly rather than through camposLei. ANOLEI follows further
    // down, after CODINSC.
    d.campo(u"LEI_NUMERO"_s, u"Lei Número"_s, TipoCampo::Inteiro)
        .consulta([](TelaRegistro &t) { Leis::LocLEIClick(t); }, u"LocLEI"_s);
    d.campo(u"DTBAIXA"_s, u"Data da Baixa"_s, TipoCampo::Data).novaLinha();
    d.campo(u"MOTIVO"_s, u"Motivo"_s).largura(60);
    d.campo(u"CODINSC"_s, u"Inscrição"_s, TipoCampo::Inteiro)
        .largura(8)
        .novaLinha()
        .consulta([](TelaRegistro &t) { abrirLista<TFrmLocDivAtNTrib>(t, u"CODINSC"_s, u"CODIGO"_s); },
                  u"locInsc"_s)
        .aoSair([](TelaRegistro &t) {
            // CODINSC takes the CODIGO of the chosen non-tax registration. Leaving it with a
            // number that tcemt_inscdivntrib lacks opens that list.
            verificarLista<TFrmLocDivAtNTrib>(t, u"CODINSC"_s, u"CODIGO"_s,
                                              u"SELECT * FROM tcemt_inscdivntrib where codigo = ?"_s, true);
        });
    d.campo(u"ANOLEI"_s, u"Ano Lei"_s).mascara(u"9999;_"_s);
    // true: CODINSC is required as well.
    verificacoesBaixa(d, true);
    montar(std::move(d));
}

// ---- public debt -----------------------------------------------------------------------------

namespace {

// Trims the type and pads a one-character result with a leading zero. For example, " 1" gives
// "01", and "11" stays "11". An empty or longer text comes back trimmed, as it is.
QString doisDigitos(const QString &tipo)
{
    const QString t = tipo.trimmed();
    return t.size() == 1 ? u"0"_s + t : t;
}

// Compares the padded type with each listed code, so "1" matches u"01".
bool tipoEm(const QString &tipo, std::initializer_list<const char16_t *> lista)
{
    const QString t = doisDigitos(tipo);
    for (const char16_t *c : lista)
        if (t == QStringView(c))
            return true;
    return false;
}

// The types that enable and require the document number.
bool tipoDocumento(const QString &t)
{
    return tipoEm(t, {u"01", u"06", u"07", u"08", u"09", u"10", u"11", u"12"});
}
// The types that enable and require the creditor (CODIF).
bool tipoCredor(const QString &t)
{
    return tipoEm(t, {u"02", u"11", u"16", u"17"});
}
// The types that enable and require the bank.
bool tipoBanco(const QString &t)
{
    return tipoEm(t, {u"01", u"08", u"09"});
}

} // namespace

TFrmDividaPublica::TFrmDividaPublica(const ContextoTelas &ctx, QWidget *pai) : TelaRegistro(ctx, pai)
{
    setObjectName(u"FrmDividaPublica"_s);
    DefinicaoTela d(u"CdsDividaPublica"_s, u"Lançamento de Inscrição da Dívida Pública"_s);
    comum(d);
    d.entidade();
    // Option 1 stores "1" and option 2 stores an empty text. The rules below therefore test == "1"
    // and != "1", never "2".
    d.campo(u"CONTRATOTITULO"_s, u"Contrato/Título"_s, TipoCampo::Opcoes)
        .itens({u"1 - Contrato"_s, u"2 - Titulo da Dívida ou Letra do Tesouro"_s}, {u"1"_s, QString()})
        .aoMudar([](TelaRegistro &t) {
            // Switching to title disables CONTRATO and clears any contract already typed.
            const bool contrato = t.texto(u"CONTRATOTITULO"_s) == u"1";
            t.habilitarCampo(u"CONTRATO"_s, contrato);
            if (!contrato && !t.texto(u"CONTRATO"_s).isEmpty())
                t.definirValor(u"CONTRATO"_s, QString());
        });
    d.campo(u"LEI"_s, u"Lei"_s).largura(10).novaLinha();
    d.campo(u"DTLEI"_s, u"Data da Lei"_s, TipoCampo::Data);
    // These are static so the capture-free lambdas can name the court table.
    static const QString tabTipo = u"TIPO_DIVIDA_PUBLICA"_s;
    d.campo(u"TIPO"_s, u"Tipo da Dívida"_s)
        .largura(3)
        .consulta([](TelaRegistro &t) {
            Consultas::consultarTribunal(t, u"TIPO"_s, tabTipo, u"TDVPB_CODIGO"_s,
                                         u"T.I. TIPO DA DÍVIDA PÚBLICA"_s);
        })
        .aoSair([this](TelaRegistro &t) {
            // Leaving TIPO empty neither checks it nor changes which fields are enabled.
            if (vazio(t, u"TIPO"_s))
                return;
            Consultas::verificarTribunal(t, u"TIPO"_s, tabTipo, u"TDVPB_CODIGO"_s,
                                         u"T.I. TIPO DA DÍVIDA PÚBLICA"_s);
            // The type is applied after the check. When the typed type was unknown, the code
            // chosen from the list is the one applied.
            aplicarTipo(t.texto(u"TIPO"_s));
        });
    d.campo(u"OUTRO_TIPO"_s, u"Outro Tipo da Dívida"_s).largura(40);
    d.campo(u"NUMDOCUMENTO"_s, u"Num. Documento"_s).largura(20).novaLinha();
    static const QString tabMoeda = u"TIPO_MOEDA"_s;
    d.campo(u"TIPOMOEDA"_s, u"Tipo Moeda"_s)
        .largura(3)
        .consulta([](TelaRegistro &t) {
            Consultas::consultarTribunal(t, u"TIPOMOEDA"_s, tabMoeda, u"TMO_CODIGO"_s,
                                         u"T.I. TIPO DA MOEDA"_s);
        })
        .aoSair([](TelaRegistro &t) {
            // The currency code is checked against the court table TIPO_MOEDA whenever the field
            // is left.
            Consultas::verificarTribunal(t, u"TIPOMOEDA"_s, tabMoeda, u"TMO_CODIGO"_s,
                                         u"T.I. TIPO DA MOEDA"_s);
        });
    d.campo(u"VALORAUTORIZADO"_s, u"Valor Autorizado Lei"_s, TipoCampo::Valor).novaLinha();
    d.campo(u"VALORCONTRATADO"_s, u"Valor Contratado"_s, TipoCampo::Valor);
    d.campo(u"QTDPARCELA"_s, u"Qtd. Parcela"_s, TipoCampo::Inteiro).largura(5).novaLinha();
    d.campo(u"VALORPARCELA"_s, u"Valor Parcela"_s, TipoCampo::Valor);
    d.campo(u"DTPRIMEIRAPARCELA"_s, u"Data da 1ª Parcela"_s, TipoCampo::Data);
    // CODIF here is the creditor. It is enabled and required only for the creditor types.
    campoDevedor(d, u"Credor"_s, u"BtnFornec"_s);
    static const QString tabBanco = u"BANCO"_s;
    d.campo(u"BANCO"_s, u"Banco"_s)
        .largura(4)
        .consulta(
            [](TelaRegistro &t) {
                Consultas::consultarTribunal(t, u"BANCO"_s, tabBanco, u"BCO_CODIGO"_s, u"T.I. BANCO"_s);
            },
            u"BtnBanco"_s)
        .aoSair([](TelaRegistro &t) {
            // The bank code is checked against the court table BANCO when the field is left.
            Consultas::verificarTribunal(t, u"BANCO"_s, tabBanco, u"BCO_CODIGO"_s, u"T.I. BANCO"_s);
        });
    d.campo(u"CONTRATO"_s, u"Contrato"_s)
        .largura(8)
        .consulta([](TelaRegistro &t) { abrirLista<TFrmLocContrato>(t, u"CONTRATO"_s, u"CODIGO"_s); },
                  u"BtnContrato"_s)
        .aoSair([](TelaRegistro &t) {
            // CONTRATO is bound as text, since the field is not treated as an integer.
            verificarLista<TFrmLocContrato>(t, u"CONTRATO"_s, u"CODIGO"_s,
                                            u"select * FROM CONTRATOS where CODIGO = ?"_s, false);
        });
    d.campo(u"NUMINICIAL"_s, u"Num. Inicial"_s, TipoCampo::Inteiro).largura(8).novaLinha();
    d.campo(u"DATAINSC"_s, u"Data da Inscrição"_s, TipoCampo::Data);
    d.campo(u"SEQPRECATORIO"_s, u"Sequência de Inscrição do Precatório"_s, TipoCampo::Inteiro).largura(8);

    auto tipo = [](TelaRegistro &t) { return t.texto(u"TIPO"_s); };
    // Type "11", after padding, is the court-ordered payment. Every other type, empty included,
    // needs the law, the law date and the authorised value.
    auto naoPrecatorio = [tipo](TelaRegistro &t) { return doisDigitos(tipo(t)) != u"11"; };
    // The conditional requirements match aplicarTipo: a field is required exactly when the type
    // enables it. For example, type "08" requires NUMDOCUMENTO and BANCO, but not CODIF.
    d.obrigatorio(u"EMPRESA"_s, kEntidade)
        .obrigatorio(u"TIPO"_s, u"Campo Tipo da Dívida Obrigatório!!!"_s)
        .obrigatorio(u"LEI"_s, u"Campo \"Lei\" Obrigatório!!!"_s, naoPrecatorio)
        .obrigatorio(u"DTLEI"_s, u"Campo \"Data da Lei\" Obrigatório!!!"_s, naoPrecatorio)
        .obrigatorio(u"OUTRO_TIPO"_s, u"Campo \"Outro Tipo da Dívida\" Obrigatório!!!"_s,
                     [tipo](TelaRegistro &t) { return doisDigitos(tipo(t)) == u"99"; })
        .obrigatorio(u"NUMDOCUMENTO"_s, u"Campo \"Num.Documento\" Obrigatório!!!"_s,
                     [tipo](TelaRegistro &t) { return tipoDocumento(tipo(t)); })
        .obrigatorio(u"TIPOMOEDA"_s, u"Campo \"Tipo Moeda\" Obrigatório!!!"_s)
        .obrigatorio(u"VALORAUTORIZADO"_s, u"Campo \"Valor Autorizado Lei\" Obrigatório!!!"_s, naoPrecatorio)
        .obrigatorio(u"SEQPRECATORIO"_s, u"Campo \"Sequência de Inscrição do Precatório\" Obrigatório!!!"_s,
                     [naoPrecatorio](TelaRegistro &t) { return !naoPrecatorio(t); })
        .obrigatorio(u"VALORCONTRATADO"_s, u"Campo \"Valor Contratado\" Obrigatório!!!"_s)
        .obrigatorio(u"QTDPARCELA"_s, u"Campo \"Qtd.Parcela\" Obrigatório!!!"_s)
        .obrigatorio(u"VALORPARCELA"_s, u"Campo \"Valor Parcela\" Obrigatório!!!"_s)
        .obrigatorio(u"DTPRIMEIRAPARCELA"_s, u"Campo \"Data da 1ª Parcela\" Obrigatório!!!"_s)
        .obrigatorio(u"CODIF"_s, u"Campo \"Credor\" Obrigatório!!!"_s,
                     [tipo](TelaRegistro &t) { return tipoCredor(tipo(t)); })
        .obrigatorio(u"BANCO"_s, u"Campo \"Banco\" Obrigatório!!!"_s,
                     [tipo](TelaRegistro &t) { return tipoBanco(tipo(t)); })
        .obrigatorio(u"CONTRATO"_s, u"Campo \"Contrato\" Obrigatório!!!"_s,
                     [](TelaRegistro &t) { return t.texto(u"CONTRATOTITULO"_s) == u"1"; })
        .obrigatorio(u"NUMINICIAL"_s, u"Campo \"Num.Inicial\" Obrigatório!!!"_s,
                     [](TelaRegistro &t) { return t.texto(u"CONTRATOTITULO"_s) != u"1"; })
        .obrigatorio(u"DATAINSC"_s, u"Campo \"Data da Inscrição\" Obrigatório!!!"_s);
    // New rows start with CONTRATO disabled, until option 1 is chosen.
    d.aoIncluir = [](TelaRegistro &t) { t.habilitarCampo(u"CONTRATO"_s, false); };
    d.aoAlterar = [](TelaRegistro &t) {
        // Editing enables CONTRATO only when the stored choice is "1".
        t.habilitarCampo(u"CONTRATO"_s, t.texto(u"CONTRATOTITULO"_s) == u"1");
    };
    montar(std::move(d));
}

// Enables each type-dependent field for the type and clears the fields it disables. For example,
// type "11" enables SEQPRECATORIO, NUMDOCUMENTO and CODIF, and disables and empties OUTRO_TIPO,
// LEI, DTLEI, VALORAUTORIZADO and BANCO.
void TFrmDividaPublica::aplicarTipo(const QString &valor)
{
    const QString tipo = doisDigitos(valor);
    auto regra = [this](const QString &campo, bool habilitado, bool limpar) {
        habilitarCampo(campo, habilitado);
        // A field is written only when it is disabled, may be cleared and is not already empty. An
        // empty field is left untouched.
        if (!habilitado && limpar && !texto(campo).isEmpty())
            definirValor(campo, QString());
    };
    regra(u"OUTRO_TIPO"_s, tipo == u"99", true);
    const bool precatorio = tipo == u"11";
    regra(u"LEI"_s, !precatorio, true);
    regra(u"DTLEI"_s, !precatorio, true);
    regra(u"VALORAUTORIZADO"_s, !precatorio, true);
    // A sequence typed for a court-ordered payment does not stay hidden in a row of another type.
    regra(u"SEQPRECATORIO"_s, precatorio, true);
    regra(u"NUMDOCUMENTO"_s, tipoDocumento(tipo), true);
    regra(u"CODIF"_s, tipoCredor(tipo), true);
    regra(u"BANCO"_s, tipoBanco(tipo), true);
}

// ---- balances --------------------------------------------------------------------------------

TFrmDividaSaldo::TFrmDividaSaldo(const ContextoTelas &ctx, QWidget *pai) : TelaRegistro(ctx, pai)
{
    setObjectName(u"FrmDividaSaldo"_s);
    DefinicaoTela d(u"CdsSaldoDivida"_s, u"Lançamento de Saldo da Dívida Pública"_s);
    comum(d);
    // The debt is chosen from TCEMT_DIVIDAPUBLICA and returns its CODIGO. An unknown number opens
    // the same list.
    d.campo(u"CODDIVIDA"_s, u"Dívida"_s, TipoCampo::Inteiro)
        .largura(8)
        .consulta([](TelaRegistro &t) { abrirLista<TFrmLocDivida>(t, u"CODDIVIDA"_s, u"CODIGO"_s); })
        .aoSair([](TelaRegistro &t) {
            verificarLista<TFrmLocDivida>(t, u"CODDIVIDA"_s, u"CODIGO"_s,
                                          u"select * from TCEMT_DIVIDAPUBLICA where CODIGO = ?"_s, true);
        });
    d.campo(u"DATAREF"_s, u"Data de Referência"_s, TipoCampo::Data);
    d.campo(u"VALOR"_s, u"Valor"_s, TipoCampo::Valor).novaLinha();
    d.campo(u"QTDPARCELA"_s, u"Quantidade"_s, TipoCampo::Inteiro).largura(5);
    d.obrigatorio(u"CODDIVIDA"_s, u"Campo Dívida Obrigatório!!!"_s)
        .obrigatorio(u"DATAREF"_s, u"Campo Data de Referencia Obrigatório!!!"_s)
        .obrigatorio(u"VALOR"_s, u"Campo Valor Obrigatório!!!"_s)
        .obrigatorio(u"QTDPARCELA"_s, u"Campo Quantidade Obrigatório!!!"_s);
    // One balance per debt and date: checked on a new row and when the debt or the date changed.
    d.regra(
        [this](TelaRegistro &t) {
            const QString divida = t.texto(u"CODDIVIDA"_s).trimmed();
            const QString dataRef = t.texto(u"DATAREF"_s);
            // On an edit that kept both the debt and the date, the row would match itself, so the
            // query is skipped.
            if (m_alteracao && divida == m_dividaAntes && dataRef == m_dataAntes)
                return true;
            // The date is bound as a QDate parsed from dd/MM/yyyy, and the debt as an integer. For
            // example, debt "5" queries CODDIVIDA 5 on that day.
            const QDate dia = QDate::fromString(dataRef, u"dd/MM/yyyy"_s);
            if (!Consultas::achou(t, u"SELECT * FROM TCEMT_DIVIDASALDO WHERE CODDIVIDA = ? AND DATAREF = ?"_s,
                                  {divida.toInt(), dia}))
                return true;
            t.aviso(u"Dívida já Cadatrada na data de "_s + dataRef + u"!!!"_s);
            return false;
        },
        u"DATAREF"_s);
    // A new row always goes through the duplicate check.
    d.aoIncluir = [this](TelaRegistro &) { m_alteracao = false; };
    // The key is saved when editing starts, before anything changes, so the rule can tell an
    // untouched key from a changed one.
    d.aoAlterar = [this](TelaRegistro &t) {
        m_alteracao = true;
        m_dividaAntes = t.texto(u"CODDIVIDA"_s).trimmed();
        m_dataAntes = t.texto(u"DATAREF"_s);
    };
    montar(std::move(d));
}

// ---- lookups ---------------------------------------------------------------------------------

JanelaPesquisa::JanelaPesquisa(TDM &dm, const QString &titulo, QList<ColunaGrade> colunas,
                               const QString &todos, QList<Filtro> filtros, bool maiusculas, QWidget *pai)
    : JanelaConsulta(titulo, std::move(colunas), pai), m_dm(dm), m_todos(todos), m_filtros(std::move(filtros))
{
    // The search bar holds the text box, the filter choice and the Pesquisar button.
    auto *barra = new QHBoxLayout;
    barra->setContentsMargins(8, 0, 8, 0);
    m_texto = new QLineEdit(this);
    m_texto->setObjectName(u"EdtPesquisa"_s);
    m_escolha = new QComboBox(this);
    m_escolha->setObjectName(u"Ckemp"_s);
    // There is one choice per Filtro, in list order, so a combo index is also the index into
    // m_filtros.
    for (const Filtro &f : std::as_const(m_filtros))
        m_escolha->addItem(f.rotulo);
    auto *pes = new QPushButton(u"Pesquisar"_s, this);
    pes->setObjectName(u"Pes"_s);
    barra->addWidget(m_texto, 1);
    barra->addWidget(m_escolha);
    barra->addWidget(pes);
    // The bar is inserted at position 1 of the dialog's vertical layout. If the layout is not a
    // QVBoxLayout, the bar is not added.
    if (auto *l = qobject_cast<QVBoxLayout *>(layout()))
        l->insertLayout(1, barra);
    auto validar = [this] {
        const int i = m_escolha->currentIndex();
        const bool inteiro = i >= 0 && m_filtros[i].inteiro;
        // Integer filters get a digits-only validator. Other filters get none, so any text can be
        // typed.
        m_texto->setValidator(
            inteiro ? new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), m_texto) : nullptr);
    };
    validar();
    connect(m_escolha, &QComboBox::currentIndexChanged, this, validar);
    if (maiusculas)
        connect(m_texto, &QLineEdit::textEdited, this, [this](const QString &t) {
            // Upper-cases the text as the user types and keeps the cursor where it was. setText
            // does not emit textEdited, so this does not run again.
            const int pos = m_texto->cursorPosition();
            m_texto->setText(t.toUpper());
            m_texto->setCursorPosition(pos);
        });
    connect(pes, &QPushButton::clicked, this, &JanelaPesquisa::Pesquisar);
    connect(m_texto, &QLineEdit::returnPressed, this, &JanelaPesquisa::Pesquisar);
    // With autoDefault off, Enter in the text box searches through returnPressed and is not also
    // taken by this button.
    pes->setAutoDefault(false);
    // The dialog opens with the full list from the "all" query.
    carregar(m_todos, {});
    resize(760, 460);
}

void JanelaPesquisa::Pesquisar()
{
    const QString texto = m_texto->text().trimmed();
    const int i = m_escolha->currentIndex();
    if (texto.isEmpty() || i < 0) {
        // With vazioMostraTodos set, an empty search brings back the full list. Otherwise, the
        // grid keeps its last result.
        if (vazioMostraTodos)
            carregar(m_todos, {});
        return;
    }
    const Filtro &f = m_filtros[i];
    QVariant valor;
    // Integer filters bind the number. Text filters bind a LIKE pattern: "%SILVA%" when the filter
    // matches anywhere in the column, or "SILVA%" when it matches the start.
    if (f.inteiro)
        valor = texto.toInt();
    else
        valor = QString(f.contem ? u"%"_s + texto + u"%"_s : QString(texto + u"%"_s));
    carregar(f.sql, {valor});
}

bool JanelaPesquisa::carregar(const QString &sql, const QVariantList &valores)
{
    QString erro;
    // A failed query shows the database's reason and returns false without refreshing the grid.
    if (!ConsultaDataSet::abrir(m_dm.Conexao(), sql, valores, dados(), &erro)) {
        m_dm.Tratar_Erro(erro);
        return false;
    }
    atualizar();
    return true;
}

QString TFrmLocReceita::consultaValidas()
{
    // Selects the revenues whose CODRENUMERO equals characters 2 to 11 of a CONPLA_TCE account
    // whose BALCO starts with "4" and whose TIPO is "A". The text ends inside the WHERE clause, so
    // callers add " AND ..." conditions and their own ORDER BY.
    return u"SELECT A.* FROM RECTAB A WHERE A.CODRENUMERO IN (SELECT SUBSTRING(B.BALCO FROM 2 FOR 10) FROM "
           u"CONPLA_TCE B WHERE B.BALCO LIKE '4%' AND B.TIPO = 'A')"_s;
}

TFrmLocReceita::TFrmLocReceita(TDM &dm, QWidget *pai)
    : JanelaPesquisa(dm, u"Pesquisa Código da Receita"_s,
                     {{u"CODRE"_s, u"Receita"_s, 14}, {u"NOMRE"_s, u"Descrição"_s, 60}},
                     consultaValidas() + u" ORDER BY A.CODRE"_s,
                     {{u"Receita"_s, consultaValidas() + u" AND A.CODRE LIKE ? ORDER BY A.CODRE"_s, false},
                      {u"Descrição"_s, consultaValidas() + u" AND A.NOMRE LIKE ? ORDER BY A.CODRE"_s, true}},
                     false, pai)
{
    setObjectName(u"FrmLocReceita"_s);
    // Here, clearing the search text and pressing Pesquisar shows every valid revenue again.
    vazioMostraTodos = true;
}

TFrmLocDesfor::TFrmLocDesfor(TDM &dm, QWidget *pai)
    : JanelaPesquisa(
          dm, u"Pesquisa Credor/Fornecedor"_s,
          {{u"CODIF"_s, u"Código"_s, 8}, {u"NOME"_s, u"Nome"_s, 50}, {u"INSMF"_s, u"Documento"_s, 18}},
          u"SELECT * FROM DESFOR ORDER BY CODIF"_s,
          {{u"Código"_s, u"SELECT * FROM DESFOR WHERE CODIF = ? ORDER BY CODIF"_s, false, true},
           {u"Nome"_s, u"SELECT * FROM DESFOR WHERE UPPER(NOME) LIKE ? ORDER BY CODIF"_s, true},
           {u"Documento (CPF,CNPJ)"_s, u"SELECT * FROM DESFOR WHERE UPPER(INSMF) LIKE ? ORDER BY CODIF"_s,
            true}},
          true, pai)
{
    setObjectName(u"FrmLocDesfor"_s);
}

TFrmLocContrato::TFrmLocContrato(TDM &dm, QWidget *pai)
    : JanelaPesquisa(
          dm, u"Pesquisa Contratos"_s,
          {{u"CODIGO"_s, u"Código"_s, 8}, {u"CODIF"_s, u"Contratado"_s, 8}, {u"OBJETO"_s, u"Objeto"_s, 60}},
          u"SELECT * FROM CONTRATOS ORDER BY CODIGO"_s,
          {{u"Código"_s, u"SELECT * FROM CONTRATOS WHERE CODIGO = ? ORDER BY CODIGO"_s, false},
           {u"Objeto"_s, u"SELECT * FROM CONTRATOS WHERE UPPER(OBJETO) LIKE ? ORDER BY CODIGO"_s, true}},
          true, pai)
{
    setObjectName(u"FrmLocContrato"_s);
}

TFrmLocDivAtNTrib::TFrmLocDivAtNTrib(TDM &dm, QWidget *pai)
    : JanelaConsulta(u"Pesquisa Dívida Ativa não Tributária"_s,
                     {{u"CODIGO"_s, u"Código"_s, 6},
                      {u"EMPRESA"_s, u"Entidade"_s, 6},
                      {u"DATAINSCRICAO"_s, u"Dt. Inscrição"_s, 10},
                      {u"ANOREF"_s, u"Ano Ref."_s, 5},
                      {u"CODRE"_s, u"Receita"_s, 14},
                      {u"VALOR"_s, u"Vlr. Inscr."_s, 12},
                      {u"PROCESSOTCE"_s, u"Proc. TCE"_s, 14},
                      {u"DESCRICAO"_s, u"Descrição"_s, 40}},
                     pai)
{
    setObjectName(u"FrmLocDivAtNTrib"_s);
    // The wait window stays up while the query runs and goes away when the constructor returns.
    TfrmAguardeVista espera;
    espera.mostrar();
    QString erro;
    // Newest codes first, ordered by CODIGO DESC.
    if (!ConsultaDataSet::abrir(dm.Conexao(), u"SELECT * FROM TCEMT_INSCDIVNTRIB ORDER BY CODIGO DESC"_s, {},
                                dados(), &erro))
        dm.Tratar_Erro(erro);
    atualizar();
    resize(900, 420);
}

TFrmLocDivida::TFrmLocDivida(TDM &dm, QWidget *pai)
    : JanelaConsulta(u"Pesquisa Dívida Pública"_s,
                     {{u"CODIGO"_s, u"Código"_s, 6},
                      {u"EMPRESA"_s, u"Entidade"_s, 6},
                      {u"TIPO"_s, u"Tipo"_s, 4},
                      {u"LEI"_s, u"Lei"_s, 10},
                      {u"NUMDOCUMENTO"_s, u"Documento"_s, 20},
                      {u"VALORCONTRATADO"_s, u"Vlr. Contratado"_s, 14},
                      {u"DATAINSC"_s, u"Dt. Inscrição"_s, 10}},
                     pai)
{
    setObjectName(u"FrmLocDivida"_s);
    QString erro;
    // Every public debt, ordered by code. A failed load is shown, and the list still opens.
    if (!ConsultaDataSet::abrir(dm.Conexao(), u"SELECT * FROM TCEMT_DIVIDAPUBLICA ORDER BY CODIGO"_s, {},
                                dados(), &erro))
        dm.Tratar_Erro(erro);
    atualizar();
}
