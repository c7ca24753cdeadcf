#include "shell/CriaBanco.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <array>
#include <ibase.h>

// The scripts are compiled into the library; a static library needs its resources named once.
static void iniciaRecursosBanco()
{
    Q_INIT_RESOURCE(banco);
}

namespace CriaBanco {

namespace {

const QString kCharset = QStringLiteral("WIN1252");

// Appends one clumplet (tag, length, bytes) to a database parameter block.
void adicionaTexto(QByteArray &dpb, char tag, const QByteArray &valor)
{
    dpb.append(tag);
    dpb.append(static_cast<char>(valor.size()));
    dpb.append(valor);
}

void adicionaInteiro(QByteArray &dpb, char tag, quint32 valor)
{
    dpb.append(tag);
    dpb.append(char(4));
    for (int i = 0; i < 4; ++i)
        dpb.append(static_cast<char>((valor >> (8 * i)) & 0xFF));
}

void adicionaByte(QByteArray &dpb, char tag, char valor)
{
    dpb.append(tag);
    dpb.append(char(1));
    dpb.append(valor);
}

// The messages of a Firebird status vector, one per line.
QString textoStatus(const ISC_STATUS *status)
{
    QStringList linhas;
    const ISC_STATUS *p = status;
    std::array<char, 1024> buf{};
    while (fb_interpret(buf.data(), static_cast<unsigned>(buf.size()), &p) > 0)
        linhas << QString::fromLocal8Bit(buf.data()).trimmed();
    return linhas.join(u'\r');
}

bool caminhoLocal(const QString &arquivo)
{
    return arquivo.startsWith(u'/') || !arquivo.contains(u':');
}

QString validaOpcoes(const QString &arquivo, const Opcoes &opcoes)
{
    if (arquivo.trimmed().isEmpty())
        return QStringLiteral("Não foi informado o arquivo do banco de dados a criar.");
    if (opcoes.usuario.trimmed().isEmpty())
        return QStringLiteral("Não foi informado o usuário do banco de dados.");
    if (opcoes.tamanhoPagina != 4096 && opcoes.tamanhoPagina != 8192 && opcoes.tamanhoPagina != 16384)
        return QStringLiteral("Tamanho de página inválido (%1): use 4096, 8192 ou 16384.")
            .arg(opcoes.tamanhoPagina);
    static const QRegularExpression quatroDigitos(QStringLiteral("^[0-9]{4}$"));
    if (!opcoes.ano.isEmpty() && !quatroDigitos.match(opcoes.ano).hasMatch())
        return QStringLiteral("O ano informado (\"%1\") não é válido: informe quatro algarismos.")
            .arg(opcoes.ano);
    return {};
}

// isql commands that are not SQL, and transaction control (every definition commits itself).
bool comandoSoDoIsql(const QString &comando)
{
    static const QRegularExpression re(
        QStringLiteral("^(SET\\s+(SQL\\s+DIALECT|NAMES|AUTODDL|ECHO|BAIL|LIST|HEADING|COUNT|STATS|"
                       "PLAN|PLANONLY|WARNINGS|WNG|BLOB|BLOBDISPLAY|TIME|WIDTH|ROWCOUNT|"
                       "SQLDA_DISPLAY|EXEC)\\b|(COMMIT|ROLLBACK)(\\s+WORK)?$|CONNECT\\s|"
                       "CREATE\\s+DATABASE\\s|INPUT\\s|OUTPUT\\b|QUIT$|EXIT$|SHOW\\s)"),
        QRegularExpression::CaseInsensitiveOption);
    return re.match(comando).hasMatch();
}

QString resumo(const QString &comando)
{
    QString s = comando.simplified();
    if (s.size() > 120)
        s = s.left(117) + QStringLiteral("...");
    return s;
}

class ConexaoTemporaria
{
public:
    ConexaoTemporaria(const QString &arquivo, const Opcoes &opcoes)
        : m_nome(QStringLiteral("criabanco-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_nome);
        db.setDatabaseName(arquivo);
        db.setUserName(opcoes.usuario);
        db.setPassword(opcoes.senha);
        // Qt's driver always talks UTF8 to the engine (it ignores ISC_DPB_LC_CTYPE); the engine
        // converts to the database's WIN1252, so the scripts' accented texts arrive intact.
    }
    ~ConexaoTemporaria()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_nome, false);
            if (db.isOpen())
                db.close();
        }
        QSqlDatabase::removeDatabase(m_nome);
    }
    ConexaoTemporaria(const ConexaoTemporaria &) = delete;
    ConexaoTemporaria &operator=(const ConexaoTemporaria &) = delete;

    QSqlDatabase banco() const { return QSqlDatabase::database(m_nome, false); }

private:
    QString m_nome;
};

QString aplicaScripts(const QString &arquivo, const Opcoes &opcoes)
{
    ConexaoTemporaria conexao(arquivo, opcoes);
    QSqlDatabase db = conexao.banco();
    if (!db.isValid())
        return QStringLiteral("O driver de banco de dados Firebird (QIBASE) não está disponível.");
    if (!db.open())
        return QStringLiteral("Não foi possível abrir o banco de dados criado \"%1\":\r%2")
            .arg(arquivo, db.lastError().text());
    for (const QString &script : scriptsEsquema()) {
        const QString erro =
            executarScript(db, lerScript(script), QFileInfo(script).fileName(), false, opcoes.ano);
        if (!erro.isEmpty())
            return erro;
    }
    if (!opcoes.ano.isEmpty()) {
        for (const QString &script : scriptsDados()) {
            const QString erro =
                executarScript(db, lerScript(script), QFileInfo(script).fileName(), true, opcoes.ano);
            if (!erro.isEmpty())
                return erro;
        }
    }
    return {};
}

QStringList listaRecursos(const QString &pasta)
{
    iniciaRecursosBanco();
    QDir dir(pasta);
    QStringList nomes = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    QStringList caminhos;
    for (const QString &n : nomes)
        caminhos << dir.filePath(n);
    return caminhos;
}

QString criaArquivo(const QString &arquivo, const Opcoes &opcoes, bool escritaAssincrona)
{
    if (const QString erro = validaOpcoes(arquivo, opcoes); !erro.isEmpty())
        return erro;
    if (caminhoLocal(arquivo)) {
        const QFileInfo info(arquivo);
        if (info.exists())
            return QStringLiteral("O banco de dados \"%1\" já existe e não será substituído.").arg(arquivo);
        if (!info.absoluteDir().exists())
            return QStringLiteral("A pasta \"%1\" do banco de dados não existe.")
                .arg(QDir::toNativeSeparators(info.absolutePath()));
    }

    QByteArray dpb;
    dpb.append(static_cast<char>(isc_dpb_version1));
    adicionaTexto(dpb, isc_dpb_user_name, opcoes.usuario.trimmed().toUtf8());
    if (!opcoes.senha.isEmpty())
        adicionaTexto(dpb, isc_dpb_password, opcoes.senha.toUtf8());
    adicionaInteiro(dpb, isc_dpb_page_size, static_cast<quint32>(opcoes.tamanhoPagina));
    adicionaInteiro(dpb, isc_dpb_sql_dialect, 3);
    adicionaTexto(dpb, isc_dpb_set_db_charset, kCharset.toLatin1());
    adicionaTexto(dpb, isc_dpb_lc_ctype, kCharset.toLatin1());
    // Written without waiting for the disk while the schema goes in (hundreds of small
    // commits); criar() turns synchronous writes back on when it is done.
    if (escritaAssincrona)
        adicionaByte(dpb, isc_dpb_force_write, 0);

    const QByteArray nome = caminhoLocal(arquivo) ? QFile::encodeName(arquivo) : arquivo.toUtf8();
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    if (isc_create_database(status, static_cast<short>(nome.size()), nome.constData(), &db,
                            static_cast<short>(dpb.size()), dpb.constData(), 0)) {
        return QStringLiteral("Não foi possível criar o banco de dados \"%1\":\r%2")
            .arg(arquivo, textoStatus(status));
    }
    if (isc_detach_database(status, &db))
        return QStringLiteral("O banco de dados \"%1\" foi criado, mas não pôde ser fechado:\r%2")
            .arg(arquivo, textoStatus(status));
    return {};
}

// Turns synchronous writes back on (they were off while the schema went in).
QString escritaSincrona(const QString &arquivo, const Opcoes &opcoes)
{
    QByteArray dpb;
    dpb.append(static_cast<char>(isc_dpb_version1));
    adicionaTexto(dpb, isc_dpb_user_name, opcoes.usuario.trimmed().toUtf8());
    if (!opcoes.senha.isEmpty())
        adicionaTexto(dpb, isc_dpb_password, opcoes.senha.toUtf8());
    adicionaByte(dpb, isc_dpb_force_write, 1);
    const QByteArray nome = caminhoLocal(arquivo) ? QFile::encodeName(arquivo) : arquivo.toUtf8();
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    if (isc_attach_database(status, static_cast<short>(nome.size()), nome.constData(), &db,
                            static_cast<short>(dpb.size()), dpb.constData())) {
        return QStringLiteral("Não foi possível ativar a gravação síncrona em \"%1\":\r%2")
            .arg(arquivo, textoStatus(status));
    }
    isc_detach_database(status, &db);
    return {};
}

} // namespace

QStringList scriptsEsquema()
{
    return listaRecursos(QStringLiteral(":/db/schema"));
}

QStringList scriptsDados()
{
    return listaRecursos(QStringLiteral(":/db/dados"));
}

QString lerScript(const QString &caminho)
{
    iniciaRecursosBanco();
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

QStringList divideComandos(const QString &script)
{
    QStringList comandos;
    QString terminador = QStringLiteral(";");
    QString atual;
    bool temCodigo = false;
    static const QRegularExpression setTerm(QStringLiteral("^SET\\s+TERM\\s+(\\S+)$"),
                                            QRegularExpression::CaseInsensitiveOption);

    auto fecha = [&]() {
        const QString cmd = atual.trimmed();
        atual.clear();
        if (!temCodigo || cmd.isEmpty())
            return;
        temCodigo = false;
        const QRegularExpressionMatch m = setTerm.match(cmd);
        if (m.hasMatch()) {
            terminador = m.captured(1);
            return;
        }
        if (!comandoSoDoIsql(cmd))
            comandos << cmd;
    };

    const qsizetype n = script.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = script.at(i);
        if (c == u'-' && i + 1 < n && script.at(i + 1) == u'-') {
            const qsizetype fim = script.indexOf(u'\n', i);
            i = fim < 0 ? n : fim;
            continue;
        }
        if (c == u'/' && i + 1 < n && script.at(i + 1) == u'*') {
            const qsizetype fim = script.indexOf(QStringLiteral("*/"), i + 2);
            i = fim < 0 ? n : fim + 2;
            atual += u' ';
            continue;
        }
        if (c == u'\'' || c == u'"') {
            // A quoted text or name; a doubled quote stands for itself.
            qsizetype j = i + 1;
            while (j < n) {
                if (script.at(j) == c) {
                    if (j + 1 < n && script.at(j + 1) == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            const qsizetype fim = j < n ? j + 1 : n;
            atual += QStringView(script).mid(i, fim - i);
            temCodigo = true;
            i = fim;
            continue;
        }
        if (QStringView(script).mid(i).startsWith(terminador, Qt::CaseInsensitive)) {
            fecha();
            i += terminador.size();
            continue;
        }
        atual += c;
        if (!c.isSpace())
            temCodigo = true;
        ++i;
    }
    fecha();
    return comandos;
}

QString executarScript(QSqlDatabase db, const QString &script, const QString &nome, bool transacao,
                       const QString &ano)
{
    if (script.isEmpty())
        return QStringLiteral("O script \"%1\" não foi encontrado ou está vazio.").arg(nome);
    QString texto = script;
    const QString marca = QStringLiteral("{ANO}");
    if (texto.contains(marca)) {
        static const QRegularExpression quatroDigitos(QStringLiteral("^[0-9]{4}$"));
        if (!quatroDigitos.match(ano).hasMatch())
            return QStringLiteral("O script \"%1\" precisa do ano do exercício (quatro algarismos); "
                                  "foi informado \"%2\".")
                .arg(nome, ano);
        texto.replace(marca, ano);
    }
    const QStringList comandos = divideComandos(texto);
    if (transacao && !db.transaction())
        return QStringLiteral("Não foi possível iniciar a transação para \"%1\":\r%2")
            .arg(nome, db.lastError().text());
    for (qsizetype k = 0; k < comandos.size(); ++k) {
        QSqlQuery q(db);
        if (!q.exec(comandos.at(k))) {
            const QString erro = q.lastError().text();
            q.finish();
            if (transacao)
                db.rollback();
            return QStringLiteral("Erro ao executar o comando %1 de \"%2\":\r%3\r\r%4")
                .arg(k + 1)
                .arg(nome, resumo(comandos.at(k)), erro);
        }
    }
    if (transacao && !db.commit())
        return QStringLiteral("Não foi possível confirmar os dados de \"%1\":\r%2")
            .arg(nome, db.lastError().text());
    return {};
}

QString criarArquivo(const QString &arquivo, const Opcoes &opcoes)
{
    return criaArquivo(arquivo, opcoes, false);
}

QString criar(const QString &arquivo, const Opcoes &opcoes)
{
    if (const QString erro = criaArquivo(arquivo, opcoes, true); !erro.isEmpty())
        return erro;
    QString erro = aplicaScripts(arquivo, opcoes);
    if (erro.isEmpty())
        erro = escritaSincrona(arquivo, opcoes);
    if (erro.isEmpty())
        return {};
    // A database without its whole schema is of no use: take it away, so that a new attempt
    // starts clean.
    if (caminhoLocal(arquivo))
        QFile::remove(arquivo);
    return QStringLiteral("A estrutura do banco de dados \"%1\" não pôde ser criada.\r%2").arg(arquivo, erro);
}

} // namespace CriaBanco
