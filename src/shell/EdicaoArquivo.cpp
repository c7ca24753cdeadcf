#include "shell/EdicaoArquivo.h"

#include "platform/DataPacketReader.h"
#include "platform/DataPacketWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

EdicaoArquivo::EdicaoArquivo(QList<FieldDef> campos) : m_campos(std::move(campos)), m_dados(m_campos) {}

bool EdicaoArquivo::gravarVazio(QString *erro)
{
    if (!m_erroLeitura.isEmpty()) {
        if (erro)
            *erro = m_erroLeitura;
        return false;
    }
    m_dados.setFields(m_campos);
    return DataPacketWriter::save(m_dados, m_arquivo, erro);
}

bool EdicaoArquivo::abrir(const QString &caminho, QString *erro)
{
    m_arquivo = caminho;
    return recarregar(erro);
}

bool EdicaoArquivo::lerBytes(QByteArray *bytes, QString *motivo) const
{
    if (QFileInfo(m_arquivo).isDir()) {
        *motivo = u"há uma pasta com esse nome"_s;
        return false;
    }
    QFile f(m_arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        *motivo = f.error() == QFileDevice::PermissionsError
                      ? u"sem permissão de leitura"_s
                      : u"o arquivo não pôde ser aberto (%1)"_s.arg(f.errorString());
        return false;
    }
    const qint64 limite = DataPacketLimits{}.maxFileSize;
    if (f.size() > limite) {
        *motivo = u"o arquivo tem %1 bytes, acima do limite de %2 bytes"_s.arg(f.size()).arg(limite);
        return false;
    }
    *bytes = f.read(limite + 1);
    if (f.error() != QFileDevice::NoError) {
        *motivo = u"erro de leitura (%1)"_s.arg(f.errorString());
        return false;
    }
    if (bytes->size() > limite) {
        *motivo = u"o arquivo passou de %1 bytes durante a leitura"_s.arg(limite);
        return false;
    }
    return true;
}

bool EdicaoArquivo::recarregar(QString *erro)
{
    if (m_arquivo.isEmpty())
        return false;
    m_erroLeitura.clear();
    const QString nome = QDir::toNativeSeparators(m_arquivo);
    if (QFileInfo::exists(m_arquivo)) {
        QByteArray bytes;
        QString motivo;
        if (!lerBytes(&bytes, &motivo)) {
            // Not read is not damaged: the file stays for the user to mend, and nothing is
            // written over it.
            m_dados.setFields(m_campos);
            m_erroLeitura = u"Não foi possível ler o arquivo \"%1\": %2.\rO arquivo foi mantido como está e "
                            u"nada será gravado nele até que possa ser lido."_s.arg(nome, motivo);
            if (erro)
                *erro = m_erroLeitura;
            return false;
        }
        if (DataPacketReader::readBytes(bytes, nome, m_dados, nullptr)) {
            if (!m_dados.isEmpty())
                m_dados.first();
            return true;
        }
    }
    // Missing, or read whole but not a data packet: an empty file takes its place.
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
    if (!m_erroLeitura.isEmpty()) {
        r.ok = false;
        r.erro = m_erroLeitura;
        return r;
    }
    QString erro;
    if (!DataPacketWriter::save(m_dados, m_arquivo, &erro)) {
        r.ok = false;
        r.erro = erro;
        return r;
    }
    m_dados.mergeChangeLog();
    return r;
}
