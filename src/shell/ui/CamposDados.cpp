#include "shell/ui/CamposDados.h"

#include "platform/DataSet.h"
#include "shell/Funcoes.h"
#include "shell/ui/Telas.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

using namespace Qt::StringLiterals;

namespace {

int larguraPadrao(const DefCampo &d)
{
    switch (d.tipo) {
    case TipoCampo::Inteiro:
        return 8;
    case TipoCampo::Valor:
        return 14;
    case TipoCampo::Data:
        return 10;
    case TipoCampo::Cpf:
        return 14;
    case TipoCampo::Lista: {
        int n = 6;
        for (const QString &i : d.itens)
            n = qMax(n, int(i.size()));
        return n + 3;
    }
    case TipoCampo::Memo:
        return 60;
    default:
        return d.mascara.isEmpty() ? 30 : int(d.mascara.section(u';', 0, 0).size());
    }
}

} // namespace

ControleCampo::ControleCampo(DefCampo def, QWidget *pai) : m_def(std::move(def))
{
    const QString nome = m_def.nomeObjeto.isEmpty() ? u"Edt"_s + m_def.campo : m_def.nomeObjeto;
    const int largura = m_def.largura > 0 ? m_def.largura : larguraPadrao(m_def);
    switch (m_def.tipo) {
    case TipoCampo::Lista: {
        auto *c = new QComboBox(pai);
        c->setEditable(false);
        m_widget = c;
        definirItens(m_def.itens, m_def.valores);
        break;
    }
    case TipoCampo::Opcoes: {
        auto *g = new QGroupBox(m_def.rotulo, pai);
        m_widget = g;
        m_grupo = new QButtonGroup(g);
        definirItens(m_def.itens, m_def.valores);
        break;
    }
    case TipoCampo::Marca: {
        auto *c = new QCheckBox(m_def.rotulo, pai);
        if (m_def.valores.size() < 2)
            m_def.valores = {u"S"_s, u"N"_s};
        m_widget = c;
        break;
    }
    case TipoCampo::Memo: {
        auto *m = new QPlainTextEdit(pai);
        m->setTabChangesFocus(true);
        m->setMinimumHeight(m->fontMetrics().height() * 3 + 10);
        m_widget = m;
        break;
    }
    default: {
        auto *e = new QLineEdit(pai);
        switch (m_def.tipo) {
        case TipoCampo::Inteiro:
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(u"-?\\d{0,10}"_s), e));
            break;
        case TipoCampo::Valor:
            e->setValidator(
                new QRegularExpressionValidator(QRegularExpression(u"-?[\\d.]{0,20}(,\\d{0,4})?"_s), e));
            e->setAlignment(Qt::AlignRight);
            break;
        case TipoCampo::Data:
            e->setInputMask(u"99/99/9999;_"_s);
            break;
        case TipoCampo::Cpf:
            e->setInputMask(u"999.999.999-99;_"_s);
            break;
        default:
            if (!m_def.mascara.isEmpty())
                e->setInputMask(m_def.mascara);
        }
        m_widget = e;
    }
    }
    m_widget->setObjectName(nome);
    Telas::vincular(m_widget, m_def.campo);
    if (!m_def.dica.isEmpty())
        m_widget->setToolTip(m_def.dica.replace(u'\r', u'\n'));
    if (m_def.tipo != TipoCampo::Opcoes && m_def.tipo != TipoCampo::Marca)
        m_widget->setMinimumWidth(m_widget->fontMetrics().horizontalAdvance(u'0') * largura + 14);
}

ControleCampo::~ControleCampo() = default;

Verificacoes::Preenchimento ControleCampo::preenchimento() const
{
    const bool mascara = m_def.tipo == TipoCampo::Data || m_def.tipo == TipoCampo::Cpf ||
                         (m_def.tipo == TipoCampo::Texto && !m_def.mascara.isEmpty());
    return mascara ? Verificacoes::Preenchimento::Mascara : Verificacoes::Preenchimento::Texto;
}

QString ControleCampo::armazenado(int indice) const
{
    if (indice < 0)
        return {};
    if (indice < m_def.valores.size())
        return m_def.valores[indice];
    if (auto *c = qobject_cast<QComboBox *>(m_widget))
        return c->itemText(indice);
    if (m_grupo && m_grupo->button(indice))
        return m_grupo->button(indice)->text();
    return {};
}

void ControleCampo::definirItens(const QStringList &itens, const QStringList &valores)
{
    m_def.itens = itens;
    m_def.valores = valores;
    m_itensDeclarados = itens.size();
    if (auto *c = qobject_cast<QComboBox *>(m_widget)) {
        const QSignalBlocker b(c);
        c->clear();
        c->addItems(itens);
        c->setCurrentIndex(-1);
    } else if (m_grupo) {
        criarOpcoes();
    }
}

void ControleCampo::criarOpcoes()
{
    auto *g = qobject_cast<QGroupBox *>(m_widget);
    const auto antigos = m_grupo->buttons();
    for (QAbstractButton *b : antigos) {
        m_grupo->removeButton(b);
        delete b;
    }
    delete g->layout();
    auto *l = new QHBoxLayout(g);
    for (qsizetype i = 0; i < m_def.itens.size(); ++i) {
        auto *r = new QRadioButton(m_def.itens[i], g);
        r->setObjectName(g->objectName() + u"_"_s + QString::number(i));
        m_grupo->addButton(r, int(i));
        l->addWidget(r);
    }
    l->addStretch(1);
}

QString ControleCampo::texto() const
{
    switch (m_def.tipo) {
    case TipoCampo::Lista:
        return armazenado(qobject_cast<QComboBox *>(m_widget)->currentIndex());
    case TipoCampo::Opcoes:
        return armazenado(m_grupo->checkedId());
    case TipoCampo::Marca:
        return qobject_cast<QCheckBox *>(m_widget)->isChecked() ? m_def.valores[0] : m_def.valores[1];
    case TipoCampo::Memo:
        return qobject_cast<QPlainTextEdit *>(m_widget)->toPlainText();
    default: {
        auto *e = qobject_cast<QLineEdit *>(m_widget);
        // A mask with nothing typed in it counts as empty.
        if (!e->inputMask().isEmpty() &&
            !Verificacoes::preenchido(Verificacoes::Preenchimento::Mascara, e->text()))
            return {};
        return e->text();
    }
    }
}

void ControleCampo::definirTexto(const QString &valor)
{
    switch (m_def.tipo) {
    case TipoCampo::Lista: {
        auto *c = qobject_cast<QComboBox *>(m_widget);
        const QSignalBlocker b(c);
        while (c->count() > m_itensDeclarados)
            c->removeItem(c->count() - 1);
        int i = -1;
        for (int k = 0; k < c->count() && i < 0; ++k) {
            if (armazenado(k) == valor)
                i = k;
        }
        if (i < 0 && !valor.isEmpty()) {
            // A stored value that is no longer offered is shown as it is, so saving keeps it.
            c->addItem(valor);
            i = c->count() - 1;
        }
        c->setCurrentIndex(i);
        break;
    }
    case TipoCampo::Opcoes: {
        m_grupo->setExclusive(false);
        const auto botoes = m_grupo->buttons();
        for (QAbstractButton *b : botoes)
            b->setChecked(armazenado(m_grupo->id(b)) == valor && !valor.isEmpty());
        m_grupo->setExclusive(true);
        break;
    }
    case TipoCampo::Marca:
        qobject_cast<QCheckBox *>(m_widget)->setChecked(valor == m_def.valores[0]);
        break;
    case TipoCampo::Memo:
        qobject_cast<QPlainTextEdit *>(m_widget)->setPlainText(valor);
        break;
    case TipoCampo::Valor: {
        QString t = valor;
        if (!t.isEmpty()) {
            try {
                t = Funcoes::FormatarValor(valor);
            } catch (const Funcoes::ErroConversao &) {
            }
        }
        qobject_cast<QLineEdit *>(m_widget)->setText(t);
        break;
    }
    default:
        qobject_cast<QLineEdit *>(m_widget)->setText(valor);
    }
}

void ControleCampo::mostrar(const RowView &r)
{
    if (!r.isValid() || r.dataSet()->fieldIndex(m_def.campo) < 0) {
        limpar();
        return;
    }
    definirTexto(r.asString(m_def.campo));
}

void ControleCampo::gravar(DataSet &ds) const
{
    const int f = ds.fieldIndex(m_def.campo);
    if (f < 0)
        return;
    const QString t = texto();
    if (t.trimmed().isEmpty() && m_def.tipo != TipoCampo::Memo && ds.fieldDef(f).kind != FieldKind::Text) {
        ds.setNull(f);
        return;
    }
    switch (m_def.tipo) {
    case TipoCampo::Data:
        try {
            ds.setDate(f, Funcoes::LerData(t));
        } catch (const Funcoes::ErroConversao &) {
            throw DataSetError(u"'%1' não é uma data válida."_s.arg(t));
        }
        break;
    case TipoCampo::Valor: {
        QString v = t.trimmed();
        v.remove(u'.');
        ds.setString(f, v);
        break;
    }
    default:
        ds.setString(f, ds.fieldDef(f).kind == FieldKind::Text || ds.fieldDef(f).kind == FieldKind::Memo
                            ? t
                            : t.trimmed());
    }
}

void ControleCampo::ajustar(const DataSet &ds)
{
    const int f = ds.fieldIndex(m_def.campo);
    auto *e = qobject_cast<QLineEdit *>(m_widget);
    if (f < 0 || !e || !e->inputMask().isEmpty())
        return;
    const FieldDef &d = ds.fieldDef(f);
    if (d.kind == FieldKind::Text && d.width > 0)
        e->setMaxLength(d.width);
}

void ControleCampo::aoMudar(std::function<void()> f)
{
    if (auto *e = qobject_cast<QLineEdit *>(m_widget))
        QObject::connect(e, &QLineEdit::textEdited, e, [f] { f(); });
    else if (auto *c = qobject_cast<QComboBox *>(m_widget))
        QObject::connect(c, &QComboBox::activated, c, [f] { f(); });
    else if (auto *k = qobject_cast<QCheckBox *>(m_widget))
        QObject::connect(k, &QCheckBox::clicked, k, [f] { f(); });
    else if (m_grupo)
        QObject::connect(m_grupo, &QButtonGroup::idClicked, m_grupo, [f] { f(); });
    else if (auto *m = qobject_cast<QPlainTextEdit *>(m_widget))
        QObject::connect(m, &QPlainTextEdit::textChanged, m, [f] { f(); });
}

// ---------------------------------------------------------------------------------------------

ControleCampo &CamposDados::adicionar(DefCampo def, QWidget *pai)
{
    m_campos.push_back(std::make_unique<ControleCampo>(std::move(def), pai));
    return *m_campos.back();
}

ControleCampo *CamposDados::campo(const QString &nome) const
{
    for (const auto &c : m_campos) {
        if (c->def().campo.compare(nome, Qt::CaseInsensitive) == 0)
            return c.get();
    }
    return nullptr;
}

void CamposDados::mostrar(const RowView &r)
{
    for (const auto &c : m_campos)
        c->mostrar(r);
}

void CamposDados::limpar()
{
    for (const auto &c : m_campos)
        c->limpar();
}

void CamposDados::ajustar(const DataSet &ds)
{
    for (const auto &c : m_campos)
        c->ajustar(ds);
}

void CamposDados::gravar(DataSet &ds, ControleCampo **falhou) const
{
    for (const auto &c : m_campos) {
        if (c->def().somenteLeitura)
            continue;
        try {
            c->gravar(ds);
        } catch (const DataSetError &) {
            if (falhou)
                *falhou = c.get();
            throw;
        }
    }
}
