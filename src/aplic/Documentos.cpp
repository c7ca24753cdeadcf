// The registration of the court documents that the generated files name (TCEMT_DOCDIVERSOS),
// which the DOCUMENTO_DIVERSO file lists at the end of the group.

#include "aplic/Aplic2013.h"
#include "aplic/Checagens.h"
#include "shell/BaseDados.h"
#include "shell/Funcoes.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <stdexcept>

namespace {

const QString kResolverDocumentos =
    QStringLiteral("Menu Aplic > Lançamento Manual > 15 - Documentos > Documentos Diversos");

} // namespace

void Aplic2013::IncluiDocumento_Diversos(const QString &NumSequencia)
{
    // Documents are registered only for the dated uploads: "Tempestivos" and December.
    if (noGrupo(Grupos::Grupo::Orcamento) || noGrupo(Grupos::Grupo::CargaInicial) ||
        (noGrupo(Grupos::Grupo::Mensal) && Mes != u"12"))
        return;
    const int registro = CdsGeral.recNo();
    bool ok = false;
    const int sequencia = NumSequencia.trimmed().toInt(&ok);
    if (!ok || sequencia < 0) {
        Log(QStringLiteral("Sequência do documento inválida (") + NumSequencia +
                QStringLiteral("): o documento não foi registrado em Documentos Diversos."),
            kResolverDocumentos, registro);
        return;
    }
    const QString nome = QStringLiteral("DD_") + Ano + Mes + u'_' + Funcoes::IntZero(5, sequencia);
    const QString numero = Funcoes::StrZero(11, NumSequencia) + u'/' + Ano;
    const int mes = Mes.toInt();
    const bool tempestivo = noGrupo(Grupos::Grupo::Tempestivos);

    QElapsedTimer relogio; // the registration is database work: it counts as such in the profile
    relogio.start();
    QSqlQuery q(m_dm.Conexao());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT CODIGO, DD_NOMEARQPDF FROM TCEMT_DOCDIVERSOS WHERE DD_NUMERO = ? AND "
                             "DD_EXERCICIO = ? AND DD_MESCOMPETENCIA = ? ORDER BY CODIGO"));
    q.addBindValue(numero);
    q.addBindValue(Ano);
    q.addBindValue(mes);
    if (!q.exec())
        throw std::runtime_error(q.lastError().text().toStdString());
    // The row of the same document is kept when its name is unchanged; a row under another
    // name stays as it is and the document gets a row of its own (once: a second call finds it).
    QVariant codigo;
    while (codigo.isNull() && q.next())
        if (q.value(1).toString() == nome)
            codigo = q.value(0);
    q.finish();
    const bool novo = codigo.isNull();
    if (novo)
        codigo = AchaProxRegistro().toInt();
    ++QtdDocGerado;

    QString erro;
    {
        GravacaoTD td(m_dm);
        QSqlQuery w(m_dm.Conexao());
        QString sql = novo ? QStringLiteral(
                                 "INSERT INTO TCEMT_DOCDIVERSOS (DD_NUMERO, DD_EXERCICIO, DD_MESCOMPETENCIA, "
                                 "DD_NOMEARQPDF, TIPO, DATA_TEMP, CODIGO) VALUES (?, ?, ?, ?, ?, ?, ?)")
                           : QStringLiteral("UPDATE TCEMT_DOCDIVERSOS SET DD_NUMERO = ?, DD_EXERCICIO = ?, "
                                            "DD_MESCOMPETENCIA = ?, DD_NOMEARQPDF = ?, TIPO = ?") +
                                 (tempestivo ? QStringLiteral(", DATA_TEMP = ?") : QString()) +
                                 QStringLiteral(" WHERE CODIGO = ?");
        w.prepare(sql);
        w.addBindValue(numero);
        w.addBindValue(Ano);
        w.addBindValue(mes);
        w.addBindValue(nome);
        w.addBindValue(TipoPasta);
        if (novo || tempestivo)
            w.addBindValue(tempestivo ? QVariant(Checagens::dataPonto(DTemp))
                                      : QVariant(QMetaType(QMetaType::QDate)));
        w.addBindValue(codigo);
        const bool gravou = td.valida() && w.exec() && w.numRowsAffected() == 1;
        if (!gravou)
            erro = td.valida() ? w.lastError().text() : m_dm.Conexao().lastError().text();
        w.finish();
        if (!td.concluir(gravou ? 0 : 1) && erro.isEmpty())
            erro = m_dm.Conexao().lastError().text();
    }
    somarTempoBanco(relogio.nsecsElapsed());
    if (!erro.isEmpty()) {
        Advertencia = true;
        Log(QStringLiteral("O documento ") + nome + QStringLiteral(" (") + numero +
                QStringLiteral(") não foi registrado em Documentos Diversos: ") + erro.trimmed(),
            kResolverDocumentos, registro);
    }
}
