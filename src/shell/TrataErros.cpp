#include "shell/TrataErros.h"

#include "platform/IniFile.h"
#include "shell/Funcoes.h"
#include "shell/Programa.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TrataErros {

ErroDiretorio::ErroDiretorio(const QString &mensagem) : std::runtime_error(mensagem.toStdString()) {}

QString GetEnvVarValue(const QString &nome)
{
    return qEnvironmentVariable(nome.toLocal8Bit().constData());
}

QString CaminhoNativo(const QString &caminho)
{
    QString r = caminho;
    r.replace(u'\\', u'/');
    return r;
}

QString RaizSuite(const QString &caminho)
{
    static const QString marca = QStringLiteral("ZUNA_8");
    const qsizetype i = caminho.indexOf(marca, 0, Qt::CaseInsensitive);
    if (i < 0)
        return caminho;
    return caminho.left(i) + marca;
}

QString camIniUsuario(const QString &arquivo)
{
    const QString programa = Programa::pasta();
    const QString appData = GetEnvVarValue(QStringLiteral("APPDATA"));
    QString usuario;
    if (!appData.isEmpty()) {
        const QChar sep = appData.contains(u'/') ? u'/' : u'\\';
        usuario = appData + sep + QStringLiteral("Araponga") + sep + QStringLiteral("ZUNA_8") + sep;
    }
    const IniFile ini(programa + arquivo);
    const bool terminal =
        ini.lerTexto(QStringLiteral("ZUNA"), QStringLiteral("TERMINAL_SERVICES"), QStringLiteral("N"))
            .trimmed() == u"S";
    if (!terminal || usuario.isEmpty())
        return programa;
    const QString copia = CaminhoNativo(usuario) + arquivo;
    if (!QFileInfo::exists(copia)) {
        if (!QDir().mkpath(CaminhoNativo(usuario)))
            return programa;
        if (!QFile::copy(programa + arquivo, copia))
            return programa;
    }
    return QFileInfo::exists(copia) ? usuario : programa;
}

namespace {

struct Config
{
    QString ano, servidor, servidorTabdef, soServidor, cam, dir, camTabdef, dirTabdef;
    QString raiz, raizDir, raizDirTabdef;
};

Config lerConfig()
{
    const IniFile ini(CaminhoNativo(camIniUsuario(QStringLiteral("ZUNA.INI"))) + QStringLiteral("ZUNA.INI"));
    const QString s = QStringLiteral("ZUNA");
    auto ler = [&](const char *chave, const QString &padrao = {}) {
        return ini.lerTexto(s, QString::fromLatin1(chave), padrao);
    };
    Config c;
    c.ano = ler("Ano");
    c.servidor = ler("Servidor");
    c.servidorTabdef = ler("ServidorTABDEF", c.servidor);
    c.soServidor = ler("SO_Servidor", QStringLiteral("WINDOWS"));
    c.cam = ler("Caminho_Base_Dados");
    c.dir = ler("Diretorio_Servidor");
    c.dirTabdef = ler("Diretorio_Servidor_TABDEF");
    if (c.dirTabdef.trimmed().isEmpty())
        c.dirTabdef = c.dir;
    c.raiz = RaizSuite(c.cam);
    c.camTabdef = ler("Caminho_Base_Dados_TABDEF", c.raiz);
    c.raizDir = RaizSuite(c.dir);
    c.raizDirTabdef = RaizSuite(c.dirTabdef);
    return c;
}

// Creates one folder level when it is missing.
void criar(const QString &pasta)
{
    const QString nativo = CaminhoNativo(pasta);
    if (QFileInfo(nativo).isDir())
        return;
    QDir pai = QFileInfo(QDir::cleanPath(nativo)).dir();
    if (!pai.exists() || !pai.mkdir(QFileInfo(QDir::cleanPath(nativo)).fileName()))
        throw ErroDiretorio(QStringLiteral("Não é possível criar o diretório: ") + pasta);
}

QString comBarra(const QString &p)
{
    return p.endsWith(u'\\') ? p : p + u'\\';
}

QString tabdef(const QString &raiz)
{
    return comBarra(raiz) + QStringLiteral("TABDEF\\");
}

int anoMenos(const Config &c, int k)
{
    bool ok = false;
    const int y = c.ano.trimmed().toInt(&ok);
    if (!ok)
        throw Funcoes::ErroConversao(u'\'' + c.ano + QStringLiteral("' não é um valor inteiro válido"));
    return y - k;
}

// For a prefix row ("BA", "DA"): the number of years back written after the two letters.
int anosAtras(const QString &codigo)
{
    const QString resto = codigo.mid(2);
    if (resto.isEmpty())
        return 1;
    bool ok = false;
    const int k = resto.toInt(&ok);
    if (!ok)
        throw Funcoes::ErroConversao(u'\'' + resto + QStringLiteral("' não é um valor inteiro válido"));
    return k;
}

int anosB2A(const QString &codigo)
{
    const QString tres = codigo.left(3);
    if (tres == u"B2A")
        return 2;
    if (tres == u"B3A")
        return 3;
    if (tres == u"B4A")
        return 4;
    return 0;
}

QString caminhoServidor(const Config &c, const QString &t)
{
    const QString sep = c.soServidor == u"LINUX" ? QStringLiteral("/") : QStringLiteral("\\");
    const QString arq = QStringLiteral("ARQ");
    const QString &y = c.ano;
    const QString &cam = c.cam;
    const QString &dir = c.dir;
    const QString srv = c.servidor + u':';
    if (t == u"D")
        return dir + arq + y + u'\\';
    if (t == u"B")
        return srv + cam + arq + y + sep;
    if (t.startsWith(u"DA"))
        return dir + arq + QString::number(anoMenos(c, anosAtras(t))) + u'\\';
    if (t.startsWith(u"BA"))
        return srv + cam + arq + QString::number(anoMenos(c, anosAtras(t))) + sep;
    if (const int k = anosB2A(t))
        return srv + cam + arq + QString::number(anoMenos(c, k)) + sep;
    if (t == u"TD")
        return tabdef(c.raizDirTabdef);
    if (t == u"TB")
        return c.servidorTabdef + u':' + c.camTabdef + (c.camTabdef.endsWith(u'\\') ? QString() : sep) +
               QStringLiteral("TABDEF") + sep;
    if (t == u"BK")
        return cam + arq + y + sep;
    if (t == u"BKA")
        return cam + arq + QString::number(anoMenos(c, 1)) + sep;
    if (t == u"BKT")
        return cam + arq + y + sep + QStringLiteral("TEMP") + sep;
    if (t == u"BKAD") {
        const QString p = dir + arq + y + QStringLiteral("\\BCK\\");
        criar(p);
        return p;
    }
    if (t == u"BKAB") {
        criar(dir + arq + y + QStringLiteral("\\BCK\\"));
        return cam + arq + y + sep + QStringLiteral("BCK") + sep;
    }
    if (t == u"AP")
        return dir;
    if (t == u"TPD") {
        const QString p = dir + arq + y + QStringLiteral("\\TEMP\\");
        criar(p);
        return p;
    }
    if (t == u"TPB") {
        criar(dir + arq + y + QStringLiteral("\\TEMP\\"));
        return cam + arq + y + sep + QStringLiteral("TEMP") + sep;
    }
    auto criado = [](const QString &p) {
        criar(p);
        return p;
    };
    if (t == u"DE")
        return criado(dir + arq + y + QStringLiteral("\\EXPORTA\\"));
    if (t == u"DI")
        return criado(dir + arq + y + QStringLiteral("\\IMPORTA\\"));
    if (t == u"RTM")
        return criado(dir + QStringLiteral("RTM\\"));
    if (t == u"EXE")
        return comBarra(c.raizDir);
    return {};
}

QString caminhoLocal(const Config &c, const QString &t)
{
    const QString base = c.cam + QStringLiteral("ARQ");
    const QString &y = c.ano;
    auto criado = [](const QString &p) {
        criar(p);
        return p;
    };
    if (t == u"B" || t == u"D" || t == u"BK")
        return base + y + u'\\';
    if (t.startsWith(u"BA") || t.startsWith(u"DA"))
        return base + QString::number(anoMenos(c, anosAtras(t))) + u'\\';
    if (const int k = anosB2A(t))
        return base + QString::number(anoMenos(c, k)) + u'\\';
    if (t == u"AP")
        return c.cam;
    if (t == u"BKAD" || t == u"BKAB")
        return criado(base + y + QStringLiteral("\\BCK\\"));
    if (t == u"TPB" || t == u"TPD")
        return criado(base + y + QStringLiteral("\\TEMP\\"));
    if (t == u"DE")
        return criado(base + y + QStringLiteral("\\EXPORTA\\"));
    if (t == u"DI")
        return criado(base + y + QStringLiteral("\\IMPORTA\\"));
    if (t == u"RTM")
        return criado(c.cam + QStringLiteral("RTM\\"));
    if (t == u"EXE")
        return comBarra(c.raiz);
    return tabdef(c.raiz);
}

} // namespace

QString CaminhoDB(const QString &tipo)
{
    const Config c = lerConfig();
    const QString t = tipo.toUpper();
    return c.servidor.isEmpty() ? caminhoLocal(c, t) : caminhoServidor(c, t);
}

} // namespace TrataErros

// ---------------------------------------------------------------------------------------------

namespace {
const QString kSecao = QStringLiteral("TCEMT");
}

QString ParametrosTcemt::arquivo()
{
    return TrataErros::CaminhoNativo(TrataErros::CaminhoDB(QStringLiteral("D")) +
                                     QStringLiteral("TCEMTPARAM.INI"));
}

ParametrosTcemt ParametrosTcemt::ler(const QString &arquivoNativo)
{
    const IniFile ini(arquivoNativo);
    ParametrosTcemt p;
    p.caminho = ini.lerTexto(kSecao, QStringLiteral("CAMINHO"));
    p.caminhoVisual = ini.lerTexto(kSecao, QStringLiteral("CAMINHOVISUAL"));
    p.conciliacao = ini.lerInteiro(kSecao, QStringLiteral("CONCILIACAO"), 0);
    p.tipoArquivo = ini.lerInteiro(kSecao, QStringLiteral("TIPOARQUIVO"), 2);
    p.dataTempestivo = ini.lerTexto(kSecao, QStringLiteral("DATATEMPESTIVO"));
    p.referencia = ini.lerInteiro(kSecao, QStringLiteral("REFERENCIA"), -1);
    p.entidade = ini.lerInteiro(kSecao, QStringLiteral("ENTIDADE"), 0);
    p.caminhoLrf = ini.lerTexto(kSecao, QStringLiteral("CAMINHOLRF"));
    p.bimestreLrf = ini.lerInteiro(kSecao, QStringLiteral("BIMESTRELRF"), 0);
    return p;
}

bool ParametrosTcemt::gravar(const QString &arquivoNativo, QString *erro) const
{
    IniFile ini(arquivoNativo);
    ini.gravarTexto(kSecao, QStringLiteral("CAMINHO"), caminho);
    ini.gravarTexto(kSecao, QStringLiteral("CAMINHOVISUAL"), caminhoVisual);
    ini.gravarInteiro(kSecao, QStringLiteral("CONCILIACAO"), conciliacao);
    ini.gravarInteiro(kSecao, QStringLiteral("TIPOARQUIVO"), tipoArquivo);
    ini.gravarTexto(kSecao, QStringLiteral("DATATEMPESTIVO"), dataTempestivo);
    ini.gravarInteiro(kSecao, QStringLiteral("REFERENCIA"), referencia);
    ini.gravarInteiro(kSecao, QStringLiteral("ENTIDADE"), entidade);
    ini.gravarTexto(kSecao, QStringLiteral("CAMINHOLRF"), caminhoLrf);
    ini.gravarInteiro(kSecao, QStringLiteral("BIMESTRELRF"), bimestreLrf);
    return ini.salvar(erro);
}
