// The layout of the generation window: its four tabs, the controls with their texts and the
// connections of their signals. What the handlers do is in FrmAplic2013.cpp.

#include "aplic/ui/Figuras.h"
#include "aplic/ui/FrmAplic2013.h"
#include "aplic/ui/ListaRotulos.h"
#include "aplic/ui/ModeloArquivos.h"
#include "aplic/ui/RegrasAplic2013.h"
#include "shell/ui/GradeDados.h"
#include "shell/ui/ModeloDataSet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

template <typename W> W *nomeado(W *w, const char *nome)
{
    w->setObjectName(QLatin1StringView(nome));
    return w;
}

/// The first column of the log grid: the message's kind as a picture ("ERRO" or a warning).
class DelegadoStatus : public QStyledItemDelegate
{
public:
    explicit DelegadoStatus(QObject *pai)
        : QStyledItemDelegate(pai), m_erro(Figuras::mensagemLog(u"ERRO")),
          m_advertencia(Figuras::mensagemLog(u"ADVERTENCIA"))
    {}

protected:
    void initStyleOption(QStyleOptionViewItem *opcao, const QModelIndex &indice) const override
    {
        QStyledItemDelegate::initStyleOption(opcao, indice);
        opcao->icon = opcao->text.trimmed() == u"ERRO" ? m_erro : m_advertencia;
        opcao->features |= QStyleOptionViewItem::HasDecoration;
        opcao->decorationAlignment = Qt::AlignCenter;
        opcao->text.clear();
    }

private:
    QIcon m_erro;
    QIcon m_advertencia;
};

QLabel *titulo(const QString &texto, QWidget *pai, int pontos)
{
    auto *l = new QLabel(texto, pai);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(pontos);
    l->setFont(f);
    return l;
}

} // namespace

TFrmAplic2013::TFrmAplic2013(TDM &dm, Mensageiro &mensageiro, QWidget *pai)
    : QWidget(pai), m_dm(dm), m_msg(mensageiro), m_frame(dm, mensageiro, this)
{
    setObjectName(QStringLiteral("FrmAplic2013"));
    setWindowTitle(QStringLiteral("Gerador XML (Aplic)"));

    m_paginas = nomeado(new QTabWidget(this), "PageControl");
    m_tabGeracao = montarGeracao();
    m_tabEscolha = montarEscolha();
    m_tabErros = montarLog();
    m_tabSql = montarSql();
    m_paginas->addTab(m_tabGeracao, QStringLiteral("Geração de Arquivos"));
    m_paginas->addTab(m_tabEscolha, QStringLiteral("Escolha os XMLs"));
    m_paginas->addTab(m_tabErros, QStringLiteral("Log de Erros"));
    m_paginas->addTab(m_tabSql, QStringLiteral("SQL dos Arquivos"));

    m_btnConfirma = nomeado(new QPushButton(QStringLiteral("Iniciar Geração"), this), "BtnConfirma");
    m_btnFechar = nomeado(new QPushButton(QStringLiteral("Fechar"), this), "BtnFechar");
    m_btnConfirma->setDefault(true);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(m_btnConfirma);
    botoes->addWidget(m_btnFechar);

    auto *l = new QVBoxLayout(this);
    l->addWidget(titulo(QStringLiteral("Gerador de Arquivos XML (Aplic 2013)"), this, 14));
    l->addWidget(m_paginas, 1);
    l->addLayout(botoes);

    connect(m_btnConfirma, &QPushButton::clicked, this, &TFrmAplic2013::BtnConfirmaClick);
    connect(m_btnFechar, &QPushButton::clicked, this, &TFrmAplic2013::BtnFecharClick);
    resize(1100, 760);
}

QWidget *TFrmAplic2013::montarGeracao()
{
    auto *pagina = nomeado(new QWidget, "TabGeracao");

    m_cbent = nomeado(new QComboBox(pagina), "Cbent");
    m_cbent->setMinimumContentsLength(40);
    m_edtLocal = nomeado(new QLineEdit(pagina), "EdtLocal");
    m_sb = nomeado(new QToolButton(pagina), "Sb");
    m_sb->setText(QStringLiteral("..."));
    m_sb->setToolTip(QStringLiteral("Selecione onde o Arquivo será Gerado"));
    m_edtNum = nomeado(new QSpinBox(pagina), "EdtNum");
    m_edtNum->setRange(0, 2147483647);

    auto *rotEnt = new QLabel(QStringLiteral("Entidade"), pagina);
    rotEnt->setBuddy(m_cbent);
    auto *rotLocal = new QLabel(QStringLiteral("Local onde o arquivo será gerado"), pagina);
    rotLocal->setBuddy(m_edtLocal);
    auto *rotNum = new QLabel(QStringLiteral("Seq.Conciliação"), pagina);
    rotNum->setBuddy(m_edtNum);

    m_box = nomeado(new QGroupBox(QStringLiteral("  Tipo de Arquivos a serem Gerados  "), pagina), "Box");
    auto *lBox = new QHBoxLayout(m_box);
    static const char16_t *const kGrupos[] = {u"Carga Inicial", u"Orçamento", u"Mensal", u"Tempestivos"};
    for (size_t i = 0; i < m_grupos.size(); ++i) {
        m_grupos[i] = new QCheckBox(QString::fromUtf16(kGrupos[i]), m_box);
        m_grupos[i]->setObjectName(QStringLiteral("Box") + QString::number(i));
        lBox->addWidget(m_grupos[i]);
        connect(m_grupos[i], &QCheckBox::toggled, this, &TFrmAplic2013::BoxChange);
    }

    m_label1 = nomeado(new QLabel(QStringLiteral("Mês de Referência"), pagina), "Label1");
    m_cbMes = nomeado(new QComboBox(pagina), "CbMes");
    m_cbMes->addItems(RegrasAplic2013::meses());
    m_cbMes->setCurrentIndex(-1);
    m_edDtTemp = nomeado(new QLineEdit(pagina), "EdDtTemp");
    m_edDtTemp->setInputMask(QStringLiteral("00/00/0000;_"));
    m_edDtTemp->setMaximumWidth(110);
    m_edDtTemp->setVisible(false);
    m_btnLicitacao = nomeado(new QPushButton(QStringLiteral("Licitações"), pagina), "BtnLicitacao");
    m_btnLicitacao->setEnabled(false);
    m_ckReg = nomeado(new QCheckBox(QStringLiteral("Gerar Arquivos sem Registros"), pagina), "CkReg");

    auto *form = new QGridLayout;
    form->addWidget(rotEnt, 0, 0);
    form->addWidget(m_cbent, 0, 1, 1, 4);
    form->addWidget(rotLocal, 1, 0);
    auto *linhaLocal = new QHBoxLayout;
    linhaLocal->addWidget(m_edtLocal, 1);
    linhaLocal->addWidget(m_sb);
    form->addLayout(linhaLocal, 1, 1, 1, 2);
    form->addWidget(rotNum, 1, 3);
    form->addWidget(m_edtNum, 1, 4);
    form->addWidget(m_box, 2, 0, 1, 2);
    auto *referencia = new QHBoxLayout;
    referencia->addWidget(m_label1);
    referencia->addWidget(m_cbMes);
    referencia->addWidget(m_edDtTemp);
    referencia->addWidget(m_btnLicitacao);
    referencia->addStretch(1);
    form->addLayout(referencia, 2, 2, 1, 3);
    form->addWidget(m_ckReg, 3, 0, 1, 2);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(2, 1);

    static const char16_t *const kBarras[] = {
        u"Tipo de Arquivo", u"Arquivo Atual",
        u"Progresso Geral de Criação dos Arquivos de Envio ao Tribunal de Contas"};
    auto *barras = new QGridLayout;
    for (size_t i = 0; i < m_p.size(); ++i) {
        m_p[i] = new QProgressBar(pagina);
        m_p[i]->setObjectName(QStringLiteral("P") + QString::number(i + 1));
        m_p[i]->setRange(0, 1);
        m_p[i]->setValue(0);
        auto *rot = new QLabel(QString::fromUtf16(kBarras[i]), pagina);
        rot->setObjectName(QStringLiteral("LblP") + QString::number(i + 1));
        barras->addWidget(rot, int(i), 0);
        barras->addWidget(m_p[i], int(i), 1);
    }
    barras->setColumnStretch(1, 1);

    m_lblGrupo = nomeado(new QLabel(pagina), "LblGrupo");
    m_lblArquivo = nomeado(new QLabel(pagina), "LblArquivo");
    m_lblErros = nomeado(new QLabel(QStringLiteral("..."), pagina), "LblErros");
    m_lblIgnorados = nomeado(new QLabel(QStringLiteral("..."), pagina), "LblIgnorados");
    m_lblErros->setStyleSheet(QStringLiteral("color: #b71c1c; font-weight: bold;"));
    auto *situacao = new QHBoxLayout;
    situacao->addWidget(m_lblGrupo);
    situacao->addWidget(m_lblArquivo, 1);
    situacao->addWidget(m_lblErros);
    situacao->addSpacing(16);
    situacao->addWidget(m_lblIgnorados);
    m_lblMovimento = nomeado(new QLabel(pagina), "LblMovimento");
    situacao->addSpacing(16);
    situacao->addWidget(m_lblMovimento);

    m_modeloArquivos = new ModeloArquivos(m_frame, this);
    m_lstArqs = nomeado(new QTreeView(pagina), "lstArqs");
    m_lstArqs->setModel(m_modeloArquivos);
    m_lstArqs->setRootIsDecorated(false);
    m_lstArqs->setUniformRowHeights(true);
    m_lstArqs->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstArqs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lstArqs->header()->resizeSection(ModeloArquivos::Arquivo, 320);
    m_lstArqs->header()->resizeSection(ModeloArquivos::TipoArquivo, 120);
    m_lstArqs->header()->resizeSection(ModeloArquivos::Registros, 80);
    m_lstArqs->header()->resizeSection(ModeloArquivos::Data, 90);
    m_lstArqs->header()->resizeSection(ModeloArquivos::Tamanho, 100);

    auto *legenda = new QHBoxLayout;
    legenda->setObjectName(QStringLiteral("Legenda"));
    for (EstadoArquivo e : {EstadoArquivo::Gerado, EstadoArquivo::ComErros, EstadoArquivo::EmAndamento,
                            EstadoArquivo::SemRegistros, EstadoArquivo::ComAdvertencia}) {
        auto *figura = new QLabel(pagina);
        figura->setPixmap(Figuras::estado(e).pixmap(16, 16));
        legenda->addWidget(figura);
        auto *texto = new QLabel(Figuras::legenda(e), pagina);
        texto->setObjectName(QStringLiteral("Legenda") + QString::number(int(e)));
        legenda->addWidget(texto);
        legenda->addSpacing(14);
    }
    legenda->addStretch(1);

    auto *l = new QVBoxLayout(pagina);
    l->addLayout(form);
    l->addLayout(barras);
    l->addLayout(situacao);
    l->addWidget(m_lstArqs, 1);
    l->addLayout(legenda);

    connect(m_sb, &QToolButton::clicked, this, &TFrmAplic2013::SbClick);
    connect(m_btnLicitacao, &QPushButton::clicked, this, &TFrmAplic2013::BtnLicitacaoClick);
    return pagina;
}

QWidget *TFrmAplic2013::montarEscolha()
{
    auto *pagina = nomeado(new QWidget, "TabXML");
    m_checkXml = nomeado(new ListaRotulos(pagina), "CheckXML");
    m_checkBoxXml = nomeado(new QCheckBox(QStringLiteral("Marcar/Desmarcar Todos."), pagina), "CheckBoxXML");
    m_checkBoxXml->setChecked(true);
    auto *aviso = new QLabel(
        QStringLiteral(
            "  Mesmo marcando todos os XMLs o sistema só irá gerar os que forem referentes ao Tipo de "
            "Arquivo escolhido."),
        pagina);
    auto *rodape = new QHBoxLayout;
    rodape->addWidget(m_checkBoxXml);
    rodape->addWidget(aviso, 1);
    auto *l = new QVBoxLayout(pagina);
    l->addWidget(titulo(QStringLiteral("Escolha de Arquivos XML (Aplic) a serem gerados."), pagina, 11));
    l->addWidget(m_checkXml, 1);
    l->addLayout(rodape);
    connect(m_checkBoxXml, &QCheckBox::clicked, this, &TFrmAplic2013::CheckBoxXMLClick);
    return pagina;
}

QWidget *TFrmAplic2013::montarLog()
{
    auto *pagina = nomeado(new QWidget, "TabErros");
    m_gridLog = nomeado(new GradeDados(pagina), "GridLog");
    m_gridLog->setItemDelegateForColumn(0, new DelegadoStatus(m_gridLog));
    m_gridLog->setWordWrap(false);
    ligarLog();

    m_memoLog = nomeado(new QPlainTextEdit(pagina), "MemoLog");
    m_memoLog->setReadOnly(true);
    m_memoLog->setMaximumHeight(90);

    auto *aviso = nomeado(
        new QLabel(
            QStringLiteral("Os Registros cujo status contiver (X) não seram gerados os XMLs. Faça a correção "
                           "destes registros através dos nossos Sistemas e volte a executar a rotina de "
                           "geração."),
            pagina),
        "LblAvisoLog");
    aviso->setWordWrap(true);
    m_btnImprimir = nomeado(new QPushButton(QStringLiteral("Imprimir"), pagina), "BtnImprimir");
    auto *rodape = new QHBoxLayout;
    rodape->addWidget(aviso, 1);
    rodape->addWidget(m_btnImprimir);

    auto *l = new QVBoxLayout(pagina);
    l->addWidget(m_gridLog, 1);
    l->addWidget(m_memoLog);
    l->addLayout(rodape);

    connect(m_btnImprimir, &QPushButton::clicked, this, &TFrmAplic2013::imprimirLog);
    return pagina;
}

void TFrmAplic2013::ligarLog()
{
    // The log is made anew by every run, so its model is too: it follows the log of the run that
    // has just ended until the next run begins.
    ModeloDataSet *antigo = m_modeloLog;
    m_modeloLog = new ModeloDataSet(
        m_frame.CdsLog,
        {{QStringLiteral("STATUS"), QStringLiteral("MSG"), 4},
         {QStringLiteral("ARQUIVO"), QStringLiteral("Arquivo XML"), 34},
         {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição do Erro / Advertência"), 60},
         {QStringLiteral("RESOLVER"), QStringLiteral("Como Resolver"), 45},
         {QStringLiteral("REGISTRO"), QStringLiteral("N.º Registros"), 8},
         {QStringLiteral("TIPOARQUIVO"), QStringLiteral("Tipo de Arquivo"), 16},
         {QStringLiteral("DATA"), QStringLiteral("Data de Geração"), 10},
         {QStringLiteral("HORA"), QStringLiteral("Hora"), 8}},
        this);
    m_gridLog->definirModelo(m_modeloLog);
    delete antigo;
    connect(m_gridLog->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TFrmAplic2013::celulaLogAtual);
}

QWidget *TFrmAplic2013::montarSql()
{
    auto *pagina = nomeado(new QWidget, "TabSQL");
    m_memo1 = nomeado(new QPlainTextEdit(pagina), "Memo1");
    m_memo1->setReadOnly(true);
    // Ctrl+A selects the whole text, also in a read-only memo.
    m_memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont f(QStringLiteral("Monospace"));
    f.setStyleHint(QFont::TypeWriter);
    m_memo1->setFont(f);
    auto *l = new QVBoxLayout(pagina);
    l->addWidget(m_memo1);
    return pagina;
}
