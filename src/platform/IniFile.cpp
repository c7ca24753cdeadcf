#include "platform/IniFile.h"

#include "platform/Cp1252.h"

#include <QFile>
#include <QSaveFile>

namespace {

bool mesmoNome(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

bool gravarArquivoAtomico(const QString &caminho, const QByteArray &bytes, QString *erro)
{
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        if (erro)
            *erro = QStringLiteral("Não foi possível gravar o arquivo ") + caminho + QStringLiteral(": ") +
                    f.errorString();
        f.cancelWriting();
        return false;
    }
    return true;
}

IniFile::IniFile(QString caminho) : m_caminho(std::move(caminho))
{
    QFile f(m_caminho);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = f.readAll();
    m_lido = true;
    const QString texto = Cp1252::decode(bytes);
    QString secao;
    const auto linhas = QStringView(texto).split(u'\n');
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        QStringView l = linhas[i];
        if (l.endsWith(u'\r'))
            l.chop(1);
        if (i == linhas.size() - 1 && l.isEmpty())
            break; // the file ended with a line break
        Linha linha;
        linha.texto = l.toString();
        const QStringView t = l.trimmed();
        if (t.startsWith(u'[')) {
            const qsizetype fim = t.indexOf(u']');
            secao = (fim < 0 ? t.mid(1) : t.mid(1, fim - 1)).trimmed().toString();
            linha.secao = secao;
        } else if (!t.isEmpty() && !t.startsWith(u';')) {
            const qsizetype igual = t.indexOf(u'=');
            if (igual > 0) {
                linha.secao = secao;
                linha.chave = t.left(igual).trimmed().toString();
                linha.valor = t.mid(igual + 1).trimmed().toString();
            }
        }
        m_linhas.append(std::move(linha));
    }
}

qsizetype IniFile::acharSecao(const QString &secao) const
{
    for (qsizetype i = 0; i < m_linhas.size(); ++i) {
        if (m_linhas[i].chave.isEmpty() && !m_linhas[i].secao.isNull() &&
            mesmoNome(m_linhas[i].secao, secao) && m_linhas[i].texto.trimmed().startsWith(u'['))
            return i;
    }
    return -1;
}

qsizetype IniFile::acharChave(const QString &secao, const QString &chave) const
{
    for (qsizetype i = 0; i < m_linhas.size(); ++i) {
        const Linha &l = m_linhas[i];
        if (!l.chave.isEmpty() && mesmoNome(l.chave, chave) && mesmoNome(l.secao, secao))
            return i;
    }
    return -1;
}

bool IniFile::temSecao(const QString &secao) const
{
    return acharSecao(secao) >= 0;
}

bool IniFile::temChave(const QString &secao, const QString &chave) const
{
    return acharChave(secao, chave) >= 0;
}

QString IniFile::lerTexto(const QString &secao, const QString &chave, const QString &padrao) const
{
    const qsizetype i = acharChave(secao, chave);
    return i < 0 ? padrao : m_linhas[i].valor;
}

int IniFile::lerInteiro(const QString &secao, const QString &chave, int padrao) const
{
    const qsizetype i = acharChave(secao, chave);
    if (i < 0)
        return padrao;
    bool ok = false;
    const int v = m_linhas[i].valor.toInt(&ok);
    return ok ? v : padrao;
}

bool IniFile::lerLogico(const QString &secao, const QString &chave, bool padrao) const
{
    return lerInteiro(secao, chave, padrao ? 1 : 0) != 0;
}

void IniFile::gravarTexto(const QString &secao, const QString &chave, const QString &valor)
{
    Linha nova;
    nova.secao = secao;
    nova.chave = chave;
    nova.valor = valor.trimmed();
    const qsizetype existente = acharChave(secao, chave);
    if (existente >= 0) {
        if (m_linhas[existente].valor == nova.valor)
            return;
        nova.chave = m_linhas[existente].chave; // keep the key's spelling
        nova.secao = m_linhas[existente].secao;
        nova.texto = nova.chave + u'=' + valor;
        m_linhas[existente] = std::move(nova);
        m_alterado = true;
        return;
    }
    nova.texto = chave + u'=' + valor;
    qsizetype s = acharSecao(secao);
    if (s < 0) {
        Linha cab;
        cab.secao = secao;
        cab.texto = u'[' + secao + u']';
        m_linhas.append(std::move(cab));
        nova.secao = secao;
        m_linhas.append(std::move(nova));
    } else {
        nova.secao = m_linhas[s].secao;
        qsizetype pos = s + 1;
        for (qsizetype i = s + 1; i < m_linhas.size(); ++i) {
            if (m_linhas[i].chave.isEmpty() && m_linhas[i].texto.trimmed().startsWith(u'['))
                break;
            if (!m_linhas[i].chave.isEmpty())
                pos = i + 1;
        }
        m_linhas.insert(pos, std::move(nova));
    }
    m_alterado = true;
}

void IniFile::gravarInteiro(const QString &secao, const QString &chave, int valor)
{
    gravarTexto(secao, chave, QString::number(valor));
}

void IniFile::gravarLogico(const QString &secao, const QString &chave, bool valor)
{
    gravarTexto(secao, chave, valor ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::salvar(QString *erro)
{
    if (!m_alterado)
        return true;
    QByteArray bytes;
    for (const Linha &l : std::as_const(m_linhas)) {
        Cp1252::appendEncoded(bytes, l.texto);
        bytes += "\r\n";
    }
    if (!gravarArquivoAtomico(m_caminho, bytes, erro))
        return false;
    m_alterado = false;
    m_lido = true;
    return true;
}
