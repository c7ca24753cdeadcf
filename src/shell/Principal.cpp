#include "shell/Principal.h"

#include "platform/DataPacketReader.h"
#include "platform/DataPacketWriter.h"
#include "platform/DataSet.h"
#include "platform/IniFile.h"
#include "shell/Programa.h"
#include "shell/TrataErros.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace Principal {

namespace {
QString g_anoAtu;
constexpr QChar CR = u'\r';

IniFile zunaIni()
{
    return IniFile(TrataErros::CaminhoNativo(TrataErros::camIniUsuario(QStringLiteral("ZUNA.INI"))) +
                   QStringLiteral("ZUNA.INI"));
}
} // namespace

QString AnoAtu()
{
    return g_anoAtu;
}

void definirAnoAtu(const QString &ano)
{
    g_anoAtu = ano;
}

QString GetBuildInfo()
{
    QStringList partes = Programa::versao().split(u'.');
    while (partes.size() < 4)
        partes << QStringLiteral("0");
    return partes.mid(0, 4).join(u'.');
}

QString tituloJanela(const QString &executavel)
{
    const QFileInfo info(executavel);
    if (executavel.isEmpty() || !info.exists())
        return kTituloProjeto;
    return QStringLiteral("ZUNA 8.0 - MÓDULO TCE/MT - Atualizado dia ") +
           info.lastModified().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) +
           QStringLiteral(" - Versão: ") + GetBuildInfo();
}

Inicio FormShow(TDM &dm, Mensageiro &mensageiro)
{
    Inicio r;
    const Mensagem erroConexao{QStringLiteral("Erro"),
                               QStringLiteral("Erro ao Conectar com a Base de Dados!") + CR +
                                   QStringLiteral("O Módulo será Finalizado!!"),
                               Mensagem::Icone::Erro,
                               Mensagem::Ok,
                               0,
                               {}};
    // 1. The connection.
    // The message says why under the fixed text: the database tried and the server's words.
    if (QString motivo; !dm.conectar(&motivo)) {
        Mensagem m = erroConexao;
        if (!motivo.isEmpty())
            m.texto += QStringLiteral("\r\r") + motivo;
        mensageiro.mostrar(m);
        return r;
    }
    // 2. The zip library belongs to Windows installations of the suite. Where an installation
    // configures a set-up helper for it (ZUNA.INI [TCEMT] KitZip), it is run and waited for;
    // a failure is ignored, as the copy's failure always was.
    const QString kit = zunaIni().lerTexto(QStringLiteral("TCEMT"), QStringLiteral("KitZip"));
    if (!kit.isEmpty())
        QProcess::execute(TrataErros::CaminhoNativo(kit), {});
    // 3. The year and the client.
    try {
        const Cliente c = dm.lerCliente();
        r.anoAtu = c.mexer;
        r.cliente = c.clnt1;
    } catch (const std::exception &) {
        mensageiro.mostrar(erroConexao);
        return r;
    }
    definirAnoAtu(r.anoAtu);
    // 5. The database definitions.
    if (dm.nroScript() < TDM::kNroScriptMinimo) {
        mensageiro.mostrar(
            {QStringLiteral("Atenção"),
             QStringLiteral("A Tabela de Definições (TABDEF) está desatualizada!!!") + CR +
                 QStringLiteral("Entre no Módulo Principal > Menu Atualização e efetue a atualização "
                                "do mesmo!!!"),
             Mensagem::Icone::Atencao,
             Mensagem::Ok,
             0,
             {}});
        return r;
    }
    r.ok = true;
    return r;
}

QString VerSeTemProgAplic(const QString &anoAtu, Mensageiro &mensageiro)
{
    const QString local = localAplic();
    if (!local.isEmpty()) {
        for (const QString &sub : {QStringLiteral("XML TCE\\"), QStringLiteral("XML_TCE\\")}) {
            const QString candidato = local + sub + anoAtu + u'\\';
            if (QFileInfo(TrataErros::CaminhoNativo(candidato)).isDir())
                return candidato;
        }
    }
    mensageiro.mostrar({QStringLiteral("Atenção"),
                        QStringLiteral("Local de Instalação do Aplic Inválido!!!") + CR +
                            QStringLiteral("Entre em Configurações > Gerais e informe!!!"),
                        Mensagem::Icone::Atencao,
                        Mensagem::Ok,
                        0,
                        {}});
    return {};
}

QString localAplic(bool *existe)
{
    const QString arquivo = Programa::pasta() + QStringLiteral("PARAM_TCEMT.XML");
    const bool ha = QFileInfo::exists(arquivo);
    if (existe)
        *existe = ha;
    if (!ha)
        return {};
    DataSet ds;
    QString erro;
    if (!DataPacketReader::readFile(arquivo, ds, &erro) || ds.isEmpty() || ds.fieldIndex(u"LOCAL_APLIC") < 0)
        return {};
    ds.first();
    return ds.asString(u"LOCAL_APLIC");
}

bool gravarParamTcemt(const QString &local, QString *erro, const QString &pastaPrograma)
{
    DataSet ds({FieldDef::text(QStringLiteral("LOCAL_APLIC"), 255)});
    ds.append();
    ds.setString(u"LOCAL_APLIC", local);
    ds.post();
    // Written to a temporary name and renamed: a failed write keeps the old settings.
    const QString pasta = pastaPrograma.isEmpty() ? Programa::pasta() : pastaPrograma;
    return DataPacketWriter::save(ds, pasta + QStringLiteral("PARAM_TCEMT.XML"), erro);
}

QString iniciarLrfExterno(Mensageiro &mensageiro)
{
    const QString nome = QStringLiteral("LRF_CIDADAO_MT.EXE");
    QString programa = zunaIni().lerTexto(QStringLiteral("TCEMT"), QStringLiteral("LRF_CIDADAO"));
    if (programa.isEmpty())
        programa = Programa::pasta() + nome;
    programa = TrataErros::CaminhoNativo(programa);
    if (QFileInfo(programa).isFile() && QProcess::startDetached(programa, {}, Programa::pasta()))
        return {};
    const QString texto = QStringLiteral("Arquivo \"") + nome +
                          QStringLiteral("\" não encontrado na pasta \"") + Programa::pasta() +
                          QStringLiteral("\" !!!");
    mensageiro.mostrar({QStringLiteral("Atenção"), texto, Mensagem::Icone::Atencao, Mensagem::Ok, 0, {}});
    return texto;
}

QString enderecoPug()
{
    return zunaIni().lerTexto(QStringLiteral("TCEMT"), QStringLiteral("SitePUG"),
                              QStringLiteral("https://www.tce.mt.gov.br/"));
}

QString enderecoEmpresa()
{
    return zunaIni().lerTexto(QStringLiteral("TCEMT"), QStringLiteral("SiteEmpresa"));
}

} // namespace Principal
