#pragma once

#include "shell/ui/ContextoTelas.h"

#include <QDialog>

class QButtonGroup;
class QLineEdit;
class QPushButton;

/// "Configurações": where the court's desktop program is installed (PARAM_TCEMT.XML in the
/// program's folder) and three choices of how the court files are filled (columns
/// TCEMT_NIVELDETALHA, TCEMT_CONTA and TCEMT_NUMLIC of CADCLI).
///
/// "Confirmar" saves everything or nothing: the columns inside one transaction, committed only
/// when the file was written too; the file is written through a temporary name, so a failed
/// write keeps the old settings. A choice left without selection leaves its column unchanged.
class TFrmGeral : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmGeral(const ContextoTelas &ctx, QWidget *pai = nullptr);

    void FormShow();
    /// The folder button: a folder chooser titled "Local do Sistema Aplic".
    void SbClick();
    bool BtnConfirmaClick();
    void BtnFecharClick() { close(); }

    QLineEdit *EdtLocal() const { return m_local; }
    /// The three choices, in screen order: detail level, bank account, tender number.
    QButtonGroup *grupo(int i) const { return m_grupos[i]; }
    /// The letter stored for choice `item` of group `i`.
    static QString letra(int grupo, int item);

protected:
    void showEvent(QShowEvent *e) override;

private:
    ContextoTelas m_ctx;
    QLineEdit *m_local = nullptr;
    QButtonGroup *m_grupos[3] = {};
};
