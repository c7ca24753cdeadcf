#include "shell/ui/FrmAguardeVista.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

TfrmAguardeVista::TfrmAguardeVista(QWidget *pai)
    : QWidget(pai, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmAguardeVista"));
    setFixedSize(187, 45);
    setWindowOpacity(220.0 / 255.0);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x2f, 0x5d, 0x8a));
    setPalette(p);

    auto *rotulo = new QLabel(QStringLiteral("Aguarde..."), this);
    rotulo->setObjectName(QStringLiteral("lblAguarde"));
    rotulo->setAlignment(Qt::AlignCenter);
    QFont f = rotulo->font();
    f.setBold(true);
    f.setPointSize(12);
    rotulo->setFont(f);
    rotulo->setStyleSheet(QStringLiteral("color: white;"));

    m_progresso = new QProgressBar(this);
    m_progresso->setObjectName(QStringLiteral("PROGRESS"));
    m_progresso->setFixedHeight(2);
    m_progresso->setTextVisible(false);
    m_progresso->setRange(0, 1);

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(rotulo, 1);
    l->addWidget(m_progresso);
}

void TfrmAguardeVista::showEvent(QShowEvent *e)
{
    findChild<QLabel *>(QStringLiteral("lblAguarde"))->setText(QStringLiteral("Aguarde..."));
    m_progresso->setVisible(m_progresso->maximum() != 1);
    QWidget::showEvent(e);
}

void TfrmAguardeVista::mostrar()
{
    if (const QScreen *tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    show();
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
