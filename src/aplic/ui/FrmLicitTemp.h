#pragma once

#include "aplic/ui/LicitacoesTemp.h"

#include <QDialog>

class GradeDados;
class Mensageiro;
class ModeloDataSet;
class QComboBox;
class QLineEdit;
class TDM;

/// The tender selection window: lists the tenders of the entity chosen in the generation
/// window, lets the user set a tender's date of sending to the court ("Data Geração", the one
/// editable column, stored as soon as it is typed) and hands the chosen tender's date back as
/// the tempestive reference date. "Selecionar" or a double click answers OK, "Fechar" cancels.
class TFrmLicitTemp : public QDialog
{
    Q_OBJECT
public:
    /// `linhaEntidade` is the generation window's entity line ("0001 - ..."); its first four
    /// characters give the entity.
    TFrmLicitTemp(TDM &dm, Mensageiro &mensageiro, const QString &linhaEntidade, QWidget *pai = nullptr);
    ~TFrmLicitTemp() override;

    /// The date of sending of the current tender, DD/MM/YYYY; empty when it has none.
    QString dataEscolhida() const;

    LicitacoesTemp &dados() { return m_dados; }
    GradeDados *grade() const { return m_grade; }
    ModeloDataSet *modelo() const { return m_modelo; }

    /// Stores the date typed at `linha` and shows the tenders again on the same row; what the
    /// grid's date editor calls when it is left.
    void gravarData(int linha, const QString &texto);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void filtrar();

    Mensageiro &m_msg;
    LicitacoesTemp m_dados;
    ModeloDataSet *m_modelo = nullptr;
    GradeDados *m_grade = nullptr;
    QComboBox *m_filtro = nullptr;
    QLineEdit *m_pesquisa = nullptr;
};
