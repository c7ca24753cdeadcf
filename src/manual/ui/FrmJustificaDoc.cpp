#include "manual/ui/FrmJustificaDoc.h"

#include "aplic/Layouts.h"
#include "shell/EdicaoArquivo.h"
#include "shell/TrataErros.h"
#include "shell/ui/Telas.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString kArquivo = u"JUSTIFICATIVA_NAO_ENVIO_DOC.XML"_s;

QList<FieldDef> camposJustificativa()
{
    return Layouts::criarDataSet(*Layouts::porArquivo(u"JUSTIFICATIVA_NAO_ENVIO_DOC")).fields();
}

} // namespace

QString TFrmJustificaDoc::pastaGrupo(int tipo)
{
    static const QStringList pastas{u"CARGA_INICIAL\\"_s, u"ORCAMENTO\\"_s, u"MENSAL\\"_s, u"TEMPESTIVO\\"_s};
    return pastas.value(tipo);
}

TFrmJustificaDoc::TFrmJustificaDoc(const ContextoTelas &ctx, QWidget *pai) : TelaRegistro(ctx, pai)
{
    setObjectName(u"FrmJustificaDoc"_s);
    DefinicaoTela d(u"Justificativa de Documentos Não Enviados"_s);
    d.campo(u"JNEDOC_NomeArqPDF"_s, u"Nome do Arquivo PDF"_s).nome(u"DBEdit1"_s);
    d.campo(u"CG_Identificacao"_s, u"CPF do Responsável"_s).largura(20);
    d.campo(u"JNEDOC_CodigoJustificativa"_s, u"Tipo de Justificativa"_s, TipoCampo::Lista)
        .nome(u"ComboTipoJust"_s)
        .itens({u"1 - Arquivo PDF grande que inviabiliza o envio"_s, u"2 - Outras Justificativas"_s},
               {u"1"_s, u"2"_s})
        .dica(u"1 – Arquivo PDF grande que inviabiliza o envio\r2 – Outras Justificativas.\rObs.: a "
              u"justificativa “1” só deve ser utilizada em casos\rexcepcionais pois será verificada "
              u"posteriormente pelas equipes\rtécnicas do TCE-MT."_s);
    d.campo(u"JNEDOC_DescJustificativa"_s, u"Descrição da Justificativa"_s).largura(60).novaLinha();
    d.campo(u"JNEDOC_PaginaInternet"_s, u"Página da Internet"_s).largura(60).novaLinha();
    d.obrigatorio(u"JNEDOC_NomeArqPDF"_s, u"Campo \"Nome do Arquivo PDF\" Obrigatório!!!"_s)
        .obrigatorio(u"CG_Identificacao"_s, u"Campo \"CPF do Responsável\" Obrigatório!!!"_s)
        .obrigatorio(u"JNEDOC_CodigoJustificativa"_s, u"Campo \"Tipo de Justificativa\" Obrigatório!!!"_s)
        .obrigatorio(u"JNEDOC_DescJustificativa"_s, u"Campo \"Descrição da Justificativa\" Obrigatório!!!"_s);
    d.botao(
        u"Limpar XML"_s, [this](TelaRegistro &) { RzBitBtn2Click(); }, u"RzBitBtn2"_s);
    d.nomeAlterar = u"BTNALTERA"_s;
    d.aoMostrar = [this](TelaRegistro &) {
        // The group list is a plain list: browsing disables it, so it is opened here.
        m_comboEnvio->setEnabled(true);
        Telas::pintar(m_comboEnvio, palette().color(QPalette::Base));
        m_comboEnvio->setCurrentIndex(Tipo);
        ComboEnvioChange();
        m_comboEnvio->setFocus();
    };
    auto arquivo = std::make_unique<EdicaoArquivo>(camposJustificativa());
    m_arquivo = arquivo.get();
    montar(std::move(d), std::move(arquivo));

    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(u"Escolha o Tipo de Envio:"_s, this));
    m_comboEnvio = new QComboBox(this);
    m_comboEnvio->setObjectName(u"ComboEnvio"_s);
    m_comboEnvio->addItems({u"Carga Inicial"_s, u"Orçamento"_s, u"Mensal"_s, u"Tempestivos"_s});
    linha->addWidget(m_comboEnvio);
    linha->addStretch(1);
    areaCampos()->insertLayout(0, linha);
    connect(m_comboEnvio, &QComboBox::activated, this, &TFrmJustificaDoc::ComboEnvioChange);

    m_status = new QLabel(this);
    m_status->setObjectName(u"StatusBar"_s);
    m_status->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    qobject_cast<QVBoxLayout *>(layout())->addWidget(m_status);
    Telas::Desabilita(this);
    botao(Botao::Fechar)->setEnabled(true);
}

void TFrmJustificaDoc::ComboEnvioChange()
{
    // Another group's file is not opened under a row being typed.
    if (editando()) {
        const QSignalBlocker b(m_comboEnvio);
        m_comboEnvio->setCurrentIndex(m_pastaTipoIndice);
        return;
    }
    const int tipo = m_comboEnvio->currentIndex();
    if (tipo < 0)
        return;
    m_pathTipo = PathXML + pastaGrupo(tipo);
    m_pastaTipoIndice = tipo;
    const QString pasta = TrataErros::CaminhoNativo(m_pathTipo);
    if (!QDir().mkpath(pasta)) {
        mensageiro().mostrar(Telas::caixa(u"Erro"_s, u"Não é possível criar o diretório: "_s + m_pathTipo,
                                          Mensagem::Icone::Erro));
        return;
    }
    QString erro;
    recarregarCom([&] { return m_arquivo->abrir(QDir(pasta).filePath(kArquivo), &erro); });
    if (!erro.isEmpty())
        mensageiro().mostrar(Telas::caixa(u"Erro"_s, erro, Mensagem::Icone::Erro));
    m_status->setText(u"  Caminho do XML: "_s + m_pathTipo);
}

void TFrmJustificaDoc::RzBitBtn2Click()
{
    const int r = Telas::ShowMessageEspecial(mensageiro(),
                                             u"Deseja Realmente Eliminar \"TODOS\" os Registros deste XML?"_s,
                                             Telas::TipoMensagem::Confirmacao, Mensagem::Sim | Mensagem::Nao,
                                             u"Atenção"_s, {u"&Sim"_s, u"&Não"_s}, Mensagem::Nao);
    if (r != Mensagem::Sim || m_arquivo->arquivo().isEmpty())
        return;
    QString erro;
    recarregarCom([&] { return m_arquivo->limpar(&erro); });
    if (!erro.isEmpty())
        mensageiro().mostrar(Telas::caixa(u"Erro"_s, erro, Mensagem::Icone::Erro));
}
