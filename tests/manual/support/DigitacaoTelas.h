#pragma once
// Typing into a record screen as the user does: keys into a field, a choice in a drop-down, a
// click on a button of the screen.

#include "shell/ui/TelaRegistro.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace DigitacaoTelas {

inline void digitar(TelaRegistro &t, const QString &campo, const QString &texto)
{
    QWidget *w = t.controle(campo);
    QVERIFY2(w, qPrintable(campo));
    if (auto *c = qobject_cast<QComboBox *>(w)) {
        c->setCurrentIndex(c->findText(texto));
        QVERIFY2(c->currentIndex() >= 0, qPrintable(campo + QStringLiteral(": ") + texto));
        return;
    }
    if (auto *m = qobject_cast<QPlainTextEdit *>(w)) {
        m->setPlainText(texto);
        return;
    }
    auto *e = qobject_cast<QLineEdit *>(w);
    QVERIFY2(e, qPrintable(campo));
    e->clear();
    e->setCursorPosition(0);
    bool ascii = true;
    for (QChar c : texto)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii)
        QTest::keyClicks(e, texto);
    else
        e->insert(texto); // keys beyond ASCII cannot be simulated: the text goes in as typed
}

inline void clicar(TelaRegistro &t, TelaRegistro::Botao b)
{
    QPushButton *p = t.botao(b);
    QVERIFY(p && p->isEnabled());
    QTest::mouseClick(p, Qt::LeftButton);
}

/// One step of the required-field sequence: "Confirmar" shows `mensagem` with the focus on
/// `campo`, then `valor` is typed there.
struct Passo
{
    QString mensagem;
    QString campo;
    QString valor;
};

} // namespace DigitacaoTelas
