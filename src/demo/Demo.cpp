#include "demo/Demo.h"

#include "demo/DemoComum.h"
#include "platform/IniFile.h"
#include "shell/CriaBanco.h"
#include "shell/Principal.h"
#include "shell/TabelasTribunal.h"
#include "shell/TrataErros.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QUuid>

// The sample tables are compiled into this static library; their resource is registered on use.
static void iniciarRecursosReferencia()
{
    Q_INIT_RESOURCE(referencia);
}

namespace Demo {

namespace {

QString windows(QString caminho)
{
    caminho.replace(u'/', u'\\');
    return caminho;
}

QString comBarra(QString p)
{
    if (!p.endsWith(u'/'))
        p += u'/';
    return p;
}

} // namespace

QString pastaAno(const QString &pasta, const QString &ano)
{
    return comBarra(pasta) + QStringLiteral("zuna_8/CIDADES/DEMO/ARQ") + ano + u'/';
}

QString criarInstalacao(const Opcoes &o, const std::function<void(const QString &)> &progresso)
{
    iniciarRecursosReferencia();
    auto avisar = [&](const QString &t) {
        if (progresso)
            progresso(t);
    };
    bool anoOk = false;
    const int ano = o.ano.toInt(&anoOk);
    if (!anoOk || o.ano.size() != 4 || ano < 2000 || ano > 2099)
        return QStringLiteral("Ano inválido: ") + o.ano;
    if (o.escala < 1)
        return QStringLiteral("Escala inválida: ") + QString::number(o.escala);
    if (o.pasta.isEmpty())
        return QStringLiteral("Informe a pasta da instalação.");

    const QString pasta = comBarra(QDir(o.pasta).absolutePath());
    const QString raiz = pasta + QStringLiteral("zuna_8/CIDADES/DEMO/");
    const QString anoDir = pastaAno(pasta, o.ano);
    const QString banco = anoDir + QStringLiteral("ZUNA") + o.ano + QStringLiteral(".FDB");
    if (!QDir().mkpath(anoDir))
        return QStringLiteral("Não é possível criar o diretório: ") + anoDir;
    if (QFileInfo::exists(banco)) {
        if (!o.substituir)
            return QStringLiteral("A pasta já contém uma base de dados: ") + banco +
                   QStringLiteral(" (use --substituir para recriá-la)");
        if (!QFile::remove(banco))
            return QStringLiteral("Não foi possível apagar a base de dados anterior: ") + banco;
    }

    // The suite's configuration: a local installation, the embedded engine opens the file.
    avisar(QStringLiteral("ZUNA.INI"));
    {
        IniFile ini(pasta + QStringLiteral("ZUNA.INI"));
        ini.gravarTexto(QStringLiteral("ZUNA"), QStringLiteral("Ano"), o.ano);
        ini.gravarTexto(QStringLiteral("ZUNA"), QStringLiteral("Caminho_Base_Dados"), raiz);
        ini.gravarTexto(QStringLiteral("ZUNA"), QStringLiteral("Servidor"), QString());
        ini.gravarTexto(QStringLiteral("ZUNA"), QStringLiteral("DLL"), QString());
        ini.gravarTexto(QStringLiteral("ZUNA"), QStringLiteral("TERMINAL_SERVICES"), QStringLiteral("N"));
        QString erro;
        if (!ini.salvar(&erro))
            return erro;
    }

    avisar(QStringLiteral("Base de dados ") + banco);
    CriaBanco::Opcoes cb;
    cb.ano = o.ano;
    if (const QString erro = CriaBanco::criar(banco, cb); !erro.isEmpty())
        return erro;
    {
        const QString nome =
            QStringLiteral("tcemt_demo_") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        QString erro;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), nome);
            db.setDatabaseName(banco);
            db.setUserName(QString::fromUtf16(CriaBanco::kUsuarioPadrao));
            db.setNumericalPrecisionPolicy(QSql::HighPrecision);
            if (!db.open()) {
                erro = QStringLiteral("Não foi possível abrir a base de dados de demonstração.");
            } else {
                avisar(QStringLiteral("Dados de demonstração (escala ") + QString::number(o.escala) + u')');
                erro = preencher(db, o.ano, o.escala);
                if (erro.isEmpty())
                    erro = gravarExecucaoPlano(db, o.ano.toInt(), anoDir + QStringLiteral("PPAExecucao.XML"));
                if (erro.isEmpty())
                    erro = gravarAnexosLdo(anoDir);
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(nome);
        if (!erro.isEmpty())
            return erro;
    }

    // The court program's reference tables for the year, and where to find them.
    avisar(QStringLiteral("Tabelas do Aplic"));
    const QString aplic = pasta + QStringLiteral("APLIC/");
    const QString referencia = aplic + QStringLiteral("XML TCE/") + o.ano + u'/';
    if (!QDir().mkpath(referencia))
        return QStringLiteral("Não é possível criar o diretório: ") + referencia;
    QDirIterator it(QStringLiteral(":/referencia"), {QStringLiteral("*.XML")}, QDir::Files);
    int tabelas = 0;
    while (it.hasNext()) {
        const QString origem = it.next();
        const QString destino = referencia + QFileInfo(origem).fileName();
        QFile::remove(destino);
        if (!QFile::copy(origem, destino))
            return QStringLiteral("Não foi possível copiar a tabela ") + origem;
        QFile::setPermissions(destino, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ReadGroup | QFileDevice::ReadOther);
        ++tabelas;
    }
    if (tabelas == 0)
        return QStringLiteral("As tabelas de referência do Aplic não estão no programa.");
    if (QString erro; !Principal::gravarParamTcemt(windows(aplic), &erro, pasta))
        return erro;

    // The module's remembered choices: output under the installation, the month of March.
    avisar(QStringLiteral("TCEMTPARAM.INI"));
    ParametrosTcemt p;
    p.caminho = windows(pasta + QStringLiteral("SAIDA/"));
    p.caminhoLrf = windows(pasta + QStringLiteral("LRF/"));
    p.tipoArquivo = 2;
    p.conciliacao = 1;
    p.referencia = 2;
    QDir().mkpath(pasta + QStringLiteral("SAIDA"));
    QDir().mkpath(pasta + QStringLiteral("LRF"));
    QDir().mkpath(anoDir + QStringLiteral("NOTAS"));
    QString erro;
    if (!p.gravar(anoDir + QStringLiteral("TCEMTPARAM.INI"), &erro))
        return erro;
    return {};
}

} // namespace Demo
