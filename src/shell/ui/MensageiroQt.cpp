#include "shell/ui/MensageiroQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace {
// The product's own captions: the dialogs speak Portuguese whatever the system's language.
constexpr const char16_t *kLegendasPadrao[] = {u"OK",      u"Cancelar", u"Sim",    u"Não",
                                               u"Abortar", u"Repetir",  u"Ignorar"};

constexpr std::pair<int, QMessageBox::StandardButton> kBotoes[] = {
    {Mensagem::Ok, QMessageBox::Ok},          {Mensagem::Cancelar, QMessageBox::Cancel},
    {Mensagem::Sim, QMessageBox::Yes},        {Mensagem::Nao, QMessageBox::No},
    {Mensagem::Abortar, QMessageBox::Abort},  {Mensagem::Repetir, QMessageBox::Retry},
    {Mensagem::Ignorar, QMessageBox::Ignore},
};
} // namespace

int MensageiroQt::mostrar(const Mensagem &m)
{
    QMessageBox box(m_pai);
    box.setWindowTitle(m.titulo.isEmpty() ? QApplication::applicationName() : m.titulo);
    box.setText(m.textoExibicao());
    switch (m.icone) {
    case Mensagem::Icone::Informacao:
        box.setIcon(QMessageBox::Information);
        break;
    case Mensagem::Icone::Atencao:
        box.setIcon(QMessageBox::Warning);
        break;
    case Mensagem::Icone::Erro:
        box.setIcon(QMessageBox::Critical);
        break;
    case Mensagem::Icone::Pergunta:
        box.setIcon(QMessageBox::Question);
        break;
    case Mensagem::Icone::Nenhum:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    int legenda = 0;
    int indice = 0;
    for (const auto &[nosso, qt] : kBotoes) {
        const int i = indice++;
        if (!(m.botoes & nosso))
            continue;
        QPushButton *b = box.addButton(qt);
        b->setText(legenda < m.legendas.size() ? m.legendas[legenda].left(20)
                                               : QString::fromUtf16(kLegendasPadrao[i]));
        ++legenda;
        if (nosso == m.padrao)
            box.setDefaultButton(b);
    }
    box.exec();
    const auto escolhido = box.standardButton(box.clickedButton());
    for (const auto &[nosso, qt] : kBotoes) {
        if (qt == escolhido)
            return nosso;
    }
    return Mensagem::Cancelar;
}
