#include "aplic/Consultas.h"

#include "aplic/Aplic2013.h"
#include "platform/DataSet.h"
#include "shell/BaseDados.h"
#include "shell/Funcoes.h"

#include <QFileInfo>

#include <optional>

namespace Consultas {

namespace {

struct ResolverLei
{
    const char16_t *tipo;
    const char16_t *resolver;
};

constexpr ResolverLei kResolvers[] = {
    {u"ORCAMENTO", u"Orçamento > Parâmetros > Orçamentário"},
    {u"PPA", u"PPA > Lei do PPA > Campo Lei e Data da Lei"},
    {u"LDO", u"LDO > Lei da LDO > Campo Lei e Data da Lei"},
    {u"LEI", u"LANÇTO MANUAL > 01.00 - Lei > Cadastre a Lei por completo"},
    {u"CONSELHO", u"LANÇTO MANUAL > 05.00 - Conselho Municipal > 05.01 Cadastro > Campo Lei e Ano"},
    {u"BENEFICIO", u"LANÇTO MANUAL > 06.00 - Previdencia > 06.01 Beneficio > Campo Lei e Ano"},
    {u"CONTRIBUICAO", u"LANÇTO MANUAL > 06.00 - Previdencia > 06.02 Contribuição > Campo Lei e Ano"},
    {u"REMUNERACAO", u"LANÇTO MANUAL > 11.00 - Responsáveis > 11.02 Remuneração > Campo Lei e Ano"},
    {u"SCI", u"LANÇTO MANUAL > 10.00 - Controle Interno > 10.01 SCI > Campo Lei e Ano"},
    {u"DIVIDAPUBLICA", u"LANÇTO MANUAL > 12.00 - Divida Publica > 12.01 Inscrição > Campo Lei e Ano"},
    {u"PATRIMONIO", u"PATRIMINIO > Cadastro > Aba Origem > Numero e data do Docto"},
};

const char16_t *resolverDoTipo(const QString &tipo)
{
    for (const ResolverLei &r : kResolvers)
        if (tipo == QStringView(r.tipo))
            return r.resolver;
    return nullptr;
}

const QString kResolverLeiNaoCadastrada = QStringLiteral("Módulo   TCE - MT > Lançamento Manual > Lei ");

} // namespace

QString VerificaLEI(Aplic2013 &g, const QString &tipo, const QString &lei, const QString &ano,
                    const QString &empresa, int registro, bool relatar)
{
    const QString numero = Funcoes::StrZero(5, lei);
    if (numero == u"00000" || Funcoes::StrZero(4, ano) == u"0000") {
        if (relatar)
            if (const char16_t *resolver = resolverDoTipo(tipo))
                g.Log(QStringLiteral("Lei/Ano não pode ser vazio"), QString::fromUtf16(resolver), registro);
        return {};
    }
    std::optional<qint64> ent;
    if (!empresa.isEmpty()) {
        bool ok = false;
        const int e = empresa.trimmed().toInt(&ok);
        if (!ok) {
            // The entity column is compared as a number: a text that is not one cannot match.
            g.Log(QStringLiteral("Entidade inválida na consulta da Lei (Entidade:") + empresa +
                      QStringLiteral(" Lei:") + lei + u')',
                  kResolverLeiNaoCadastrada, registro);
            return {};
        }
        ent = e;
    }
    // Five digits always fit the law column.
    if (g.consultas.leiCadastrada(g.dm().Conexao(), numero.toLongLong(), ent))
        return numero + u'/' + ano;
    if (relatar)
        g.Log(QStringLiteral("Lei não esta cadastrada na tabela de Leis (Lei:") + lei + u')',
              kResolverLeiNaoCadastrada, registro);
    return {};
}

QString AchaTipoContaContabil(QStringView texto)
{
    if (!texto.isEmpty() && texto.front() != u'0')
        return texto.first(1).toString();
    const qsizetype hifen = texto.indexOf(u'-');
    const QStringView prefixo = hifen < 0 ? QStringView() : texto.sliced(hifen + 1).left(4);
    if (prefixo == u"3114")
        return QStringLiteral("1");
    if (prefixo == u"3121")
        return QStringLiteral("4");
    return QStringLiteral("3"); // 3112, 3113 and every other prefix
}

QString TAM(QStringView texto)
{
    constexpr qsizetype kLargura = 11; // the twelve places of the account mask, less one
    QString t = texto.toString();
    if (t.size() < kLargura)
        t += QString(kLargura - t.size(), u'0');
    return t;
}

bool DEVOLVE_CODRE(const QHash<QString, QString> &contas, QString &CodRec)
{
    const QString candidato = TAM(QString(u'4' + Funcoes::OnlyDigit(CodRec).left(10)));
    QString codigo = candidato.mid(1);
    bool achou = contas.contains(candidato);
    if (!achou) {
        // Up the account tree: each place from the last to the second becomes "0" in turn.
        QString conta = candidato;
        for (qsizetype pos = conta.size(); pos >= 2; --pos) {
            conta[pos - 1] = u'0';
            const auto it = contas.constFind(conta);
            if (it == contas.constEnd())
                continue;
            // Only the top account was left: nothing usable.
            if (pos >= 3 && it.value() != u"S") {
                achou = true;
                codigo = conta.mid(1);
            }
            break;
        }
    }
    CodRec = Funcoes::AchaCODRE(codigo);
    return achou;
}

bool DEVOLVE_CODRE(Aplic2013 &g, QString &CodRec)
{
    return DEVOLVE_CODRE(g.consultas.contasReceita(g.dm().Conexao()), CodRec);
}

QString ProcuraReceitaManual(Aplic2013 &g, const QString &codigo, int registro)
{
    QString convertido = codigo;
    const bool ok = DEVOLVE_CODRE(g, convertido);
    if (!ok || g.CdsVer.find(QStringLiteral("ESPRC_CODIGO"), {convertido}) < 0) {
        g.Advertencia = true;
        g.Log(
            QStringLiteral("ADVERTÊNCIA: Cód. Receita \"") + convertido +
                QStringLiteral("\"  não foi encontrado na tabela de ESPECIFICACAO_RECEITA do sistema APLIC."),
            QStringLiteral("Verifique a conta utilizada."), registro);
    }
    return convertido;
}

bool ExisteNaPasta(const Aplic2013 &g, const QString &nome)
{
    const QString base = QFileInfo(QString(nome).replace(u'\\', u'/')).fileName();
    return !base.isEmpty() && QFileInfo::exists(g.pastaNativa() + base);
}

bool atribuirInteiro(Aplic2013 &g, DataSet &ds, const QString &campo, const QString &valor,
                     const QString &resolver, int registro)
{
    try {
        ds.setString(campo, valor);
        return true;
    } catch (const DataSetError &) {
        g.Log(QStringLiteral("Valor inválido para o campo ") + campo + QStringLiteral(": \"") + valor + u'"',
              resolver, registro);
        return false;
    }
}

} // namespace Consultas
