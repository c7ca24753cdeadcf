#include "shell/TabelasTribunal.h"

#include "platform/DataPacketReader.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// "banco" -> "banco.XML"; a name that already ends with ".xml" keeps it.
QString nomeArquivo(const QString &nome)
{
    return nome.endsWith(u".xml", Qt::CaseInsensitive) ? nome : nome + u".XML"_s;
}

bool nomeSimples(const QString &nome)
{
    return !nome.isEmpty() && !nome.contains(u'/') && !nome.contains(u'\\') && nome != u"." && nome != u"..";
}

} // namespace

namespace TabelasTribunal {

QStringList nomes()
{
    return {u"BANCO"_s,
            u"ESPECIFICACAO_RECEITA"_s,
            u"TIPO_SANCAO"_s,
            u"PROC_LICIT_TIPO_DOCUMENTO"_s,
            u"FONTE_RECURSO"_s,
            u"TIPO_ORGAO"_s,
            u"TIPO_CONSELHO_MUNICIPAL"_s,
            u"MODALIDADE_BAIXA_DIVIDA_ATIVA"_s,
            u"TIPO_DIVIDA_PUBLICA"_s,
            u"TIPO_MOEDA"_s,
            u"SISTEMA_ADMINISTRATIVO"_s,
            u"TIPO_RESPONSAVEL"_s,
            u"TIPO_BEM"_s,
            u"NATUREZA_LEI"_s,
            u"TIPO_IMPACTO_LRF"_s,
            u"TIPO_PASSIVO_CONTINGENTE"_s,
            u"TIPO_DOCUMENTO_DIVERSO"_s};
}

QString localizar(const QString &pasta, const QString &nome)
{
    if (!nomeSimples(nome) || pasta.isEmpty())
        return {};
    const QDir dir(pasta);
    const QString arquivo = nomeArquivo(nome);
    // The name as given, then as the court writes it, then any case.
    for (const QString &tentativa : {arquivo, arquivo.toUpper()}) {
        const QFileInfo fi(dir.filePath(tentativa));
        if (fi.isFile())
            return QDir::toNativeSeparators(fi.filePath());
    }
    QStringList achados;
    const QStringList todos = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &f : todos) {
        if (f.compare(arquivo, Qt::CaseInsensitive) == 0)
            achados.append(f);
    }
    if (achados.isEmpty())
        return {};
    return QDir::toNativeSeparators(dir.filePath(achados.first()));
}

bool existe(const QString &pasta, const QString &nome)
{
    return !localizar(pasta, nome).isEmpty();
}

bool carregar(const QString &pasta, const QString &nome, DataSet &destino, QString *erro)
{
    const QString caminho = localizar(pasta, nome);
    if (caminho.isEmpty()) {
        if (erro) {
            const QString esperado =
                nomeSimples(nome) ? QDir(pasta).filePath(nomeArquivo(nome).toUpper()) : nome;
            *erro = u"Arquivo \"%1\" não encontrado!"_s.arg(QDir::toNativeSeparators(esperado));
        }
        return false;
    }
    return DataPacketReader::readFile(caminho, destino, erro);
}

} // namespace TabelasTribunal

bool TabelaTribunal::carregar(const QString &pasta, const QString &nome, QString *erro)
{
    m_nome = nome;
    m_carregada = TabelasTribunal::carregar(pasta, nome, m_dados, erro);
    if (!m_carregada)
        m_dados.setFields({});
    return m_carregada;
}

bool TabelaTribunal::contem(const QString &campo, const QString &valor) const
{
    return m_carregada && m_dados.find(campo, {valor}) >= 0;
}

bool TabelaTribunal::localizar(const QString &campo, const QString &valor)
{
    return m_carregada && m_dados.locate(campo, {valor});
}

QString TabelaTribunal::valor(const QString &campoChave, const QString &chave,
                              const QString &campoResultado) const
{
    if (!m_carregada)
        return {};
    return m_dados.lookup(campoChave, {chave}, campoResultado);
}
