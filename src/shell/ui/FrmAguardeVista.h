#pragma once

#include <QWidget>

class QProgressBar;

/// The wait window: a small borderless box with "Aguarde..." shown around long operations.
/// Create it, `mostrar()` it, do the work, and let it go out of scope (also on exceptions).
class TfrmAguardeVista : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmAguardeVista(QWidget *pai = nullptr);

    /// Shows the window centred on the screen and paints it before returning.
    void mostrar();
    /// The gauge at its foot; visible only when its maximum is not 1.
    QProgressBar *PROGRESS() const { return m_progresso; }

protected:
    void showEvent(QShowEvent *e) override;

private:
    QProgressBar *m_progresso;
};
