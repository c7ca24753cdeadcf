#include "shell/Programa.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZUNA 8.0 - MÓDULO TCE/MT"));
    QApplication::setApplicationVersion(Programa::versao());
    QStringList args = QApplication::arguments().mid(1);
    QString erro;
    if (!Programa::aplicarOpcaoPasta(args, &erro)) {
        QMessageBox::critical(nullptr, QStringLiteral("Erro"), erro);
        return 64;
    }
    QMainWindow janela;
    janela.setWindowTitle(QApplication::applicationName());
    janela.resize(1024, 700);
    janela.show();
    return QApplication::exec();
}
