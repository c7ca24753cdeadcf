#pragma once

#include "shell/AplicaAlteracoes.h"
#include "shell/BaseDados.h"
#include "shell/FonteRegistros.h"

#include <QVariantMap>

/// The rows of one table that an entry screen edits, read by its dataset's query and saved
/// with the save convention of the entry screens: begin the transaction, apply the pending
/// changes, commit when none failed, roll back otherwise (GravacaoTD).
///
/// A new row of a table numbered by the database gets CODIGO 0. After a save the row stays
/// current on the next reload, also a new one whose key the database gave. It does not show
/// messages and knows nothing of widgets.
class EdicaoTabela : public FonteRegistros
{
public:
    /// `definicao` is one of TDM::definicoesEdicao() or a screen's own.
    EdicaoTabela(TDM &dm, const DefinicaoEdicao &definicao);

    DataSet &dados() override { return m_dados; }
    [[nodiscard]] bool recarregar(QString *erro = nullptr) override;
    ResultadoGravacao gravar() override;
    void iniciarRegistro() override;

    const DefinicaoEdicao &definicao() const { return m_def; }
    /// The table written to: the definition's, or the one its query reads.
    QString tabela() const { return m_destino.tabela; }
    /// Statements that fail before the whole batch is abandoned (-1: no limit, the default).
    void definirLimiteErros(int limite) { m_limiteErros = limite; }
    /// Parameters bound to the query's "?" markers, in order (screens that filter their rows).
    void definirParametros(const QVariantList &parametros) { m_parametros = parametros; }

    /// The table named after FROM in a query ("SELECT A.* FROM TCEMT_LEI A" gives TCEMT_LEI).
    static QString tabelaDaConsulta(const QString &sql);

private:
    QVariantMap chaveAtual() const;

    TDM &m_dm;
    DefinicaoEdicao m_def;
    DestinoAlteracoes m_destino;
    DataSet m_dados;
    QVariantList m_parametros;
    int m_limiteErros = -1;
    QVariantMap m_posicionar; // key values of the row to show after the next reload
};
