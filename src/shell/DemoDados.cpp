// The demo's movement: a small municipality's budget and its execution over the year.
// Deterministic: the same year and scale always give the same rows.

#include "shell/Demo.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <array>
#include <stdexcept>
#include <type_traits>

namespace Demo {

namespace {

/// A prepared INSERT that raises with the table's name when a row is refused.
template <typename T> QVariant variante(const T &v)
{
    if constexpr (std::is_convertible_v<T, QString> && !std::is_same_v<T, QString>)
        return QVariant(QString(v));
    else
        return QVariant::fromValue(v);
}

class Insercao
{
public:
    Insercao(QSqlDatabase db, const QString &tabela, const QStringList &colunas) : m_q(db), m_tabela(tabela)
    {
        QStringList marcas;
        for (qsizetype i = 0; i < colunas.size(); ++i)
            marcas << QStringLiteral("?");
        if (!m_q.prepare(QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") + colunas.join(u',') +
                         QStringLiteral(") VALUES (") + marcas.join(u',') + u')'))
            throw std::runtime_error(
                QString(tabela + QStringLiteral(": ") + m_q.lastError().text()).toStdString());
    }
    template <typename... T> void operator()(const T &...v)
    {
        const QVariantList valores{variante(v)...};
        for (qsizetype i = 0; i < valores.size(); ++i)
            m_q.bindValue(int(i), valores[i]);
        if (!m_q.exec())
            throw std::runtime_error(
                QString(m_tabela + QStringLiteral(": ") + m_q.lastError().text()).toStdString());
    }

private:
    QSqlQuery m_q;
    QString m_tabela;
};

// A repeatable pseudo-random sequence (linear congruential), so the demo is the same on every run.
class Sequencia
{
public:
    explicit Sequencia(quint32 semente) : m_x(semente) {}
    quint32 proximo(quint32 limite)
    {
        m_x = m_x * 1664525u + 1013904223u;
        return (m_x >> 8) % limite;
    }

private:
    quint32 m_x;
};

QString centavos(qint64 c)
{
    return QString::number(c / 100) + u'.' + QString::number(c % 100).rightJustified(2, u'0');
}

struct Credor
{
    const char16_t *nome;
    const char *documento;
    const char *tipo; // '01' company, '02' person
};

constexpr Credor kCredores[] = {
    {u"COMERCIAL PIQUIRI DE ALIMENTOS LTDA", "11.222.333/0001-81", "01"},
    {u"CONSTRUTORA SERRA AZUL LTDA", "04.252.011/0001-10", "01"},
    {u"AUTO POSTO CHAPADA LTDA", "33.000.167/0001-01", "01"},
    {u"PAPELARIA E LIVRARIA CUIABÁ LTDA", "60.746.948/0001-12", "01"},
    {u"JOSÉ CARLOS DA SILVA", "529.982.247-25", "02"},
    {u"MARIA APARECIDA SOUZA", "111.444.777-35", "02"},
    {u"CENTRAIS ELÉTRICAS MATOGROSSENSES S.A.", "03.467.321/0001-99", "01"},
    {u"FARMÁCIA SÃO BENEDITO LTDA", "45.997.418/0001-53", "01"},
};

struct Dotacao
{
    int empresa;
    const char *orgao, *unidade, *funcao, *subfuncao, *programa, *projativ;
    const char *categoria, *grupo, *modalidade, *elemento, *fonte;
    qint64 valor; // in cents
};

constexpr Dotacao kDotacoes[] = {
    {1, "02", "01", "04", "122", "0001", "2001", "3", "3", "90", "30", "100", 250000000},
    {1, "02", "01", "04", "122", "0001", "2001", "3", "3", "90", "39", "100", 180000000},
    {1, "03", "01", "12", "361", "0010", "2010", "3", "3", "90", "30", "101", 320000000},
    {1, "03", "01", "12", "361", "0010", "1010", "4", "4", "90", "51", "101", 500000000},
    {1, "04", "01", "15", "452", "0020", "2020", "3", "3", "90", "36", "100", 90000000},
    {2, "01", "01", "01", "031", "0001", "2000", "3", "3", "90", "39", "100", 120000000},
    {3, "05", "01", "10", "301", "0030", "2030", "3", "3", "90", "30", "102", 280000000},
    {3, "05", "01", "10", "301", "0030", "2030", "3", "3", "90", "39", "102", 150000000},
};

struct Receita
{
    int empresa;
    const char *codre;
    const char16_t *nome;
    const char *fonte;
    qint64 orcado; // cents
};

constexpr Receita kReceitas[] = {
    {1, "1112020000", u"IMPOSTO SOBRE A PROPRIEDADE PREDIAL E TERRITORIAL URBANA", "100", 150000000},
    {1, "1113050100", u"IMPOSTO SOBRE SERVIÇOS DE QUALQUER NATUREZA", "100", 210000000},
    {1, "1721010200", u"COTA-PARTE DO FUNDO DE PARTICIPAÇÃO DOS MUNICÍPIOS", "100", 900000000},
    {1, "1724010000", u"TRANSFERÊNCIAS DO FUNDEB", "101", 700000000},
    {3, "1721330000", u"TRANSFERÊNCIAS DO SUS", "102", 400000000},
};

void preencherTudo(QSqlDatabase db, int ano, int escala)
{
    Sequencia seq(quint32(ano) * 31u + quint32(escala));

    Insercao credor(db, QStringLiteral("DESFOR"),
                    {QStringLiteral("CODIF"), QStringLiteral("NOME"), QStringLiteral("INSMF"),
                     QStringLiteral("CODTIP"), QStringLiteral("NACIONALIDADE"), QStringLiteral("ENDER"),
                     QStringLiteral("BAIRRO"), QStringLiteral("CEPCI"), QStringLiteral("CODCIDADE"),
                     QStringLiteral("UF"), QStringLiteral("CEP"), QStringLiteral("DTCAD")});
    const int nCredores = int(std::size(kCredores));
    for (int i = 0; i < nCredores; ++i) {
        const Credor &c = kCredores[i];
        credor(i + 1, QString::fromUtf16(c.nome), QString::fromLatin1(c.documento),
               QString::fromLatin1(c.tipo), QStringLiteral("BRASILEIRA"),
               QStringLiteral("RUA %1, %2").arg(i + 1).arg(100 + i * 7), QStringLiteral("CENTRO"),
               QStringLiteral("CUIABÁ"), QStringLiteral("5103403"), QStringLiteral("MT"),
               QStringLiteral("78005-000"), QDate(ano - 1, 3, 1 + i));
    }

    Insercao dotacao(db, QStringLiteral("DESDIS"),
                     {QStringLiteral("FICHA"),     QStringLiteral("EMPRESA"),   QStringLiteral("PODER"),
                      QStringLiteral("ORGAO"),     QStringLiteral("UNIDADE"),   QStringLiteral("FUNCAO"),
                      QStringLiteral("SUBFUNCAO"), QStringLiteral("PROGRAMA"),  QStringLiteral("PROJATIV"),
                      QStringLiteral("CATEGORIA"), QStringLiteral("GRUPO"),     QStringLiteral("MODALIDADE"),
                      QStringLiteral("ELEMENTO"),  QStringLiteral("DESDOBRO"),  QStringLiteral("CODLO"),
                      QStringLiteral("CATEC"),     QStringLiteral("CREDITO"),   QStringLiteral("EXTRA"),
                      QStringLiteral("BALCO"),     QStringLiteral("GRUPO_TCE"), QStringLiteral("DOTAC")});
    const int nDotacoes = int(std::size(kDotacoes));
    for (int i = 0; i < nDotacoes; ++i) {
        const Dotacao &d = kDotacoes[i];
        const QString catec = QString::fromLatin1(d.categoria) + QString::fromLatin1(d.grupo) +
                              QString::fromLatin1(d.modalidade) + QString::fromLatin1(d.elemento) +
                              QStringLiteral("00");
        dotacao(i + 1, d.empresa, d.empresa == 2 ? QStringLiteral("01") : QStringLiteral("02"),
                QString::fromLatin1(d.orgao), QString::fromLatin1(d.unidade), QString::fromLatin1(d.funcao),
                QString::fromLatin1(d.subfuncao), QString::fromLatin1(d.programa),
                QString::fromLatin1(d.projativ), QString::fromLatin1(d.categoria),
                QString::fromLatin1(d.grupo), QString::fromLatin1(d.modalidade),
                QString::fromLatin1(d.elemento), QStringLiteral("00"),
                QString::fromLatin1(d.orgao) + QString::fromLatin1(d.unidade) + QStringLiteral("000"), catec,
                QStringLiteral("OR"), QStringLiteral("N"), QStringLiteral("3111") + catec.left(6),
                QString::fromLatin1(d.fonte), centavos(d.valor * escala));
    }

    // Commitments: every allocation gets some each month, more with a larger scale.
    Insercao empenho(db, QStringLiteral("DESPES"),
                     {QStringLiteral("PKEMP"), QStringLiteral("NEMPG"), QStringLiteral("DATAE"),
                      QStringLiteral("TPEM"), QStringLiteral("FICHA"), QStringLiteral("CODIF"),
                      QStringLiteral("VADEM"), QStringLiteral("PRODU"), QStringLiteral("CATEC")});
    // The journal in the court's chart mirrors the budget execution (the checks before a run
    // compare both).
    Insercao diario(db, QStringLiteral("CONDIA_TCE"),
                    {QStringLiteral("ID"), QStringLiteral("UG"), QStringLiteral("SEQUENCIA"),
                     QStringLiteral("DATAE"), QStringLiteral("BALCO"), QStringLiteral("DEBIT"),
                     QStringLiteral("CREDI"), QStringLiteral("IE"), QStringLiteral("DISCRI")});
    int idDiario = 0;
    auto lancar = [&](int ug, const QDate &data, const QString &conta, const QString &credito,
                      const QString &texto) {
        ++idDiario;
        diario(idDiario, ug, idDiario, data, conta, QStringLiteral("0"), credito, 0, texto);
    };
    int pk = 0;
    for (int mes = 1; mes <= 12; ++mes) {
        for (int f = 0; f < nDotacoes; ++f) {
            const int quantos = escala * (1 + int(seq.proximo(3)));
            for (int k = 0; k < quantos; ++k) {
                ++pk;
                const Dotacao &d = kDotacoes[f];
                const qint64 valor = 10000 + qint64(seq.proximo(500000)) * 10 + seq.proximo(100);
                const QString catec = QString::fromLatin1(d.categoria) + QString::fromLatin1(d.grupo) +
                                      QString::fromLatin1(d.modalidade) + QString::fromLatin1(d.elemento) +
                                      QStringLiteral("00");
                const char *tipos[] = {"OR", "GL", "ES"};
                const QDate data(ano, mes, 1 + int(seq.proximo(28)));
                empenho(
                    pk, pk, data, QString::fromLatin1(tipos[seq.proximo(3)]), f + 1,
                    1 + int(seq.proximo(nCredores)), centavos(valor),
                    QStringLiteral("EMPENHO %1 DA FICHA %2 - DESPESA DO MÊS %3").arg(pk).arg(f + 1).arg(mes),
                    catec);
                lancar(d.empresa, data, QStringLiteral("82221010100"), centavos(valor),
                       QStringLiteral("EMPENHO %1").arg(pk));
            }
        }
    }

    Insercao receita(db, QStringLiteral("RECDIS"),
                     {QStringLiteral("FICHA"), QStringLiteral("EMPRESA"), QStringLiteral("CODRE"),
                      QStringLiteral("NOMRE"), QStringLiteral("EXTRA"), QStringLiteral("BALCO"),
                      QStringLiteral("TOTOR"), QStringLiteral("GRUPO_TCE")});
    Insercao arrecadacao(db, QStringLiteral("RECEIT"),
                         {QStringLiteral("NLANC"), QStringLiteral("FICHA"), QStringLiteral("DTLAN"),
                          QStringLiteral("VAREC"), QStringLiteral("HISTO")});
    int lanc = 0;
    const int nReceitas = int(std::size(kReceitas));
    for (int r = 0; r < nReceitas; ++r) {
        const Receita &rc = kReceitas[r];
        receita(r + 1, rc.empresa, QString::fromLatin1(rc.codre), QString::fromUtf16(rc.nome),
                QStringLiteral("N"), QStringLiteral("4") + QString::fromLatin1(rc.codre).left(8),
                centavos(rc.orcado * escala), QString::fromLatin1(rc.fonte));
        for (int mes = 1; mes <= 12; ++mes) {
            for (int k = 0; k < escala; ++k) {
                ++lanc;
                const qint64 valor = rc.orcado / 12 + qint64(seq.proximo(100000));
                const QDate data(ano, mes, 5 + int(seq.proximo(20)));
                arrecadacao(lanc, r + 1, data, centavos(valor),
                            QStringLiteral("ARRECADAÇÃO DE ") + QString::fromUtf16(rc.nome));
                lancar(rc.empresa, data,
                       QStringLiteral("4") + QString::fromLatin1(rc.codre).left(8) + QStringLiteral("00"),
                       centavos(valor), QStringLiteral("RECEITA %1").arg(lanc));
            }
        }
    }
}

} // namespace

QString preencher(QSqlDatabase db, const QString &ano, int escala)
{
    if (!db.transaction())
        return QStringLiteral("Não foi possível iniciar a transação: ") + db.lastError().text();
    try {
        preencherTudo(db, ano.toInt(), qMax(1, escala));
    } catch (const std::exception &e) {
        db.rollback();
        return QStringLiteral("Falha ao gravar os dados de demonstração: ") + QString::fromUtf8(e.what());
    }
    if (!db.commit())
        return QStringLiteral("Falha ao gravar os dados de demonstração: ") + db.lastError().text();
    return {};
}

} // namespace Demo
