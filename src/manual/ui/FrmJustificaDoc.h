#pragma once

#include "shell/ui/TelaRegistro.h"

class EdicaoArquivo;
class QComboBox;
class QLabel;

/// "15.02 - Justificativa dos Documentos Não Enviados": the justification of documents not
/// sent, kept in JUSTIFICATIVA_NAO_ENVIO_DOC.XML in the folder of one upload group, not in a
/// table. Every save and delete rewrites the group's file at once.
///
/// The opener sets `PathXML` (the output root of the generated files; the group folder is
/// appended to it as it stands) and `Tipo` (the group: 0 Carga Inicial, 1 Orçamento, 2 Mensal,
/// 3 Tempestivos) before showing it: the catalogue with the saved output folder and the monthly
/// group, the generation run with its own folder and group.
class TFrmJustificaDoc : public TelaRegistro
{
    Q_OBJECT

public:
    explicit TFrmJustificaDoc(const ContextoTelas &ctx, QWidget *pai = nullptr);

    QString PathXML;
    int Tipo = 2;

    /// The folder of the group in use (PathXML followed by the group's folder).
    QString PathTIPO() const { return m_pathTipo; }
    /// The group list "Escolha o Tipo de Envio:".
    QComboBox *ComboEnvio() const { return m_comboEnvio; }

    /// A group was chosen: its folder is created if missing and its file read (or created empty).
    void ComboEnvioChange();
    /// "Limpar XML": after confirmation, empties the group's file.
    void RzBitBtn2Click();

    /// The group folders, by index of the group list.
    static QString pastaGrupo(int tipo);

private:
    EdicaoArquivo *m_arquivo = nullptr;
    QComboBox *m_comboEnvio = nullptr;
    QLabel *m_status = nullptr;
    QString m_pathTipo;
    int m_pastaTipoIndice = -1;
};
