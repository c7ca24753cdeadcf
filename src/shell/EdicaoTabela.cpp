#include "shell/EdicaoTabela.h"

#include "shell/ConsultaDataSet.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlIndex>

using namespace Qt::StringLiterals;

EdicaoTabela::EdicaoTabela(TDM &dm, const DefinicaoEdicao &definicao) : m_dm(dm), m_def(definicao)
{
    const QString tabela = QString::fromLatin1(m_def.tabela);
    m_destino.tabela = tabela.isEmpty() ? tabelaDaConsulta(QString::fromLatin1(m_def.sql)) : tabela;
    const QString chave = QString::fromLatin1(m_def.chave);
    if (!chave.isEmpty())
        m_destino.chave = chave.split(u',', Qt::SkipEmptyParts);
}

QString EdicaoTabela::tabelaDaConsulta(const QString &sql)
{
    static const QRegularExpression re(u"\\bFROM\\s+([A-Za-z_][A-Za-z0-9_$]*)"_s,
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(sql);
    return m.hasMatch() ? m.captured(1).toUpper() : QString();
}

QVariantMap EdicaoTabela::chaveAtual() const
{
    QVariantMap chave;
    const RowView r = m_dados.current();
    if (!r.isValid())
        return chave;
    QStringList campos = m_destino.chave;
    if (campos.isEmpty()) {
        const QSqlIndex pk = m_dm.Conexao().primaryIndex(m_destino.tabela);
        for (int i = 0; i < pk.count(); ++i)
            campos.append(pk.fieldName(i));
    }
    if (campos.isEmpty()) {
        for (int i = 0; i < m_dados.fieldCount(); ++i)
            campos.append(m_dados.fieldDef(i).name);
    }
    for (const QString &c : std::as_const(campos)) {
        if (m_dados.fieldIndex(c) >= 0)
            chave.insert(c, r.asString(c));
    }
    return chave;
}

bool EdicaoTabela::recarregar(QString *erro)
{
    QVariantMap alvo = m_posicionar.isEmpty() ? chaveAtual() : m_posicionar;
    m_posicionar.clear();
    if (!ConsultaDataSet::abrir(m_dm.Conexao(), QString::fromLatin1(m_def.sql), m_parametros, m_dados, erro))
        return false;
    if (!alvo.isEmpty()) {
        QStringList valores;
        for (auto it = alvo.cbegin(); it != alvo.cend(); ++it)
            valores.append(it.value().toString());
        m_dados.locate(alvo.keys().join(u';'), valores);
    }
    return true;
}

ResultadoGravacao EdicaoTabela::gravar()
{
    ResultadoGravacao r;
    if (m_dados.state() != DataSet::State::Browse)
        m_dados.post();
    const QVariantMap atual = chaveAtual();
    GravacaoTD td(m_dm);
    if (!td.valida()) {
        r.ok = false;
        r.errosBanco.append(m_dm.Conexao().lastError().text());
        return r;
    }
    ResultadoAplicacao a;
    if (m_dados.hasChanges())
        a = aplicarAlteracoes(m_dm.Conexao(), m_dados, m_destino, m_limiteErros);
    if (!td.concluir(a.erros)) {
        r.ok = false;
        r.errosBanco = a.mensagens;
        if (r.errosBanco.isEmpty())
            r.errosBanco.append(m_dm.Conexao().lastError().text());
        return r;
    }
    // The row saved last is shown after the next reload; a new row is found by the key the
    // database gave it.
    m_posicionar = atual;
    if (!a.chavesInseridas.isEmpty() && !a.chavesInseridas.constLast().isEmpty())
        for (auto it = a.chavesInseridas.constLast().cbegin(); it != a.chavesInseridas.constLast().cend();
             ++it)
            m_posicionar.insert(it.key(), it.value());
    m_dados.mergeChangeLog();
    return r;
}

void EdicaoTabela::iniciarRegistro()
{
    if (m_def.codigoZero && m_dados.fieldIndex(u"CODIGO") >= 0)
        m_dados.setInteger(u"CODIGO", 0);
}
