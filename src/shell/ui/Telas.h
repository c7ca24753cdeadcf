#pragma once

#include "shell/Mensagens.h"

#include <QColor>
#include <QString>
#include <QStringList>

class QLabel;
class QWidget;

/// The helpers every entry screen shares: the browsing and editing states, the message box with
/// own captions, the colours and the heading band (the grid sort by column title is ORDENA_GRID
/// of shell/OrdenaGrid.h).
///
/// A control's role comes from its class and two properties: "campo" (the dataset field a
/// data-aware control shows; plain controls have none) and "tag" (an integer, 0 when absent),
/// which marks the exceptions: "Confirmar" carries tag 2, a grid tag 2, 55 or 77, a memo tag 99.
namespace Telas {

// Colours of the screens (given by the suite as blue-green-red numbers, written here as RGB).
inline const QColor kCinza{0xE8, 0xE8, 0xE8};       ///< disabled data control ($E8E8E8)
inline const QColor kClaro{0xEF, 0xEF, 0xE6};       ///< grid, odd rows ($E6EFEF)
inline const QColor kClaroPar{0xF7, 0xF7, 0xEF};    ///< grid, even rows ($EFF7F7)
inline const QColor kSelecionado{0xF7, 0xDE, 0x9C}; ///< selected or focused grid cell ($9CDEF7)
inline const QColor kFaixa{0x53, 0xA6, 0xA7};       ///< top of the heading band ($A7A653)
inline const QColor kMarrom{0x80, 0x00, 0x00};      ///< notes at the foot of a screen

/// A message box of the screens: title, text, icon, buttons and the default one.
inline Mensagem caixa(const QString &titulo, const QString &texto, Mensagem::Icone icone,
                      int botoes = Mensagem::Ok, int padrao = 0)
{
    return {titulo, texto, icone, botoes, padrao, {}};
}

/// The control's "tag" (0 when not set).
int tag(const QWidget *w);
/// Marks a control as showing dataset field `campo`.
void vincular(QWidget *w, const QString &campo);
/// The field a data-aware control shows; empty for a plain control.
QString campo(const QWidget *w);
/// Sets a control's background colour.
void pintar(QWidget *w, const QColor &cor);

/// Puts the controls of `form` into the browsing state: data controls disabled and grey, plain
/// edits emptied, plain drop-downs without choice, grids enabled, buttons enabled except the
/// one with tag 2 ("Confirmar"). Controls of other windows (lookups owned by the form) are left.
void Desabilita(QWidget *form);
/// Puts the controls of `form` into the editing state: data controls enabled and white, grids
/// and buttons disabled except tag 2 (and the grid exceptions by tag).
void Abilita(QWidget *form);

/// The kinds of ShowMessageEspecial, which give the title when none is given.
enum class TipoMensagem { Atencao, Erro, Informacao, Confirmacao, Personalizada };

/// A message box with a title by kind ("Atenção", "Erro", "Informação", "Confirmação", or the
/// application's title), the buttons `botoes` (Mensagem::Botao) captioned in order by
/// `legendas` (at most 20 characters each) and `padrao` as the focused one. Plays the kind's
/// sound and brings the program to the front. Returns the button pressed.
int ShowMessageEspecial(Mensageiro &m, const QString &texto, TipoMensagem tipo, int botoes,
                        const QString &titulo = {}, const QStringList &legendas = {}, int padrao = 0);

/// The band at the top of a screen: a vertical gradient to black with the heading in white
/// bold Tahoma.
QLabel *criarFaixaTitulo(const QString &texto, QWidget *pai);

} // namespace Telas
