#include "report/Formato.h"

#include <QDateTime>
#include <QLocale>
#include <QTime>

namespace rel {

namespace {

// One section of a number format, taken apart.
struct Secao
{
    QString prefixo;
    QString sufixo;
    bool temDigitos = false;
    bool milhares = false;
    int minInteiros = 0;
    int minDecimais = 0;
    int maxDecimais = 0;
};

QList<QString> dividirSecoes(QStringView formato)
{
    QList<QString> secoes;
    QString atual;
    QChar aspas;
    for (const QChar c : formato) {
        if (!aspas.isNull()) {
            if (c == aspas)
                aspas = QChar();
            atual += c;
        } else if (c == u'"' || c == u'\'') {
            aspas = c;
            atual += c;
        } else if (c == u';') {
            secoes.append(atual);
            atual.clear();
        } else {
            atual += c;
        }
    }
    secoes.append(atual);
    return secoes;
}

Secao analisar(QStringView texto)
{
    Secao s;
    bool depoisDoPonto = false;
    bool fimDoNumero = false;
    QChar aspas;
    for (const QChar c : texto) {
        if (!aspas.isNull()) {
            if (c == aspas)
                aspas = QChar();
            else
                (s.temDigitos ? s.sufixo : s.prefixo) += c;
            continue;
        }
        if (c == u'"' || c == u'\'') {
            aspas = c;
            continue;
        }
        const bool padrao = c == u'0' || c == u'#' || c == u'.' || c == u',';
        if (!padrao || fimDoNumero) {
            if (s.temDigitos)
                fimDoNumero = true;
            (s.temDigitos ? s.sufixo : s.prefixo) += c;
            continue;
        }
        if (c == u'.') {
            depoisDoPonto = true;
        } else if (c == u',') {
            if (!depoisDoPonto)
                s.milhares = true;
        } else {
            s.temDigitos = true;
            if (depoisDoPonto) {
                ++s.maxDecimais;
                if (c == u'0')
                    s.minDecimais = s.maxDecimais;
            } else if (c == u'0') {
                ++s.minInteiros;
            }
        }
    }
    return s;
}

// Writes the magnitude of `valor` (already rounded to the section's places) with the section.
QString aplicar(const Secao &s, const Decimal &valor)
{
    if (!s.temDigitos)
        return s.prefixo + s.sufixo;
    const QString plano = valor.absoluto().comEscala(s.maxDecimais).texto();
    const qsizetype ponto = plano.indexOf(u'.');
    QString inteiros = ponto < 0 ? plano : plano.left(ponto);
    QString decimais = ponto < 0 ? QString() : plano.mid(ponto + 1);
    while (decimais.size() > s.minDecimais && decimais.endsWith(u'0'))
        decimais.chop(1);
    if (inteiros == u"0")
        inteiros.clear();
    if (inteiros.size() < s.minInteiros)
        inteiros = QString(s.minInteiros - inteiros.size(), u'0') + inteiros;
    if (s.milhares && inteiros.size() > 3) {
        QString agrupado;
        const qsizetype n = inteiros.size();
        for (qsizetype i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0)
                agrupado += u'.';
            agrupado += inteiros[i];
        }
        inteiros = agrupado;
    }
    QString r = s.prefixo + inteiros;
    if (!decimais.isEmpty())
        r += u',' + decimais;
    return r + s.sufixo;
}

QLocale localeBrasil()
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil);
}

} // namespace

QString formatarNumero(const Decimal &valor, QStringView formato)
{
    const QList<QString> secoes = dividirSecoes(formato);
    const Secao positiva = analisar(secoes[0]);
    const Decimal arredondado = valor.arredondado(positiva.maxDecimais);
    if (arredondado.ehZero() && secoes.size() >= 3 && !secoes[2].isEmpty())
        return aplicar(analisar(secoes[2]), arredondado);
    if (arredondado.ehNegativo()) {
        if (secoes.size() >= 2 && !secoes[1].isEmpty()) {
            const Secao negativa = analisar(secoes[1]);
            const Decimal v = valor.arredondado(negativa.maxDecimais);
            if (v.ehZero())
                return aplicar(positiva, arredondado.absoluto());
            return aplicar(negativa, v);
        }
        return u'-' + aplicar(positiva, arredondado);
    }
    return aplicar(positiva, arredondado);
}

QString formatarValor(const QVariant &valor, QStringView formato)
{
    if (!valor.isValid() || valor.isNull())
        return QString();
    const QString fmt = formato.toString();
    switch (valor.typeId()) {
    case QMetaType::QDate:
        return localeBrasil().toString(valor.toDate(), fmt.isEmpty() ? QStringLiteral("dd/MM/yyyy") : fmt);
    case QMetaType::QDateTime:
        return localeBrasil().toString(valor.toDateTime(),
                                       fmt.isEmpty() ? QStringLiteral("dd/MM/yyyy hh:mm:ss") : fmt);
    case QMetaType::QTime:
        return localeBrasil().toString(valor.toTime(), fmt.isEmpty() ? QStringLiteral("hh:mm:ss") : fmt);
    default:
        break;
    }
    if (fmt.contains(u'0') || fmt.contains(u'#')) {
        if (const auto d = Decimal::deVariant(valor))
            return formatarNumero(*d, fmt);
        return valor.toString();
    }
    if (valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::Float) {
        if (const auto d = Decimal::deVariant(valor))
            return d->texto(u',');
    }
    return valor.toString();
}

QString nomeMes(int mes)
{
    static const char16_t *const kMeses[] = {u"janeiro",  u"fevereiro", u"março",    u"abril",
                                             u"maio",     u"junho",     u"julho",    u"agosto",
                                             u"setembro", u"outubro",   u"novembro", u"dezembro"};
    if (mes < 1 || mes > 12)
        return QString();
    return QString::fromUtf16(kMeses[mes - 1]);
}

QString dataPorExtenso(const QDate &data)
{
    if (!data.isValid())
        return QString();
    return QString::number(data.day()) + u" de " + nomeMes(data.month()) + u" de " +
           QString::number(data.year()) + u'.';
}

} // namespace rel
