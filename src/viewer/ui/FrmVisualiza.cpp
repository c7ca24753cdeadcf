#include "viewer/ui/FrmVisualiza.h"

#include "shell/Mensagens.h"
#include "shell/ui/ModeloDataSet.h"

#include <QAction>
#include <QFileDialog>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

TFrmVisualiza::TFrmVisualiza(Mensageiro &mensageiro, const QString &arquivoParametros, QWidget *pai)
    : QDialog(pai), m_vis(mensageiro, arquivoParametros), m_msg(mensageiro)
{
    setObjectName(QStringLiteral("FrmVisualiza"));
    setWindowTitle(QStringLiteral("TCE - MT"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowState(Qt::WindowMaximized);
    escolherPasta = [this](const QString &inicial) {
        return QFileDialog::getExistingDirectory(this, QStringLiteral("Selecione onde o Arquivo será Gerado"),
                                                 inicial);
    };
    montar();
}

TFrmVisualiza::~TFrmVisualiza()
{
    // The grid's model listens to the viewer's rows, which go before the window's children do.
    m_grid->setModel(nullptr);
    delete m_modelo;
}

void TFrmVisualiza::montar()
{
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);

    auto *faixa = new QLabel(QStringLiteral("Visualiza os Arquivos XML Gerados"), this);
    faixa->setObjectName(QStringLiteral("Cabecalho"));
    faixa->setStyleSheet(QStringLiteral("QLabel { background: #1F3A68; color: white; font-size: 16pt;"
                                        " font-weight: bold; padding: 10px; }"));
    raiz->addWidget(faixa);

    auto *corpo = new QVBoxLayout;
    corpo->setContentsMargins(8, 8, 8, 4);
    raiz->addLayout(corpo, 1);

    auto *rotulo = new QLabel(QStringLiteral("Selecione a pasta dos arquivos XML"), this);
    corpo->addWidget(rotulo);
    auto *linhaPasta = new QHBoxLayout;
    m_edtLocal = new QLineEdit(this);
    m_edtLocal->setObjectName(QStringLiteral("edtLocal"));
    rotulo->setBuddy(m_edtLocal);
    m_sb = new QToolButton(this);
    m_sb->setObjectName(QStringLiteral("sb"));
    m_sb->setText(QStringLiteral("..."));
    m_sb->setToolTip(QStringLiteral("Selecione onde o Arquivo será Gerado"));
    linhaPasta->addWidget(m_edtLocal, 1);
    linhaPasta->addWidget(m_sb);
    corpo->addLayout(linhaPasta);

    auto *divisor = new QSplitter(Qt::Horizontal, this);
    m_lista = new QListWidget(divisor);
    m_lista->setObjectName(QStringLiteral("Lista"));
    m_lista->setSelectionMode(QAbstractItemView::SingleSelection);

    auto *direita = new QWidget(divisor);
    auto *colunaGrid = new QVBoxLayout(direita);
    colunaGrid->setContentsMargins(0, 0, 0, 0);
    m_grid = new QTableView(direita);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_modelo = new ModeloDataSet(m_vis.Cds(), {}, this);
    m_modelo->definirEdicao(true);
    connect(m_modelo, &ModeloDataSet::valorRecusado, this,
            [this](const QString &texto) { m_msg.erro(texto); });
    m_grid->setModel(m_modelo);
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->horizontalHeader()->setSectionsClickable(true);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_somar = new QAction(QStringLiteral("Somar Coluna"), m_grid);
    m_somar->setObjectName(QStringLiteral("SomarColuna1"));
    m_grid->addAction(m_somar);
    colunaGrid->addWidget(m_grid, 1);

    auto *rodape = new QHBoxLayout;
    auto *aviso = new QLabel(
        QStringLiteral("A Exclusão, Inserção e Edição de informações dos XMLs no modo manual é totalmente "
                       "desaconselhável. A Araponga não se responsabiliza por qualquer modificação manual "
                       "destes arquivos. "),
        direita);
    aviso->setObjectName(QStringLiteral("Aviso"));
    aviso->setWordWrap(true);
    aviso->setStyleSheet(QStringLiteral("QLabel { color: red; font-weight: bold; }"));
    m_salvar = new QPushButton(QStringLiteral("Salvar"), direita);
    m_salvar->setObjectName(QStringLiteral("BtnConfirma"));
    m_salvar->setAutoDefault(false);
    m_salvar->setMinimumWidth(110);
    rodape->addWidget(aviso, 1);
    rodape->addWidget(m_salvar);
    colunaGrid->addLayout(rodape);

    divisor->addWidget(m_lista);
    divisor->addWidget(direita);
    divisor->setStretchFactor(0, 0);
    divisor->setStretchFactor(1, 1);
    divisor->setSizes({260, 900});
    corpo->addWidget(divisor, 1);

    auto *barra = new QStatusBar(this);
    barra->setSizeGripEnabled(false);
    for (int i = 0; i < 3; ++i) {
        m_paineis[i] = new QLabel(barra);
        m_paineis[i]->setObjectName(QStringLiteral("Painel%1").arg(i + 1));
        barra->addWidget(m_paineis[i], 1);
    }
    raiz->addWidget(barra);

    m_salvar->setEnabled(false);
    m_lista->setFocus();
    m_edtLocal->installEventFilter(this);
    m_grid->installEventFilter(this);

    connect(m_edtLocal, &QLineEdit::returnPressed, this, &TFrmVisualiza::EdtLocalExit);
    connect(m_sb, &QToolButton::clicked, this, &TFrmVisualiza::SbClick);
    // A file is chosen by selecting it (mouse or keyboard); the list taking the focus only
    // marks an item as current and loads nothing.
    connect(m_lista, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem *> escolhidos = m_lista->selectedItems();
        if (!escolhidos.isEmpty())
            ListaClick(m_lista->row(escolhidos.first()));
    });
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TFrmVisualiza::DBGrid1TitleClick);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TFrmVisualiza::linhaAtualMudou);
    connect(m_somar, &QAction::triggered, this, &TFrmVisualiza::SomarColuna1Click);
    connect(m_salvar, &QPushButton::clicked, this, &TFrmVisualiza::BtnConfirmaClick);
    atualizarEstado();
}

QLabel *TFrmVisualiza::painel(int indice) const
{
    return indice >= 0 && indice < 3 ? m_paineis[indice] : nullptr;
}

void TFrmVisualiza::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

bool TFrmVisualiza::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_edtLocal && evento->type() == QEvent::FocusOut) {
        // Only a move to another control of this window counts as leaving the folder edit; a
        // message box, the folder dialog or another program taking the focus does not.
        const Qt::FocusReason r = static_cast<QFocusEvent *>(evento)->reason();
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason && isVisible())
            EdtLocalExit();
    } else if (objeto == m_grid && evento->type() == QEvent::KeyPress && m_vis.aberto()) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        if (tecla->key() == Qt::Key_Insert && tecla->modifiers() == Qt::NoModifier) {
            acrescentarLinha();
            return true;
        }
        if (tecla->key() == Qt::Key_Delete && tecla->modifiers() == Qt::ControlModifier) {
            excluirLinha();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFrmVisualiza::FormShow()
{
    m_vis.iniciar();
    m_edtLocal->setText(m_vis.pasta());
    atualizarLista();
}

void TFrmVisualiza::EdtLocalExit()
{
    m_vis.definirPasta(m_edtLocal->text());
    m_vis.sairDaPasta();
    if (!m_vis.aberto())
        mostrarColunas();
    atualizarLista();
}

void TFrmVisualiza::SbClick()
{
    const QString escolhida = escolherPasta ? escolherPasta(m_vis.pastaNativa()) : QString();
    m_vis.definirPasta(m_edtLocal->text());
    m_vis.pastaEscolhida(escolhida);
    m_edtLocal->setText(m_vis.pasta());
    atualizarLista();
}

void TFrmVisualiza::ListaClick(int linha)
{
    if (linha < 0 || m_lista->count() == 0)
        return;
    const bool aberto = m_vis.abrirArquivo(linha);
    mostrarColunas();
    if (aberto) {
        // No column sorted yet; the widths keep room for the arrow of a later sort.
        m_grid->horizontalHeader()->setSortIndicatorShown(true);
        m_grid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        m_grid->resizeColumnsToContents();
        if (m_modelo->rowCount() > 0)
            m_grid->setCurrentIndex(m_modelo->index(0, 0));
    }
    atualizarEstado();
}

void TFrmVisualiza::DBGrid1TitleClick(int coluna)
{
    if (!m_vis.ordenarPorColuna(coluna))
        return;
    QHeaderView *h = m_grid->horizontalHeader();
    h->setSortIndicator(coluna, m_vis.Cds().indexName().endsWith(QStringLiteral("Dec"), Qt::CaseInsensitive)
                                    ? Qt::DescendingOrder
                                    : Qt::AscendingOrder);
    if (m_modelo->rowCount() > 0)
        m_grid->setCurrentIndex(m_modelo->index(0, coluna));
    atualizarEstado();
}

void TFrmVisualiza::SomarColuna1Click()
{
    const int coluna = m_grid->currentIndex().isValid() ? m_grid->currentIndex().column() : -1;
    if (coluna < 0 || !m_vis.aberto())
        return;
    m_vis.somarColuna(coluna);
    if (m_modelo->rowCount() > 0)
        m_grid->setCurrentIndex(m_modelo->index(0, coluna));
    atualizarEstado();
}

void TFrmVisualiza::BtnConfirmaClick()
{
    m_vis.salvar();
    atualizarEstado();
}

void TFrmVisualiza::atualizarLista()
{
    const QSignalBlocker bloqueio(m_lista);
    m_lista->clear();
    m_lista->addItems(m_vis.lista());
    atualizarEstado();
}

void TFrmVisualiza::atualizarEstado()
{
    m_salvar->setEnabled(m_vis.salvarHabilitado());
    for (int i = 0; i < 3; ++i)
        m_paineis[i]->setText(m_vis.painel(i));
}

void TFrmVisualiza::linhaAtualMudou()
{
    const QModelIndex atual = m_grid->currentIndex();
    if (atual.isValid() && m_vis.Cds().position() != atual.row())
        m_vis.Cds().setPosition(atual.row());
    m_vis.atualizarLinhaAtual();
    m_paineis[2]->setText(m_vis.painel(2));
}

void TFrmVisualiza::mostrarColunas()
{
    // Every field of the file, titled by its name; memos and blobs are shown, not typed in.
    QList<ColunaGrade> colunas;
    for (const FieldDef &f : m_vis.Cds().fields()) {
        ColunaGrade c;
        c.campo = f.name;
        c.editavel = f.kind != FieldKind::Memo && f.kind != FieldKind::Blob;
        colunas.append(c);
    }
    m_modelo->definirColunas(colunas);
}

void TFrmVisualiza::acrescentarLinha()
{
    const int linha = m_vis.acrescentarLinha();
    const int coluna = qMax(0, m_grid->currentIndex().column());
    if (linha >= 0)
        m_grid->setCurrentIndex(m_modelo->index(linha, coluna));
}

void TFrmVisualiza::excluirLinha()
{
    const QModelIndex atual = m_grid->currentIndex();
    if (!atual.isValid())
        return;
    if (!m_msg.confirmar(QStringLiteral("Excluir o registro?")))
        return;
    m_vis.excluirLinha(atual.row());
    m_paineis[2]->setText(m_vis.painel(2));
    if (m_modelo->rowCount() > 0)
        m_grid->setCurrentIndex(m_modelo->index(qMin(atual.row(), m_modelo->rowCount() - 1), atual.column()));
}
