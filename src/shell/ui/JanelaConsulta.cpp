#include "shell/ui/JanelaConsulta.h"

#include "shell/ui/GradeDados.h"
#include "shell/ui/Telas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

JanelaConsulta::JanelaConsulta(const QString &titulo, QList<ColunaGrade> colunas, QWidget *pai) : QDialog(pai)
{
    setWindowTitle(u"TCE - MT"_s);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 8);
    l->addWidget(Telas::criarFaixaTitulo(titulo, this));
    m_modelo = new ModeloDataSet(m_dados, std::move(colunas), this);
    m_grade = new GradeDados(this);
    m_grade->definirModelo(m_modelo);
    l->addWidget(m_grade, 1);
    auto *botoes = new QHBoxLayout;
    botoes->setContentsMargins(8, 0, 8, 0);
    botoes->addStretch(1);
    m_confirmar = new QPushButton(u"Confirmar"_s, this);
    m_confirmar->setObjectName(u"BtnConfirma"_s);
    m_cancelar = new QPushButton(u"Cancelar"_s, this);
    m_cancelar->setObjectName(u"BtnCancela"_s);
    botoes->addWidget(m_confirmar);
    botoes->addWidget(m_cancelar);
    l->addLayout(botoes);
    connect(m_confirmar, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grade, &QAbstractItemView::doubleClicked, this, &QDialog::accept);
    resize(640, 420);
}

JanelaConsulta::~JanelaConsulta()
{
    // The model listens to the rows: it goes before them.
    delete m_grade;
    delete m_modelo;
}

void JanelaConsulta::atualizar()
{
    m_modelo->recarregar([] {});
    m_grade->ajustarColunas();
    if (!m_dados.isEmpty())
        m_dados.first();
}

QString JanelaConsulta::valor(const QString &campo) const
{
    const RowView r = m_dados.current();
    if (!r.isValid() || m_dados.fieldIndex(campo) < 0)
        return {};
    return r.asString(campo);
}
