#include "shell/EdicaoArquivo.h"

#include "platform/DataPacketReader.h"
#include "platform/DataPacketWriter.h"

#include <QFileInfo>

EdicaoArquivo::EdicaoArquivo(QList<FieldDef> campos) : m_campos(std::move(campos)), m_dados(m_campos) {}

bool EdicaoArquivo::gravarVazio(QString *erro)
{
    m_dados.setFields(m_campos);
    return DataPacketWriter::save(m_dados, m_arquivo, erro);
}

bool EdicaoArquivo::abrir(const QString &caminho, QString *erro)
{
    m_arquivo = caminho;
    return recarregar(erro);
}

bool EdicaoArquivo::recarregar(QString *erro)
{
    if (m_arquivo.isEmpty())
        return false;
    if (QFileInfo(m_arquivo).isFile()) {
        QString falha;
        if (DataPacketReader::readFile(m_arquivo, m_dados, &falha)) {
            if (!m_dados.isEmpty())
                m_dados.first();
            return true;
        }
    }
    // Missing or not a data packet: an empty file takes its place.
    return gravarVazio(erro);
}

bool EdicaoArquivo::limpar(QString *erro)
{
    return gravarVazio(erro);
}

ResultadoGravacao EdicaoArquivo::gravar()
{
    ResultadoGravacao r;
    if (m_dados.state() != DataSet::State::Browse)
        m_dados.post();
    QString erro;
    if (!DataPacketWriter::save(m_dados, m_arquivo, &erro)) {
        r.ok = false;
        r.erro = erro;
        return r;
    }
    m_dados.mergeChangeLog();
    return r;
}
