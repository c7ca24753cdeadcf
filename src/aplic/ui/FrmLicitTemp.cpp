#include "aplic/ui/FrmLicitTemp.h"

#include "aplic/Execucao.h"
#include "shell/Mensagens.h"
#include "shell/ui/GradeDados.h"
#include "shell/ui/ModeloDataSet.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <functional>

namespace {

/// The editor of "Data Geração": a masked date field whose text, when the cell is left, goes
/// to the database rather than to the grid.
class DelegadoData : public QStyledItemDelegate
{
public:
    DelegadoData(std::function<void(int, const QString &)> gravar, QObject *pai)
        : QStyledItemDelegate(pai), m_gravar(std::move(gravar))
    {}

    QWidget *createEditor(QWidget *pai, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *e = new QLineEdit(pai);
        e->setObjectName(QStringLiteral("EdtDataGeracao"));
        e->setInputMask(QStringLiteral("00/00/0000;_"));
        return e;
    }
    void setEditorData(QWidget *editor, const QModelIndex &indice) const override
    {
        auto *e = static_cast<QLineEdit *>(editor);
        e->setText(indice.data(Qt::EditRole).toString());
        e->selectAll();
    }
    void setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &indice) const override
    {
        const QString texto = static_cast<QLineEdit *>(editor)->text();
        const QString antes = indice.data(Qt::EditRole).toString();
        // Left as it was: nothing to store.
        if (texto == antes || (texto.trimmed() == QStringLiteral("//") && antes.isEmpty()))
            return;
        m_gravar(indice.row(), texto);
    }

private:
    std::function<void(int, const QString &)> m_gravar;
};

} // namespace

TFrmLicitTemp::TFrmLicitTemp(TDM &dm, Mensageiro &mensageiro, const QString &linhaEntidade, QWidget *pai)
    : QDialog(pai), m_msg(mensageiro), m_dados(dm)
{
    setObjectName(QStringLiteral("FrmLicitTemp"));
    setWindowTitle(QStringLiteral("Licitações"));
    resize(1050, 520);

    m_filtro = new QComboBox(this);
    m_filtro->setObjectName(QStringLiteral("CbFiltro"));
    m_filtro->addItems(LicitacoesTemp::opcoesFiltro());
    m_pesquisa = new QLineEdit(this);
    m_pesquisa->setObjectName(QStringLiteral("EdtPesquisa"));
    m_pesquisa->setPlaceholderText(QStringLiteral("< Digite aqui para Pesquisar>"));
    auto *rotuloFiltro = new QLabel(QStringLiteral("Filtrar por:"), this);
    rotuloFiltro->setBuddy(m_filtro);
    auto *topo = new QHBoxLayout;
    topo->addWidget(rotuloFiltro);
    topo->addWidget(m_filtro);
    topo->addWidget(m_pesquisa, 1);

    ColunaGrade dataGeracao{QStringLiteral("DTENVIO_TCE"), QStringLiteral("Data Geração"), 10};
    dataGeracao.editavel = true;
    m_modelo = new ModeloDataSet(m_dados.CdsLicit,
                                 {{QStringLiteral("EMPRESA"), QStringLiteral("Emp."), 4},
                                  {QStringLiteral("PROCLIC"), QStringLiteral("Nº Licitação"), 10},
                                  {QStringLiteral("LICIT"), QStringLiteral("Descrição da Licitação"), 30},
                                  {QStringLiteral("DATAE"), QStringLiteral("Data Edital"), 10},
                                  {QStringLiteral("DTPUB"), QStringLiteral("Data Public."), 10},
                                  {QStringLiteral("DTHOM"), QStringLiteral("Data Hom."), 10},
                                  {QStringLiteral("COMP"), QStringLiteral("Sit. Licitação"), 26},
                                  {QStringLiteral("TIPOPUB"), QStringLiteral("Situação Publicação"), 32},
                                  dataGeracao},
                                 this);

    m_grade = new GradeDados(this);
    m_grade->setObjectName(QStringLiteral("GridLicit"));
    m_grade->definirModelo(m_modelo);
    m_grade->definirEdicao(true);
    // A double click chooses the tender (eventFilter); typing (or F2, or a click on the current cell) edits
    // the date.
    m_grade->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::SelectedClicked);
    m_grade->setItemDelegateForColumn(
        8, new DelegadoData([this](int linha, const QString &texto) { gravarData(linha, texto); }, m_grade));
    m_grade->verticalHeader()->hide();
    m_grade->horizontalHeader()->setStretchLastSection(true);

    auto *selecionar = new QPushButton(QStringLiteral("Selecionar"), this);
    selecionar->setObjectName(QStringLiteral("BtnSelecionar"));
    auto *fechar = new QPushButton(QStringLiteral("Fechar"), this);
    fechar->setObjectName(QStringLiteral("BtnFechar"));
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(selecionar);
    botoes->addWidget(fechar);

    auto *l = new QVBoxLayout(this);
    l->addLayout(topo);
    l->addWidget(m_grade, 1);
    l->addLayout(botoes);

    connect(selecionar, &QPushButton::clicked, this, &QDialog::accept);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    m_grade->viewport()->installEventFilter(this);
    connect(m_pesquisa, &QLineEdit::textEdited, this, [this](const QString &t) {
        const QString maiusculas = t.toUpper();
        if (maiusculas != t) {
            const int cursor = m_pesquisa->cursorPosition();
            m_pesquisa->setText(maiusculas);
            m_pesquisa->setCursorPosition(cursor);
        }
    });
    connect(m_pesquisa, &QLineEdit::textChanged, this, &TFrmLicitTemp::filtrar);

    QString erro;
    bool ok = false;
    m_modelo->recarregar([&] { ok = m_dados.abrir(ExecucaoGeracao::numeroEntidade(linhaEntidade), &erro); });
    if (!ok)
        m_msg.erro(erro);
}

TFrmLicitTemp::~TFrmLicitTemp()
{
    // The grid and its model read the tenders, which go before the window's children do. The
    // grid's viewport stops reporting to this window first: while the grid is being destroyed
    // it is no longer a grid, and the filter must not ask it for its viewport.
    m_grade->viewport()->removeEventFilter(this);
    delete m_grade;
    delete m_modelo;
}

QString TFrmLicitTemp::dataEscolhida() const
{
    return m_dados.dataEnvio(m_dados.CdsLicit.position());
}

void TFrmLicitTemp::gravarData(int linha, const QString &texto)
{
    switch (m_dados.gravarDataEnvio(linha, texto)) {
    case LicitacoesTemp::Gravacao::Gravada:
        break;
    case LicitacoesTemp::Gravacao::DataInvalida:
        m_msg.atencao(QStringLiteral("'") + texto + QStringLiteral("' não é uma data válida!"));
        return;
    case LicitacoesTemp::Gravacao::Falhou:
        return; // already told
    }
    // The rows are read again once the grid has closed its editor (reading them while it is
    // still open would move the grid's row under the editor).
    QMetaObject::invokeMethod(
        this,
        [this, linha] {
            QString erro;
            bool ok = false;
            m_modelo->recarregar([&] { ok = m_dados.reabrir(linha, &erro); });
            if (!ok)
                m_msg.erro(erro);
        },
        Qt::QueuedConnection);
}

bool TFrmLicitTemp::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_grade->viewport() && evento->type() == QEvent::MouseButtonDblClick) {
        const QModelIndex i = m_grade->indexAt(static_cast<QMouseEvent *>(evento)->position().toPoint());
        if (i.isValid()) {
            m_grade->setCurrentIndex(i);
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFrmLicitTemp::filtrar()
{
    m_modelo->recarregar([this] {
        m_dados.filtrar(m_filtro->currentIndex(), m_pesquisa->text());
        m_dados.CdsLicit.first();
    });
}
