#include "shell/ui/Telas.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace Telas {

int tag(const QWidget *w)
{
    return w->property("tag").toInt();
}

void vincular(QWidget *w, const QString &nome)
{
    w->setProperty("campo", nome);
}

QString campo(const QWidget *w)
{
    return w->property("campo").toString();
}

void pintar(QWidget *w, const QColor &cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    w->setPalette(p);
}

namespace {

// Parts of another control (the line edit inside a drop-down, a grid's editors) and controls
// of other windows are not the form's own.
bool controleDoForm(const QWidget *w, const QWidget *form)
{
    if (w->window() != form->window())
        return false;
    for (const QWidget *p = w->parentWidget(); p && p != form; p = p->parentWidget()) {
        if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p) ||
            qobject_cast<const QAbstractItemView *>(p) || qobject_cast<const QTabBar *>(p))
            return false;
    }
    return true;
}

void esvaziar(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->clear();
    else if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        m->clear();
    else if (auto *t = qobject_cast<QTextEdit *>(w))
        t->clear();
}

bool editor(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
           qobject_cast<const QTextEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w);
}

void aplicar(QWidget *form, bool edicao)
{
    const QColor janela = QApplication::palette().color(QPalette::Base);
    const QColor face = QApplication::palette().color(QPalette::Button);
    const auto filhos = form->findChildren<QWidget *>();
    for (QWidget *w : filhos) {
        if (!controleDoForm(w, form))
            continue;
        const int t = tag(w);
        const bool dados = !campo(w).isEmpty();
        if (auto *grade = qobject_cast<QAbstractItemView *>(w)) {
            switch (t) {
            case 2:
                grade->setEnabled(edicao);
                pintar(grade, edicao ? kClaro : face);
                break;
            case 55:
                grade->setEnabled(!edicao);
                pintar(grade, edicao ? kClaro : face);
                break;
            case 77:
                if (!edicao) {
                    grade->setEnabled(true);
                    pintar(grade, kClaro);
                }
                break;
            default:
                grade->setEnabled(!edicao);
                pintar(grade, edicao ? face : kClaro);
            }
        } else if (editor(w)) {
            const bool memo = qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w);
            w->setEnabled(edicao);
            pintar(w, edicao ? janela : kCinza);
            if (!dados && qobject_cast<QComboBox *>(w)) {
                if (!edicao)
                    qobject_cast<QComboBox *>(w)->setCurrentIndex(-1);
            } else if (!dados && (!memo || t != 99)) {
                esvaziar(w);
            }
        } else if (qobject_cast<QCheckBox *>(w) || qobject_cast<QToolButton *>(w)) {
            w->setEnabled(edicao);
        } else if (auto *b = qobject_cast<QPushButton *>(w)) {
            const QString nome = b->objectName().toUpper();
            const bool okCancel = nome == u"BTNOK" || nome == u"BTNCANCEL";
            // The OK/Cancel pair works the other way round.
            const bool ligado = (okCancel != edicao) ? t == 2 : t != 2;
            b->setEnabled(ligado);
        }
    }
}

} // namespace

void Desabilita(QWidget *form)
{
    aplicar(form, false);
}

void Abilita(QWidget *form)
{
    aplicar(form, true);
}

int ShowMessageEspecial(Mensageiro &m, const QString &texto, TipoMensagem tipo, int botoes,
                        const QString &titulo, const QStringList &legendas, int padrao)
{
    Mensagem msg;
    msg.texto = texto;
    msg.botoes = botoes;
    msg.padrao = padrao;
    for (const QString &l : legendas)
        msg.legendas.append(l.left(20));
    QString porTipo;
    switch (tipo) {
    case TipoMensagem::Atencao:
        porTipo = u"Atenção"_s;
        msg.icone = Mensagem::Icone::Atencao;
        break;
    case TipoMensagem::Erro:
        porTipo = u"Erro"_s;
        msg.icone = Mensagem::Icone::Erro;
        break;
    case TipoMensagem::Informacao:
        porTipo = u"Informação"_s;
        msg.icone = Mensagem::Icone::Informacao;
        break;
    case TipoMensagem::Confirmacao:
        porTipo = u"Confirmação"_s;
        msg.icone = Mensagem::Icone::Pergunta;
        break;
    case TipoMensagem::Personalizada:
        porTipo = QApplication::applicationName();
        msg.icone = Mensagem::Icone::Nenhum;
        break;
    }
    msg.titulo = titulo.isEmpty() ? porTipo : titulo;
    QApplication::beep();
    if (QWidget *w = QApplication::activeWindow()) {
        w->raise();
        w->activateWindow();
    }
    return m.mostrar(msg);
}

QLabel *criarFaixaTitulo(const QString &texto, QWidget *pai)
{
    auto *l = new QLabel(texto, pai);
    l->setObjectName(u"FaixaTitulo"_s);
    l->setMinimumHeight(36);
    l->setContentsMargins(12, 4, 12, 4);
    l->setStyleSheet(u"QLabel#FaixaTitulo { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                     u"stop:0 %1, stop:1 black); color: white; font-family: Tahoma; font-weight: bold; "
                     u"font-size: 13pt; }"_s.arg(kFaixa.name()));
    return l;
}

} // namespace Telas
