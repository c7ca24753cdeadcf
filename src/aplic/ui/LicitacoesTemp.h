#pragma once

#include "platform/DataSet.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class TDM;

/// The tenders of one entity as the tender selection window lists them (`CdsLicit`): number,
/// modality, notice, publication and homologation dates, the tender's situation, the situation
/// of its latest publication and the date of sending to the court (`DTENVIO_TCE`), the one
/// value the window edits.
///
/// Values reach SQL only as bound parameters. Reading again keeps the chosen order and filter.
/// It shows no window; failures to save are told through the connection's messages.
class LicitacoesTemp
{
public:
    explicit LicitacoesTemp(TDM &dm);

    /// Reads the tenders of `entidade`, most recent modality text first. False with `erro`.
    [[nodiscard]] bool abrir(int entidade, QString *erro = nullptr);
    int entidade() const { return m_entidade; }

    DataSet CdsLicit;

    /// What became of a typed date.
    enum class Gravacao { Gravada, DataInvalida, Falhou };
    /// Stores in the database the date typed for the tender at `linha` (DD/MM/YYYY; blank: no
    /// date, stored as NULL). The rows shown are not read again: `reabrir` does that.
    Gravacao gravarDataEnvio(int linha, const QString &texto);
    /// Reads the tenders again and puts the cursor on row number `linha` (or the last row).
    [[nodiscard]] bool reabrir(int linha, QString *erro = nullptr);

    /// `DTENVIO_TCE` of the tender at `linha` as DD/MM/YYYY, empty when none.
    QString dataEnvio(int linha) const;

    /// The choices of "Filtrar por:" and the field each one searches.
    static const QStringList &opcoesFiltro();
    static const QStringList &camposFiltro();
    /// Keeps the rows whose field of choice `opcao` contains `texto` (capitals ignored); a text
    /// that is empty or only blanks shows every row.
    void filtrar(int opcao, const QString &texto);

    /// "0 - LICITAÇÃO INICIADA" ... or the code followed by " - OUTROS".
    static QString situacaoLicitacao(const QVariant &comp);
    /// "01 - ABERTURA" ... or the code followed by " - OUTROS"; the no-publication text when the
    /// tender has none.
    static QString situacaoPublicacao(bool temPublicacao, const QVariant &situacao);

private:
    TDM &m_dm;
    int m_entidade = 0;
};
