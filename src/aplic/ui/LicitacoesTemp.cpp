#include "aplic/ui/LicitacoesTemp.h"

#include "shell/BaseDados.h"
#include "shell/ExecSQL.h"
#include "shell/Funcoes.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

QString textoCodigo(const QVariant &codigo)
{
    return codigo.isNull() ? QString() : codigo.toString();
}

} // namespace

LicitacoesTemp::LicitacoesTemp(TDM &dm) : m_dm(dm)
{
    CdsLicit.setFields(
        {FieldDef::integer(QStringLiteral("EMPRESA")), FieldDef::integer(QStringLiteral("NUMLIC")),
         FieldDef::text(QStringLiteral("PROCLIC"), 9), FieldDef::text(QStringLiteral("LICIT"), 60),
         FieldDef::date(QStringLiteral("DATAE")), FieldDef::date(QStringLiteral("DTPUB")),
         FieldDef::date(QStringLiteral("DTHOM")), FieldDef::text(QStringLiteral("COMP"), 40),
         FieldDef::text(QStringLiteral("TIPOPUB"), 60), FieldDef::date(QStringLiteral("DTENVIO_TCE"))});
}

QString LicitacoesTemp::situacaoLicitacao(const QVariant &comp)
{
    static const char16_t *const kTextos[] = {u"0 - LICITAÇÃO INICIADA", u"1 - LICITAÇÃO ABERTA",
                                              u"2 - LICITAÇÃO CLASSIFICADA", u"3 - LICITAÇÃO ENCERRADA",
                                              u"4 - LICITAÇÃO ANULADA"};
    bool ok = false;
    const int c = comp.toInt(&ok);
    if (ok && !comp.isNull() && c >= 0 && c < int(std::size(kTextos)))
        return QString::fromUtf16(kTextos[c]);
    return textoCodigo(comp) + QStringLiteral(" - OUTROS");
}

QString LicitacoesTemp::situacaoPublicacao(bool temPublicacao, const QVariant &situacao)
{
    if (!temPublicacao)
        return QStringLiteral("### SEM PUBLICAÇÃO REGISTRADA ###");
    static const char16_t *const kTextos[] = {u"01 - ABERTURA",
                                              u"02 - RETIFICAÇÃO DO EDITAL DE ABERTURA",
                                              u"03 - CANCELAMENTO",
                                              u"04 - PRORROGAÇÃO",
                                              u"05 - HOMOLOGAÇÃO",
                                              u"06 - RETIFICAÇÃO DA HOMOLOGAÇÃO",
                                              u"07 - LICITAÇÃO FRACASSADA",
                                              u"08 - LICITAÇÃO DESERTA",
                                              u"09 - ANULAÇÃO",
                                              u"10 - REVOGAÇÃO",
                                              u"11 - SUSPENSÃO / PARALISAÇÃO",
                                              u"12 - ADESÃO À ATA DE REGISTRO DE PREÇO"};
    bool ok = false;
    const int s = situacao.toInt(&ok);
    if (ok && !situacao.isNull() && s >= 1 && s <= int(std::size(kTextos)))
        return QString::fromUtf16(kTextos[s - 1]);
    return textoCodigo(situacao) + QStringLiteral(" - OUTROS");
}

bool LicitacoesTemp::abrir(int entidade, QString *erro)
{
    m_entidade = entidade;
    QSqlQuery q(m_dm.Conexao());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT COALESCE(C.EMPRESA, (SELECT CADCLI.EMPRESA FROM CADCLI)) AS EMPRESA, C.NUMLIC, C.PROCLIC, "
        "UPPER(C.LICIT) AS LICIT, C.DATAE, C.DTPUB, C.DTHOM, C.COMP, "
        "(SELECT COUNT(*) FROM PUBLICLIC P WHERE P.NUMLIC = C.NUMLIC) AS QTDPUB, "
        "(SELECT FIRST 1 P.SITUACAOTCE FROM PUBLICLIC P WHERE P.NUMLIC = C.NUMLIC "
        "ORDER BY P.DTPUB || P.HORPUB DESC) AS SITPUB, C.DTENVIO_TCE "
        "FROM CADLIC C WHERE C.EMPRESA = ? ORDER BY C.LICIT DESC"));
    q.addBindValue(entidade);
    if (!q.exec()) {
        if (erro)
            *erro = q.lastError().text();
        return false;
    }
    CdsLicit.clear();
    while (q.next()) {
        CdsLicit.append();
        CdsLicit.setValue(u"EMPRESA", q.value(0));
        CdsLicit.setValue(u"NUMLIC", q.value(1));
        CdsLicit.setValue(u"PROCLIC", q.value(2));
        CdsLicit.setValue(u"LICIT", q.value(3));
        CdsLicit.setValue(u"DATAE", q.value(4));
        CdsLicit.setValue(u"DTPUB", q.value(5));
        CdsLicit.setValue(u"DTHOM", q.value(6));
        CdsLicit.setString(u"COMP", situacaoLicitacao(q.value(7)));
        CdsLicit.setString(u"TIPOPUB", situacaoPublicacao(q.value(8).toInt() > 0, q.value(9)));
        CdsLicit.setValue(u"DTENVIO_TCE", q.value(10));
        CdsLicit.post();
    }
    CdsLicit.mergeChangeLog();
    CdsLicit.first();
    return true;
}

LicitacoesTemp::Gravacao LicitacoesTemp::gravarDataEnvio(int linha, const QString &texto)
{
    if (linha < 0 || linha >= CdsLicit.recordCount())
        return Gravacao::Falhou;
    QVariant data = QVariant(QMetaType(QMetaType::QDate));
    if (!Funcoes::OnlyDigit(texto).isEmpty()) {
        const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid())
            return Gravacao::DataInvalida;
        data = d;
    }
    const RowView r = CdsLicit.row(linha);
    const QVariant numlic = r.value(u"NUMLIC");
    const QVariant empresa = r.value(u"EMPRESA");
    if (!ExecSQL(m_dm,
                 QStringLiteral("UPDATE CADLIC C SET C.DTENVIO_TCE = ? WHERE C.NUMLIC = ? AND C.EMPRESA = ?"),
                 {data, numlic, empresa}))
        return Gravacao::Falhou;
    return Gravacao::Gravada;
}

bool LicitacoesTemp::reabrir(int linha, QString *erro)
{
    if (!abrir(m_entidade, erro))
        return false;
    if (CdsLicit.recordCount() > 0)
        CdsLicit.setPosition(qBound(0, linha, CdsLicit.recordCount() - 1));
    return true;
}

QString LicitacoesTemp::dataEnvio(int linha) const
{
    if (linha < 0 || linha >= CdsLicit.recordCount())
        return {};
    const RowView r = CdsLicit.row(linha);
    return r.isNull(u"DTENVIO_TCE") ? QString()
                                    : r.asDate(u"DTENVIO_TCE").toString(QStringLiteral("dd/MM/yyyy"));
}

const QStringList &LicitacoesTemp::opcoesFiltro()
{
    static const QStringList o = {
        QStringLiteral("Nº da Licitação"),        QStringLiteral("Descrição da Licitação"),
        QStringLiteral("Data do Edital"),         QStringLiteral("Data da Publicação"),
        QStringLiteral("Data da Homologação"),    QStringLiteral("Situação da Licitação"),
        QStringLiteral("Situação da Publicação"), QStringLiteral("Data de Geração")};
    return o;
}

const QStringList &LicitacoesTemp::camposFiltro()
{
    static const QStringList c = {QStringLiteral("PROCLIC"), QStringLiteral("LICIT"),
                                  QStringLiteral("DATAE"),   QStringLiteral("DTPUB"),
                                  QStringLiteral("DTHOM"),   QStringLiteral("COMP"),
                                  QStringLiteral("TIPOPUB"), QStringLiteral("DTENVIO_TCE")};
    return c;
}

void LicitacoesTemp::filtrar(int opcao, const QString &texto)
{
    const QString t = texto.trimmed().isEmpty() ? QString() : texto;
    if (t.isEmpty() || opcao < 0 || opcao >= camposFiltro().size()) {
        CdsLicit.clearFilter();
        return;
    }
    const int campo = CdsLicit.field(camposFiltro()[opcao]);
    CdsLicit.setFilter(
        [campo, t](const RowView &r) { return r.asString(campo).contains(t, Qt::CaseInsensitive); });
}
