/*
 * Keeps the viewer's state apart from its window: a folder text, the XML files listed from it, one
 * data packet loaded into m_cds, and three status-panel strings. The folder text goes through
 * pastaNativa both to the QDir listing and to the path that abrirArquivo reads. Sorting, summing,
 * row edits and saving each return early unless abrirArquivo has succeeded (m_aberto), and each
 * first posts any pending edit through concluirEdicao. Failures are reported through the
 * Mensageiro rather than thrown. A folder chosen in the dialog is saved to the parameters INI,
 * which iniciar reads back.
 */
#include "viewer/ui/Visualizador.h"

#include "platform/DataPacketReader.h"
#include "platform/DataPacketWriter.h"
#include "platform/IniFile.h"
#include "shell/Mensagens.h"
#include "shell/OrdenaGrid.h"
#include "shell/TrataErros.h"

#include <QDir>
#include <QFileInfo>

namespace {

// iniciar reads and pastaEscolhida writes the folder under this section and key of the parameters
// INI.
const QString kSecao = QStringLiteral("TCEMT");
const QString kChave = QStringLiteral("CAMINHOVISUAL");

// Pads n on the left with zeros to at least casas digits. For example, comZeros(7, 3) gives "007".
// QString::arg never truncates, so 1234 with 3 places stays "1234".
QString comZeros(int n, int casas)
{
    return QStringLiteral("%1").arg(n, casas, 10, QChar(u'0'));
}

// The general number format with the decimal comma: no grouping, no trailing zeros.
QString numeroGeral(const Decimal &valor)
{
    return valor.semZerosFinais().texto(u',');
}

} // namespace

Visualizador::Visualizador(Mensageiro &mensageiro, QString arquivoParametros)
    : m_msg(mensageiro), m_arquivoParametros(std::move(arquivoParametros))
{
    // Before any folder is listed, the first panel already shows a count of "000".
    m_paineis[0] = textoArquivos(0);
}

void Visualizador::iniciar()
{
    m_pasta = IniFile(m_arquivoParametros).lerTexto(kSecao, kChave);
    m_salvarHabilitado = false;
    if (!m_pasta.isEmpty())
        listarDiretorio();
}

QString Visualizador::pastaNativa() const
{
    // A non-empty result always ends with '/', so abrirArquivo can append a list entry straight to
    // it. Empty text stays empty.
    QString p = TrataErros::CaminhoNativo(m_pasta);
    if (!p.isEmpty() && !p.endsWith(u'/'))
        p += u'/';
    return p;
}

bool Visualizador::pastaExiste() const
{
    // Empty text is rejected before the disk is checked, so an empty path is never probed as a
    // directory.
    return !m_pasta.isEmpty() && QFileInfo(pastaNativa()).isDir();
}

void Visualizador::sairDaPasta()
{
    // A missing folder also closes any loaded file and disables "Salvar", so nothing stays
    // editable from a folder that is gone.
    if (pastaExiste()) {
        listarDiretorio();
        return;
    }
    m_salvarHabilitado = false;
    m_lista.clear();
    m_paineis[0] = textoArquivos(0);
    fechar();
    m_msg.atencao(kPastaNaoEncontrada);
}

void Visualizador::pastaEscolhida(const QString &escolhida)
{
    // A cancelled dialog keeps the previous folder text. A chosen folder gets a '/' added once, so
    // "C:/dados" becomes "C:/dados/" and "C:/dados/" is kept as it is.
    if (!escolhida.isEmpty())
        m_pasta = escolhida.endsWith(u'/') ? escolhida : escolhida + u'/';
    // The list is refilled even on cancel, so the first panel matches the current text.
    listarDiretorio();
    if (m_pasta.isEmpty())
        return;
    // Only a non-empty folder is remembered. A failed INI save is reported, but the new listing
    // stays in place.
    IniFile ini(m_arquivoParametros);
    ini.gravarTexto(kSecao, kChave, m_pasta);
    QString erro;
    if (!ini.salvar(&erro))
        m_msg.erro(erro);
}

void Visualizador::listarDiretorio()
{
    m_lista.clear();
    if (pastaExiste()) {
        QDir dir(pastaNativa());
        dir.setNameFilters({QStringLiteral("*.XML")}); // without regard to case
        // Only files are listed, hidden and system ones included. Subdirectories whose names end
        // in ".XML" are left out.
        dir.setFilter(QDir::Files | QDir::Hidden | QDir::System);
        dir.setSorting(QDir::Name | QDir::IgnoreCase);
        m_lista = dir.entryList();
    }
    m_paineis[0] = textoArquivos(int(m_lista.size()));
}

void Visualizador::fechar()
{
    m_cds.clearIndexDefs();
    m_cds.setFields({});
    m_aberto = false;
    m_arquivo.clear();
    m_paineis[1].clear();
    m_paineis[2].clear();
}

bool Visualizador::abrirArquivo(int indice)
{
    if (indice < 0 || indice >= m_lista.size())
        return false;
    // Closing first means a failed read leaves no earlier file open, with m_aberto false and the
    // row panels empty.
    fechar();
    const QString caminho = pastaNativa() + m_lista.at(indice);
    QString erro;
    if (!DataPacketReader::readFile(caminho, m_cds, &erro)) {
        // Nothing loaded: "Salvar" must not write an empty dataset over the unreadable file.
        m_salvarHabilitado = false;
        m_msg.erro(erro);
        return false;
    }
    m_aberto = true;
    m_arquivo = caminho;
    m_salvarHabilitado = true;
    m_paineis[1] = textoRegistros(m_cds.recordCount());
    atualizarLinhaAtual();
    return true;
}

bool Visualizador::ordenarPorColuna(int coluna)
{
    if (!m_aberto || coluna < 0 || coluna >= m_cds.fieldCount())
        return false;
    const FieldKind tipo = m_cds.fields().at(coluna).kind;
    // Memo and blob columns are refused before any pending edit is posted.
    if (tipo == FieldKind::Memo || tipo == FieldKind::Blob)
        return false;
    if (!concluirEdicao())
        return false;
    const bool ordenou = ORDENA_GRID(m_cds, m_cds.fields().at(coluna).name);
    atualizarLinhaAtual();
    return ordenou;
}

SomaColuna Visualizador::somarColuna(int coluna)
{
    SomaColuna soma;
    if (!m_aberto || coluna < 0 || coluna >= m_cds.fieldCount())
        return soma;
    if (!concluirEdicao())
        return soma;
    for (int i = 0; i < m_cds.recordCount(); ++i) {
        // Each cell is trimmed before parsing. Cells that Decimal::deTexto rejects, empty ones
        // included, only raise ignorados and never reach the total.
        const std::optional<Decimal> v = Decimal::deTexto(m_cds.row(i).asString(coluna).trimmed());
        if (!v) {
            ++soma.ignorados;
            continue;
        }
        soma.total += *v;
        ++soma.somados;
    }
    // The summing loop reads rows by index, so the cursor is moved to the first row explicitly and
    // the panel refreshed.
    m_cds.first();
    atualizarLinhaAtual();
    m_msg.informacao(textoSoma(soma));
    return soma;
}

QString Visualizador::textoSoma(const SomaColuna &soma)
{
    QString t = QStringLiteral("Soma: ") + numeroGeral(soma.total);
    // The '\r' starts a second line in the message, which appears only when at least one cell was
    // skipped.
    if (soma.ignorados > 0)
        t += QStringLiteral("\r%1 valor(es) vazio(s) ou não numérico(s) não somado(s).").arg(soma.ignorados);
    return t;
}

int Visualizador::acrescentarLinha()
{
    if (!m_aberto || !concluirEdicao())
        return -1;
    m_cds.append();
    // The new row is posted at once, so the dataset goes back to browsing and the next handler
    // finds no edit pending.
    m_cds.post();
    atualizarLinhaAtual();
    return m_cds.position();
}

bool Visualizador::excluirLinha(int linha)
{
    // setPosition fails when no row exists at linha; that stops the method before remove.
    if (!m_aberto || !concluirEdicao() || !m_cds.setPosition(linha))
        return false;
    m_cds.remove();
    atualizarLinhaAtual();
    return true;
}

bool Visualizador::salvar()
{
    // Saving is refused when the loaded file has disappeared from disk since it was opened.
    if (!m_aberto || m_arquivo.isEmpty() || !QFileInfo::exists(m_arquivo)) {
        m_msg.atencao(kNaoSelecionado);
        return false;
    }
    if (!concluirEdicao())
        return false;
    QString erro;
    if (!DataPacketWriter::save(m_cds, m_arquivo, &erro)) {
        m_msg.erro(kErroSalvar + u'\r' + erro);
        return false;
    }
    m_msg.informacao(kSalvo);
    return true;
}

bool Visualizador::concluirEdicao()
{
    // Browse means nothing is pending. Otherwise post may throw DataSetError for a refused value,
    // which is reported and turned into false.
    if (m_cds.state() == DataSet::State::Browse)
        return true;
    try {
        m_cds.post();
        return true;
    } catch (const DataSetError &e) {
        m_msg.erro(e.message());
        return false;
    }
}

QString Visualizador::painel(int indice) const
{
    // Indices outside 0..2 give empty text instead of reading past the three-element array.
    return indice >= 0 && indice < 3 ? m_paineis[indice] : QString();
}

void Visualizador::atualizarLinhaAtual()
{
    m_paineis[2] = m_aberto ? textoLinhaAtual(m_cds.recNo()) : QString();
}

QString Visualizador::textoArquivos(int quantidade)
{
    return QStringLiteral("   Foi encontrado ") + comZeros(quantidade, 3) + QStringLiteral(" Arquivo(s)");
}

QString Visualizador::textoRegistros(int quantidade)
{
    return QStringLiteral("   Foi encontrado ") + comZeros(quantidade, 6) + QStringLiteral(" Registro(s)");
}

QString Visualizador::textoLinhaAtual(int linha)
{
    return QStringLiteral(" Nº da Linha Atual: ") + comZeros(linha, 6);
}
