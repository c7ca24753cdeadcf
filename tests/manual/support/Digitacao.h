#pragma once

// Typing into the record screens as the user does: fields by name, buttons, and the message a
// "Confirmar" shows.

#include "shell/ui/TelaRegistro.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace Digitacao {

/// Types `valor` into field `campo`: the keys into a line, the item of that text (or starting
/// with it) in a drop-down, the stored value into any other control.
inline void preencher(TelaRegistro &t, const QString &campo, const QString &valor)
{
    QWidget *w = t.controle(campo);
    QVERIFY2(w, qPrintable(campo));
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        e->clear();
        e->setCursorPosition(0);
        QTest::keyClicks(e, valor);
    } else if (auto *c = qobject_cast<QComboBox *>(w)) {
        int i = c->findText(valor);
        if (i < 0)
            i = c->findText(valor, Qt::MatchStartsWith);
        QVERIFY2(i >= 0, qPrintable(campo + QLatin1Char('=') + valor));
        c->setCurrentIndex(i);
    } else {
        t.definirValor(campo, valor);
    }
}

/// Fills the "CAMPO=valor" pairs in order.
inline void preencher(TelaRegistro &t, const QStringList &pares)
{
    for (const QString &p : pares) {
        const qsizetype i = p.indexOf(QLatin1Char('='));
        preencher(t, p.left(i), p.mid(i + 1));
    }
}

/// Moves the focus into `campo` and then to `proximo`, so that `campo`'s exit steps run.
inline void sair(TelaRegistro &t, const QString &campo, const QString &proximo)
{
    t.controle(campo)->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    t.controle(proximo)->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
}

inline void clicar(TelaRegistro &t, TelaRegistro::Botao b)
{
    QPushButton *p = t.botao(b);
    QVERIFY(p->isEnabled());
    QTest::mouseClick(p, Qt::LeftButton);
}

/// The lookup button beside a field, by its object name.
inline QAbstractButton *consulta(TelaRegistro &t, const QString &nome)
{
    return t.findChild<QAbstractButton *>(nome);
}

} // namespace Digitacao
