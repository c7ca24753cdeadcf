#pragma once

#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace rel {

/// The rows a report prints, read forward once.
///
/// A report walks its source from the first row to the last, once; it never seeks back. Field
/// names are matched without regard to case, as the database and the data packets name them.
/// Implementations wrap a query, an in-memory dataset or a plain list; they do not own the
/// report's formatting (values are returned as they are, money preferably as exact decimal text).
class FonteDados
{
public:
    virtual ~FonteDados() = default;

    virtual int quantidadeCampos() const = 0;
    virtual QString nomeCampo(int indice) const = 0;
    /// Moves to the next row (the first one on the first call); false when there is none.
    virtual bool proximo() = 0;
    /// The value of a field of the current row.
    virtual QVariant valor(int indice) const = 0;

    /// The index of a field, or -1 when the source has no such field (case is ignored).
    virtual int indiceCampo(const QString &nome) const;
    /// The value of a named field of the current row; invalid when the field does not exist.
    QVariant valor(const QString &nome) const;
    /// The value as text (empty for null).
    QString texto(const QString &nome) const;
    QStringList nomesCampos() const;
};

/// Rows held in memory: field names and one list of values per row. Serves tests, the few rows of
/// a report header or signatures, and data computed by the caller.
class FonteLista : public FonteDados
{
public:
    FonteLista() = default;
    explicit FonteLista(QStringList campos, QList<QVariantList> linhas = {});

    void adicionarLinha(QVariantList valores) { m_linhas.append(std::move(valores)); }
    /// Goes back before the first row.
    void reiniciar() { m_atual = -1; }

    int quantidadeCampos() const override { return int(m_campos.size()); }
    QString nomeCampo(int indice) const override { return m_campos.value(indice); }
    bool proximo() override;
    QVariant valor(int indice) const override;
    using FonteDados::valor;

private:
    QStringList m_campos;
    QList<QVariantList> m_linhas;
    qsizetype m_atual = -1;
};

/// A query's result as a report source. The query must be active (executed); set it forward-only
/// before executing it to keep memory flat on large results. The query is not owned.
class FonteConsulta : public FonteDados
{
public:
    explicit FonteConsulta(QSqlQuery &consulta);

    int quantidadeCampos() const override;
    QString nomeCampo(int indice) const override;
    bool proximo() override;
    QVariant valor(int indice) const override;
    using FonteDados::valor;

private:
    QSqlQuery &m_consulta;
};

} // namespace rel
