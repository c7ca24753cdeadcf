/*
 * Runs the per-file generation frame and keeps the validation log. A generator's step goes through
 * prepararArquivo and VerificaSeFazXML, then CRIAR_ARQ opens a line in the file list and starts
 * its clock, SQL or Consulta read the rows, Log records problems, and Fecha_arq decides whether
 * the dataset is written and fills the line's result. Counters, the file list, the three progress
 * bars and the stop flag live in the object and are reset by iniciarExecucao. Every visible effect
 * goes through the OuvinteGeracao, whose processarEventos calls let a click on "Cancelar" set
 * Parar between rows and files.
 */
#include "aplic/Aplic2013.h"

#include "aplic/Grupos.h"
#include "aplic/Layouts.h"
#include "platform/DataPacketReader.h"
#include "platform/DataPacketWriter.h"
#include "shell/BaseDados.h"
#include "shell/Funcoes.h"
#include "shell/Programa.h"
#include "shell/TabelasTribunal.h"
#include "shell/TrataErros.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>

#include <algorithm>
#include <stdexcept>

namespace {

// The justification file is the one name that CRIAR_ARQ and Fecha_arq never delete before writing.
const QString kJustificativa = QStringLiteral("JUSTIFICATIVA_NAO_ENVIO_DOC.XML");

// Every failure of the frame ends the run as a std::runtime_error carrying the message text.
[[noreturn]] void falhar(const QString &texto)
{
    throw std::runtime_error(texto.toStdString());
}

// The 0x1f separator keeps fields from running together, so "A"+"BC" and "AB"+"C" give different
// keys.
QString chaveLog(const QString &status, const QString &tipo, const QString &arquivo, const QString &descricao)
{
    return status + QChar(0x1f) + tipo + QChar(0x1f) + arquivo + QChar(0x1f) + descricao;
}

// Maps a bar to its slot in m_pos and m_tot: P1 is 0, P2 is 1, P3 is 2.
int indice(Barra b)
{
    return static_cast<int>(b);
}

} // namespace

Aplic2013::Aplic2013(TDM &dm, Mensageiro &mensageiro, OuvinteGeracao *ouvinte)
    : m_dm(dm), m_msg(mensageiro), m_ouvinte(ouvinte ? ouvinte : &m_semOuvinte)
{
    // One tick per label, all set, so every type is generated until the window unticks some.
    selecao = QList<bool>(qsizetype(Grupos::rotulos().size()), true);
    recriarLog();
}

Aplic2013::~Aplic2013() = default;

// ---------------------------------------------------------------------------------------------
// The log

void Aplic2013::recriarLog()
{
    CdsLog = DataSet(
        {FieldDef::text(QStringLiteral("STATUS"), 11), FieldDef::text(QStringLiteral("TIPOARQUIVO"), 50),
         FieldDef::text(QStringLiteral("ARQUIVO"), 50), FieldDef::integer(QStringLiteral("REGISTRO")),
         FieldDef::text(QStringLiteral("DESCRICAO"), 5000), FieldDef::text(QStringLiteral("RESOLVER"), 5000),
         FieldDef::date(QStringLiteral("DATA")), FieldDef::time(QStringLiteral("HORA"))});
    // The duplicate keys belong to the log, so they are dropped whenever the log is recreated.
    m_chavesLog.clear();
}

QString Aplic2013::arquivoLog()
{
    return Programa::pasta() + QStringLiteral("LOG_ERROS.XML");
}

bool Aplic2013::salvarLog(QString *erro) const
{
    return DataPacketWriter::save(CdsLog, arquivoLog(), erro);
}

void Aplic2013::iniciarExecucao()
{
    ErroIgnorado = 0;
    QtdErros = 0;
    ErrosGeral = 0;
    QtdDocGerado = 0;
    consultas.limpar();
    Parar = false;
    ComErros = false;
    Advertencia = false;
    TipoERRO.clear();
    VarChavePrimaria.clear();
    LicitacaoTIPO.clear();
    // The file list and the log are emptied together, so a new run starts with no lines and no
    // messages.
    limparArquivos();
    recriarLog();
}

int Aplic2013::tiposIndisponiveis() const
{
    // Counts only lines left by GeradorIndisponivel, the only place that sets this state.
    return int(std::count_if(m_linhas.cbegin(), m_linhas.cend(),
                             [](const LinhaArquivo &l) { return l.estado == EstadoArquivo::Indisponivel; }));
}

QString Aplic2013::textoIndisponiveis(int quantidade)
{
    if (quantidade <= 0)
        return {};
    if (quantidade == 1)
        return QStringLiteral(
            "1 tipo de arquivo não foi gerado porque ainda não está disponível nesta versão; "
            "o arquivo anterior desse tipo, se houver, foi mantido.");
    return QString::number(quantidade) +
           QStringLiteral(
               " tipos de arquivo não foram gerados porque ainda não estão disponíveis nesta versão; "
               "os arquivos anteriores desses tipos, se houver, foram mantidos.");
}

QString Aplic2013::textoErros() const
{
    return QString::number(ErrosGeral) +
           (ErrosGeral == 1 ? QStringLiteral(" Erro Encontrado.") : QStringLiteral(" Erros Encontrados."));
}

QString Aplic2013::textoIgnorados() const
{
    return QString::number(ErroIgnorado) + (ErroIgnorado == 1
                                                ? QStringLiteral(" Erro Ignorados Duplicados.")
                                                : QStringLiteral(" Erros Ignorados Duplicados."));
}

void Aplic2013::Log(const QString &descricao, const QString &resolver, int registro)
{
    // Advertencia applies to this one call only and is cleared at the end, so a caller sets it
    // right before each warning.
    TipoERRO = Advertencia ? QStringLiteral("ADVERTENCIA") : QStringLiteral("ERRO");
    // The platform keeps at most the field's width; compare what is kept.
    const QString desc = descricao.left(5000);
    // The key uses the same widths the log fields keep, so two messages that differ only past
    // those widths count as one.
    const QString chave = chaveLog(TipoERRO, TipoPasta.left(50), ArqXML.left(50), desc);
    // A repeated message is counted as ignored and not written again, whether it is an error or a
    // warning.
    if (m_chavesLog.contains(chave)) {
        ++ErroIgnorado;
        m_ouvinte->contadores(textoErros(), textoIgnorados());
    } else {
        m_chavesLog.insert(chave);
        // Warnings are written to the log but do not raise the error counters or ComErros, so they
        // never stop a file from being saved.
        if (TipoERRO == u"ERRO") {
            ++ErrosGeral;
            ++QtdErros;
            ComErros = true;
            m_ouvinte->contadores(textoErros(), textoIgnorados());
        }
        CdsLog.append();
        CdsLog.setString(u"STATUS", TipoERRO);
        CdsLog.setString(u"TIPOARQUIVO", TipoPasta);
        CdsLog.setString(u"ARQUIVO", ArqXML);
        CdsLog.setString(u"DESCRICAO", desc);
        CdsLog.setString(u"RESOLVER", resolver);
        CdsLog.setInteger(u"REGISTRO", registro);
        CdsLog.setDate(u"DATA", QDate::currentDate());
        CdsLog.setTime(u"HORA", QTime::currentTime());
        CdsLog.post();
        // The new record's index in the log is its last row.
        m_ouvinte->mensagemRegistrada(CdsLog.recordCount() - 1);
    }
    m_ouvinte->processarEventos();
    Advertencia = false;
}

// ---------------------------------------------------------------------------------------------
// The frame

bool Aplic2013::VerificaSeFazXML()
{
    bool faz = !Parar;
    if (faz) {
        // The label is the file name minus its last four characters: "AGENCIA.XML" looks up
        // "AGENCIA"; a name shorter than four gives an empty label.
        const int i = Grupos::indiceRotulo(ArqXML.left(qMax<qsizetype>(0, ArqXML.size() - 4)));
        // A name with no label is always generated; a label index past the end of selecao is
        // treated as unticked.
        faz = i < 0 || (i < selecao.size() && selecao[i]);
    }
    if (!faz)
        ProcedureVazia();
    return faz;
}

void Aplic2013::definirGrupo(Grupos::Grupo grupo)
{
    const Grupos::Info &i = Grupos::info(grupo);
    m_grupo = grupo;
    TipoPasta = i.tipoPasta;
    Pasta = i.pasta;
}

bool Aplic2013::CRIAR_ARQ()
{
    // On a skipped step prepararArquivo has already advanced the bars, so no line is opened.
    if (!prepararArquivo())
        return false;
    if (ArqXML.isEmpty())
        m_msg.atencao(QStringLiteral("Arquivo XML não definido. Contato o Suporte!"));
    // The old file is deleted before generation, so a file that ends with errors leaves no stale
    // copy behind.
    if (ArqXML.compare(kJustificativa, Qt::CaseInsensitive) != 0)
        QFile::remove(arquivoAtualNativo());
    abrirLinha();
    return true;
}

bool Aplic2013::prepararArquivo()
{
    Advertencia = false;
    ComErros = false;
    QtdErros = 0;
    TipoERRO.clear();
    consultas.limparLeis();
    return VerificaSeFazXML();
}

void Aplic2013::abrirLinha()
{
    LinhaArquivo l;
    l.arquivo = ArqXML;
    l.tipoArquivo = TipoPasta;
    l.estado = EstadoArquivo::EmAndamento;
    m_linhas.append(l);
    // The new line is the current one until Fecha_arq, GeradorIndisponivel or marcarFalhaAtual
    // releases it.
    m_linhaAtual = int(m_linhas.size()) - 1;
    m_relogioArquivo.start();
    // Resets the source's database clock and the extra time, so each line counts only its own
    // file's work.
    CdsGeral.zerarTempo();
    m_nsBancoExtra = 0;
    m_ouvinte->linhaAdicionada(m_linhaAtual);
    m_ouvinte->arquivoAtual(TipoPasta, ArqXML);
    m_ouvinte->processarEventos();
}

void Aplic2013::mostrarSql(const QString &sql, const QVariantList &parametros)
{
    // The memo shows the statement with its values, for the reader.
    QString mostrado = sql;
    for (const QVariant &p : parametros) {
        // Values replace the question marks in order: "A = ? AND B = ?" with {5, "O'X"} shows "A =
        // 5 AND B = 'O''X'". Parameters beyond the last mark are left out.
        const qsizetype i = mostrado.indexOf(u'?');
        if (i < 0)
            break;
        QString v = p.isNull()                       ? QStringLiteral("NULL")
                    : p.typeId() == QMetaType::QDate ? p.toDate().toString(QStringLiteral("dd.MM.yyyy"))
                                                     : p.toString();
        // Only integers and NULL stay unquoted; dates show as dd.MM.yyyy inside quotes, and quotes
        // in text are doubled.
        if (p.typeId() != QMetaType::Int && p.typeId() != QMetaType::LongLong && !p.isNull())
            v = u'\'' + v.replace(u'\'', QStringLiteral("''")) + u'\'';
        mostrado.replace(i, 1, v);
    }
    m_ouvinte->sqlExecutado(QStringLiteral("\n--############ ") + ArqXML.toUpper() + LicitacaoTIPO +
                            QStringLiteral(" ############\n\n") + mostrado);
}

void Aplic2013::SQL(const QString &sql, const QVariantList &parametros, bool filtraEmpresa)
{
    mostrarSql(sql, parametros);
    // Entity 0 is passed when no filtering is asked for.
    const int entidade = filtraEmpresa ? Entidade.toInt() : 0;
    CdsGeral.abrir(m_dm.Conexao(), sql, parametros, entidade);
    m_pos[indice(Barra::P2)] = 0;
    // P2 is reset for each source statement; its position grows in Incrementar.
    m_tot[indice(Barra::P2)] = -1; // streamed: the count is known at the end
    m_ouvinte->progresso(Barra::P2, 0, -1);
}

void Aplic2013::Consulta(const QString &sql, const QVariantList &parametros,
                         const std::function<void(const ConsultaGeral &)> &porLinha)
{
    mostrarSql(sql, parametros);
    ConsultaGeral c;
    c.abrir(m_dm.Conexao(), sql, parametros);
    for (; !c.eof(); c.next())
        porLinha(c);
    // A lookup's time is added to the current file's database time, beside that of CdsGeral.
    somarTempoBanco(c.tempoBanco());
}

void Aplic2013::Incrementar()
{
    CdsGeral.next();
    m_ouvinte->processarEventos();
    avancar(Barra::P2);
}

bool Aplic2013::ValidaChavePrimaria(DataSet &cds)
{
    if (VarChavePrimaria.isEmpty())
        return true;
    // VarChavePrimaria lists the key fields separated by ';'; an empty key means no check.
    const QStringList campos = VarChavePrimaria.split(u';', Qt::SkipEmptyParts);
    QList<int> cols;
    for (const QString &c : campos)
        cols << cds.field(c);
    QHash<QString, int> contagem;
    QStringList chaves;
    chaves.reserve(cds.recordCount());
    for (int i = 0; i < cds.recordCount(); ++i) {
        const RowView r = cds.row(i);
        QString k;
        for (int c : cols)
            k += r.asString(c) + QChar(0x1f);
        // A first pass counts each key and a second logs every row whose key occurs more than
        // once, so all copies are logged, including the first.
        ++contagem[k];
        chaves << k;
    }
    for (int i = 0; i < cds.recordCount(); ++i) {
        if (contagem.value(chaves[i]) <= 1)
            continue;
        const RowView r = cds.row(i);
        QStringList cond;
        for (qsizetype j = 0; j < campos.size(); ++j)
            cond << cds.fieldDef(cols[j]).name + QStringLiteral(" = '") + r.asString(cols[j]) + u'\'';
        // The record number logged is the 1-based row of the dataset, and the call returns true in
        // every case: duplicates show only as log errors.
        Log(QStringLiteral("Registro Duplicado. Resultado => \"") + cond.join(QStringLiteral(" and ")) +
                QStringLiteral("\")"),
            QStringLiteral("Contate o Suporte para Orientações."), i + 1);
    }
    VarChavePrimaria.clear();
    return true;
}

void Aplic2013::Fecha_arq(int size, DataSet &cds)
{
    const QString arquivo = arquivoAtualNativo();
    if (ArqXML.compare(kJustificativa, Qt::CaseInsensitive) != 0)
        QFile::remove(arquivo);
    cds.mergeChangeLog();
    ValidaChavePrimaria(cds);
    VarChavePrimaria.clear();
    qint64 bytes = -1;
    // The dataset is written only when no error was logged for this file, and an empty one only
    // when "Gerar Arquivos sem Registros" is ticked.
    if (!ComErros && (size >= 1 || GerarSemRegistros)) {
        QString erro;
        if (!DataPacketWriter::save(cds, arquivo, &erro))
            falhar(erro);
        bytes = QFileInfo(arquivo).size();
    }
    if (m_linhaAtual >= 0) {
        LinhaArquivo &l = m_linhas[m_linhaAtual];
        l.registros = QString::number(size);
        l.data = Funcoes::DataTexto(QDate::currentDate());
        // Size in Kb with three decimals and a comma: 2560 bytes gives "2,500 Kb"; a file not
        // written shows 0 with no rows and 1 otherwise.
        const double kb = bytes >= 0 ? double(bytes) / 1024.0 : (size == 0 ? 0.0 : 1.0);
        l.tamanho = QString::number(kb, 'f', 3).replace(u'.', u',') + QStringLiteral(" Kb");
        l.bytes = bytes;
        if (QtdErros > 0) {
            l.status = QString::number(QtdErros) + QStringLiteral(" REGISTROS COM ERROS!");
            l.estado = EstadoArquivo::ComErros;
        } else {
            if (TipoERRO == u"ADVERTENCIA") {
                l.status = QStringLiteral("COM ADVERTÊNCIA!");
                l.estado = EstadoArquivo::ComAdvertencia;
            } else {
                l.status.clear();
                l.estado = EstadoArquivo::Gerado;
            }
            // A file with no rows shows "Sem Registros" even when it carries a warning.
            if (size == 0)
                l.estado = EstadoArquivo::SemRegistros;
        }
        l.nsBanco = CdsGeral.tempoBanco() + m_nsBancoExtra;
        l.nsTotal = m_relogioArquivo.nsecsElapsed();
        m_ouvinte->linhaAlterada(m_linhaAtual);
    }
    m_linhaAtual = -1;
    QtdErros = 0;
    // The streamed row count becomes P2's total once the file is closed.
    m_tot[indice(Barra::P2)] = m_pos[indice(Barra::P2)];
    m_ouvinte->progresso(Barra::P2, m_pos[indice(Barra::P2)], m_tot[indice(Barra::P2)]);
    avancar(Barra::P1);
    avancar(Barra::P3);
    m_ouvinte->processarEventos();
}

void Aplic2013::ProcedureVazia()
{
    VarChavePrimaria.clear();
    avancar(Barra::P1);
    avancar(Barra::P2);
    avancar(Barra::P3);
    m_ouvinte->processarEventos();
}

// Unlike Fecha_arq, P2 is not advanced because no statement was run.
void Aplic2013::GeradorIndisponivel()
{
    // Not through CRIAR_ARQ: nothing is written for this type, so the file an earlier run (or
    // an earlier version of the program) left in the folder stays as it is.
    if (!prepararArquivo())
        return;
    abrirLinha();
    LinhaArquivo &l = m_linhas[m_linhaAtual];
    l.registros = QStringLiteral("-");
    l.data = Funcoes::DataTexto(QDate::currentDate());
    l.tamanho = QStringLiteral("-");
    l.status = QStringLiteral("NÃO DISPONÍVEL NESTA VERSÃO");
    l.estado = EstadoArquivo::Indisponivel;
    m_ouvinte->linhaAlterada(m_linhaAtual);
    m_linhaAtual = -1;
    avancar(Barra::P1);
    avancar(Barra::P3);
    m_ouvinte->processarEventos();
}

void Aplic2013::ArqAplic(const QString &arquivo)
{
    // The filter is cleared before loading, so a filter left from a previous table does not hide
    // the new rows.
    CdsVer.clearFilter();
    QString erro;
    if (!TabelasTribunal::carregar(TrataErros::CaminhoNativo(PathAplic), arquivo, CdsVer, &erro))
        falhar(erro);
}

void Aplic2013::AbreXML(const QString &arquivo)
{
    CdsVer2.clearFilter();
    QString erro;
    if (!TabelasTribunal::carregar(pastaNativa(), arquivo, CdsVer2, &erro))
        falhar(erro);
}

bool Aplic2013::VerificaDuplicidade(const QString &chaves)
{
    const QStringList k = chaves.split(u';', Qt::SkipEmptyParts);
    QSqlQuery q(m_dm.Conexao());
    q.setForwardOnly(true);
    // Column names come from the program, never from input.
    if (!q.exec(QStringLiteral("SELECT CODIGO, ") + k.join(QStringLiteral(", ")) +
                QStringLiteral(" FROM TCEMT_DOCDIVERSOS")))
        falhar(q.lastError().text());
    // One row per key remains: the last one in the table's order.
    QHash<QString, QList<QVariant>> porChave;
    QStringList ordem;
    while (q.next()) {
        QString chave;
        // Columns are read from index 1 because column 0 is CODIGO; the key joins the selected
        // columns with 0x1f.
        for (int i = 1; i <= k.size(); ++i)
            chave += q.value(i).toString() + QChar(0x1f);
        // ordem keeps each key's first appearance, so deletions follow the query's order.
        if (!porChave.contains(chave))
            ordem << chave;
        porChave[chave] << q.value(0);
    }
    q.finish();
    QList<QVariant> apagar;
    for (const QString &c : std::as_const(ordem)) {
        const QList<QVariant> &codigos = porChave[c];
        // Every code except the last of each key is deleted: codes 4, 7 and 9 under one key delete
        // 4 and 7.
        for (qsizetype i = 0; i + 1 < codigos.size(); ++i)
            apagar << codigos[i];
    }
    if (apagar.isEmpty())
        return true;
    // All deletions run inside one GravacaoTD, and concluir gets the number of deletions that
    // failed or did not affect exactly one row.
    GravacaoTD td(m_dm);
    int erros = 0;
    QSqlQuery d(m_dm.Conexao());
    d.prepare(QStringLiteral("DELETE FROM TCEMT_DOCDIVERSOS WHERE CODIGO = ?"));
    for (const QVariant &c : std::as_const(apagar)) {
        d.bindValue(0, c);
        if (!d.exec() || d.numRowsAffected() != 1)
            ++erros;
    }
    return td.concluir(erros);
}

QString Aplic2013::AchaProxRegistro()
{
    QSqlQuery q(m_dm.Conexao());
    if (!q.exec(QStringLiteral("Select Max(Codigo) as Codigo from TCEMT_DOCDIVERSOS ")) || !q.next())
        falhar(q.lastError().text());
    // On an empty table MAX gives NULL, which converts to 0, so the first code is "1".
    return QString::number(q.value(0).toLongLong() + 1);
}

DataSet Aplic2013::layout(const QString &tipo) const
{
    const Layouts::Layout *l = Layouts::porArquivo(tipo);
    if (!l)
        falhar(QStringLiteral("Layout desconhecido: ") + tipo);
    return Layouts::criarDataSet(*l);
}

QString Aplic2013::pastaNativa() const
{
    QString p = TrataErros::CaminhoNativo(Caminho + Pasta);
    // Callers join file names directly to this path, so it always ends with '/'.
    if (!p.endsWith(u'/'))
        p += u'/';
    return p;
}

QString Aplic2013::arquivoAtualNativo() const
{
    return TrataErros::CaminhoNativo(Caminho + Pasta + ArqXML);
}

// ---------------------------------------------------------------------------------------------

void Aplic2013::definirTotal(Barra b, int t)
{
    m_tot[indice(b)] = t;
    // Setting a total also restarts the bar at 0.
    m_pos[indice(b)] = 0;
    m_ouvinte->progresso(b, 0, t);
}

void Aplic2013::avancar(Barra b, int passos)
{
    m_pos[indice(b)] += passos;
    m_ouvinte->progresso(b, m_pos[indice(b)], m_tot[indice(b)]);
}

int Aplic2013::posicao(Barra b) const
{
    return m_pos[indice(b)];
}

int Aplic2013::total(Barra b) const
{
    return m_tot[indice(b)];
}

void Aplic2013::limparArquivos()
{
    m_linhas.clear();
    m_linhaAtual = -1;
}

void Aplic2013::marcarFalhaAtual()
{
    // After Fecha_arq or GeradorIndisponivel no line is current, so a closed file is never marked
    // failed.
    if (m_linhaAtual < 0)
        return;
    m_linhas[m_linhaAtual].estado = EstadoArquivo::ComErros;
    m_ouvinte->linhaAlterada(m_linhaAtual);
    m_linhaAtual = -1;
}
