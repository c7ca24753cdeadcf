#include "shell/Funcoes.h"

#include "shell/TrataErros.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>

namespace Funcoes {

ErroConversao::ErroConversao(const QString &mensagem) : std::runtime_error(mensagem.toStdString()) {}

const QStringList &Meses()
{
    static const QStringList meses = {
        QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Marco"),
        QStringLiteral("Abril"),   QStringLiteral("Maio"),      QStringLiteral("Junho"),
        QStringLiteral("Julho"),   QStringLiteral("Agosto"),    QStringLiteral("Setembro"),
        QStringLiteral("Outubro"), QStringLiteral("Novembro"),  QStringLiteral("Dezembro")};
    return meses;
}

namespace {

bool ehDigito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool ehLetraAscii(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool ehBranco(QChar c)
{
    return c.unicode() <= 0x20;
}

ErroConversao erroNumero(QStringView texto)
{
    return ErroConversao(u'\'' + texto.toString() + QStringLiteral("' não é um valor numérico válido"));
}

// Reads a number with the given decimal separators (exponent allowed); throws ErroConversao.
Decimal lerNumero(QStringView texto, QStringView separadores)
{
    const std::optional<Decimal> d = Decimal::deNumero(texto, separadores);
    if (!d)
        throw erroNumero(texto);
    return *d;
}

int lerInteiroAnoMes(QStringView texto)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    if (!ok)
        throw ErroConversao(u'\'' + texto.toString() + QStringLiteral("' não é um valor inteiro válido"));
    return v;
}

} // namespace

// ---------------------------------------------------------------------------------------------

QDate LerData(QStringView texto)
{
    const QStringView t = texto.trimmed();
    auto falha = [&] {
        return ErroConversao(u'\'' + texto.toString() + QStringLiteral("' não é uma data válida"));
    };
    int partes[3] = {0, 0, 0};
    int digitos[3] = {0, 0, 0};
    int p = 0;
    qsizetype i = 0;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (ehDigito(c)) {
            if (digitos[p] >= 4)
                throw falha();
            partes[p] = partes[p] * 10 + (c.unicode() - u'0');
            ++digitos[p];
        } else if (c == u'/' && p < 2 && digitos[p] > 0) {
            ++p;
        } else {
            break;
        }
    }
    if (p != 2 || digitos[0] == 0 || digitos[0] > 2 || digitos[1] == 0 || digitos[1] > 2 || digitos[2] == 0)
        throw falha();
    if (i < t.size()) {
        // A time may follow a date read from a timestamp column: it must be a valid time.
        const QStringView hora = t.mid(i).trimmed();
        if (!t[i].isSpace() || !(QTime::fromString(hora.toString(), QStringLiteral("H:mm:ss")).isValid() ||
                                 QTime::fromString(hora.toString(), QStringLiteral("H:mm")).isValid() ||
                                 QTime::fromString(hora.toString(), QStringLiteral("H:mm:ss.zzz")).isValid()))
            throw falha();
    }
    int ano = partes[2];
    if (digitos[2] <= 2) {
        // Two-digit years fall in the window of fifty years around the current year.
        const int atual = QDate::currentDate().year();
        ano += (atual / 100) * 100;
        if (ano <= atual - 50)
            ano += 100;
        else if (ano > atual + 50)
            ano -= 100;
    }
    const QDate d(ano, partes[1], partes[0]);
    if (!d.isValid())
        throw falha();
    return d;
}

QString DataTexto(const QDate &data)
{
    return data.toString(QStringLiteral("dd/MM/yyyy"));
}

QString Ret(QStringView tipo, const QString &valor, int largura)
{
    const QString k = tipo.toString().toUpper();
    if (k == u"S")
        return valor.left(qMax(largura, 0));
    if (k == u"D")
        return valor.isEmpty() ? QStringLiteral("00/00/0000") : DataTexto(LerData(valor));
    if (k == u"V") {
        if (valor.isEmpty())
            return QStringLiteral("0.00");
        return lerNumero(valor, u",")
            .arredondado(4, Decimal::Desempate::Par)
            .arredondado(largura == 1 ? 1 : 2)
            .texto();
    }
    if (k == u"I")
        return valor.isEmpty() ? QStringLiteral("0") : valor;
    return {};
}

QString Right(QStringView texto, int quantos)
{
    const int n = ((quantos % 256) + 256) % 256;
    return texto.size() <= n ? texto.toString() : texto.right(n).toString();
}

QString Replic(int vezes, QChar c)
{
    return vezes > 0 ? QString(vezes, c) : QString();
}

QString StrZero(int casas, QStringView texto)
{
    const QString d = OnlyDigit(texto);
    return Right(QString(Replic(casas - int(d.size()), u'0') + d), casas);
}

QString StrZero1(QStringView texto, int casas)
{
    return StrZero(casas, texto);
}

QString IntZero(int casas, qint64 valor)
{
    return StrZero(casas, QString::number(valor));
}

QString IntZero1(qint64 valor, int casas)
{
    return IntZero(casas, valor);
}

// ---------------------------------------------------------------------------------------------

namespace {
QString aplicarMascara(QStringView origem, const char *mascara)
{
    QString r;
    qsizetype i = 0;
    for (const char *m = mascara; *m; ++m) {
        if (*m == 'N')
            r += origem[i++];
        else
            r += QLatin1Char(*m);
    }
    return r;
}
} // namespace

QString MascaraCnpjCpfCei(QStringView codigo)
{
    const QString d = OnlyDigit(codigo);
    switch (d.size()) {
    case 14:
        return aplicarMascara(d, "NN.NNN.NNN/NNNN-NN");
    case 12:
        return aplicarMascara(d, "NN.NNN.NNNNN-NN");
    case 11:
        return aplicarMascara(d, "NNN.NNN.NNN-NN");
    default:
        return d;
    }
}

QString MascaraCampos(const QString &texto, QStringView tipo)
{
    if (tipo == u"FONE") {
        const QString d = OnlyDigit(texto);
        if (d.size() == 10)
            return aplicarMascara(d, "(NN)NNNN-NNNN");
        if (d.size() == 11)
            return aplicarMascara(d, "(NNN)NNNN-NNNN");
        return texto;
    }
    const qsizetype n = texto.size();
    if (tipo == u"CPF" && n == 11)
        return aplicarMascara(texto, "NNN.NNN.NNN-NN");
    if (tipo == u"CNPJ" && n == 14)
        return aplicarMascara(texto, "NN.NNN.NNN/NNNN-NN");
    if (tipo == u"IE" && n == 12)
        return aplicarMascara(texto, "NNN.NNN.NNN.NNN");
    if (tipo == u"RG" && n == 9)
        return aplicarMascara(texto, "NN.NNN.NNN-N");
    if (tipo == u"RG" && n == 8)
        return aplicarMascara(texto, "NN.NNN.NNN");
    return texto;
}

QString FormatarCEP(const QString &cep)
{
    const QString d = OnlyDigit(cep);
    return d.size() == 8 ? aplicarMascara(d, "NNNNN-NNN") : cep;
}

QString Formatar(QStringView mascara, const Decimal &numero)
{
    const qsizetype virgula = mascara.indexOf(u',');
    const int casas = virgula < 0 ? 0 : int(mascara.size() - virgula - 1);
    const QString s = numero.arredondado(casas).texto(u',');
    QString r;
    qsizetype i = s.size() - 1, j = mascara.size() - 1;
    while (i >= 0) {
        if (j >= 0 && mascara[j] == u'.') {
            r.prepend(u'.');
            --j;
            continue;
        }
        r.prepend(s[i]);
        --i;
        --j;
    }
    if (r.size() < mascara.size())
        r.prepend(QString(mascara.size() - r.size(), u' '));
    r.replace(QStringLiteral("-."), QStringLiteral(" -"));
    return r;
}

QString Formatar(QStringView mascara, double numero)
{
    return Formatar(mascara, Decimal::deDouble(numero).value_or(Decimal()));
}

QString AchaCODRE(QStringView codigo)
{
    QString c = codigo.toString().remove(u'.');
    if (c.size() < 10)
        c += QString(10 - c.size(), u'0');
    c.truncate(10);
    return c.mid(0, 1) + u'.' + c.mid(1, 1) + u'.' + c.mid(2, 1) + u'.' + c.mid(3, 1) + u'.' + c.mid(4, 2) +
           u'.' + c.mid(6, 2) + u'.' + c.mid(8, 2);
}

namespace {
QList<int> digitosDe(QStringView texto)
{
    QList<int> d;
    for (QChar c : texto)
        if (ehDigito(c))
            d.append(c.unicode() - u'0');
    return d;
}

bool todosIguais(const QList<int> &d)
{
    for (int x : d)
        if (x != d.front())
            return false;
    return true;
}

int digitoMod11(const QList<int> &d, qsizetype quantos, const QList<int> &pesos)
{
    int soma = 0;
    for (qsizetype i = 0; i < quantos; ++i)
        soma += d[i] * pesos[i];
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}
} // namespace

bool CpfValido(QStringView cpf)
{
    const QList<int> d = digitosDe(cpf);
    if (d.size() != 11 || todosIguais(d))
        return false;
    return digitoMod11(d, 9, {10, 9, 8, 7, 6, 5, 4, 3, 2}) == d[9] &&
           digitoMod11(d, 10, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2}) == d[10];
}

bool CnpjValido(QStringView cnpj)
{
    const QList<int> d = digitosDe(cnpj);
    if (d.size() != 14 || todosIguais(d))
        return false;
    return digitoMod11(d, 12, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}) == d[12] &&
           digitoMod11(d, 13, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}) == d[13];
}

// ---------------------------------------------------------------------------------------------

namespace {

const std::array<const char16_t *, 20> kUnidades = {
    u"zero",     u"um",     u"dois",      u"três",      u"quatro",  u"cinco",   u"seis",
    u"sete",     u"oito",   u"nove",      u"dez",       u"onze",    u"doze",    u"treze",
    u"quatorze", u"quinze", u"dezesseis", u"dezessete", u"dezoito", u"dezenove"};
const std::array<const char16_t *, 10> kDezenas = {u"",         u"",          u"vinte",    u"trinta",
                                                   u"quarenta", u"cinquenta", u"sessenta", u"setenta",
                                                   u"oitenta",  u"noventa"};
const std::array<const char16_t *, 10> kCentenas = {
    u"",           u"cento",      u"duzentos",   u"trezentos",  u"quatrocentos",
    u"quinhentos", u"seiscentos", u"setecentos", u"oitocentos", u"novecentos"};

// 1..999 in words.
QString tresDigitos(int n)
{
    if (n == 100)
        return QStringLiteral("cem");
    QStringList p;
    if (n >= 100)
        p << QString::fromUtf16(kCentenas[size_t(n / 100)]);
    const int r = n % 100;
    if (r >= 20) {
        p << QString::fromUtf16(kDezenas[size_t(r / 10)]);
        if (r % 10)
            p << QString::fromUtf16(kUnidades[size_t(r % 10)]);
    } else if (r > 0) {
        p << QString::fromUtf16(kUnidades[size_t(r)]);
    }
    return p.join(QStringLiteral(" e "));
}

// A whole number (as digits) in words, and whether it ends in an exact million or more
// (which takes "de" before the currency).
QString inteiroPorExtenso(const QString &digitos, bool *exatoMilhao)
{
    static const char16_t *singular[] = {u"", u"mil", u"milhão", u"bilhão", u"trilhão", u"quatrilhão"};
    static const char16_t *plural[] = {u"", u"mil", u"milhões", u"bilhões", u"trilhões", u"quatrilhões"};
    QList<int> grupos; // least significant first
    for (qsizetype fim = digitos.size(); fim > 0; fim -= 3) {
        const qsizetype ini = qMax<qsizetype>(0, fim - 3);
        grupos.append(digitos.mid(ini, fim - ini).toInt());
    }
    if (grupos.size() > 6)
        throw ErroConversao(QStringLiteral("Valor grande demais para escrever por extenso: ") + digitos);
    struct Parte
    {
        int valor;
        QString texto;
    };
    QList<Parte> partes; // most significant first
    for (qsizetype g = grupos.size() - 1; g >= 0; --g) {
        const int v = grupos[g];
        if (v == 0)
            continue;
        QString t;
        if (g == 0)
            t = tresDigitos(v);
        else if (g == 1)
            t = v == 1 ? QStringLiteral("mil") : tresDigitos(v) + QStringLiteral(" mil");
        else
            t = tresDigitos(v) + u' ' + QString::fromUtf16(v == 1 ? singular[g] : plural[g]);
        partes.append({v, t});
    }
    *exatoMilhao = grupos.size() >= 3 && grupos[0] == 0 && grupos[1] == 0;
    QString r;
    for (qsizetype i = 0; i < partes.size(); ++i) {
        if (i > 0) {
            const bool ultima = i == partes.size() - 1;
            const int v = partes[i].valor;
            r += (ultima && (v < 100 || v % 100 == 0)) ? QStringLiteral(" e ") : QStringLiteral(" ");
        }
        r += partes[i].texto;
    }
    return r;
}

} // namespace

QString ValorPorExtenso(QStringView valor)
{
    const Decimal d = lerNumero(valor, u",.").arredondado(2);
    const QString inteiros = d.inteiros();
    const int centavos = d.decimais().toInt();
    const bool temReais = inteiros != u"0";
    QString r;
    if (temReais) {
        bool exato = false;
        r = inteiroPorExtenso(inteiros, &exato);
        r += exato ? QStringLiteral(" de reais")
                   : (inteiros == u"1" ? QStringLiteral(" real") : QStringLiteral(" reais"));
    }
    if (centavos > 0) {
        if (temReais)
            r += QStringLiteral(" e ");
        r += tresDigitos(centavos) +
             (centavos == 1 ? QStringLiteral(" centavo") : QStringLiteral(" centavos"));
    }
    if (r.isEmpty())
        r = QStringLiteral("zero reais");
    if (d.ehNegativo())
        r = QStringLiteral("menos ") + r;
    return r;
}

QString TextoDecimal(QStringView valor)
{
    return lerNumero(valor, u",.").semZerosFinais().texto();
}

QString FormatarValor(QStringView valor)
{
    const Decimal d = lerNumero(valor, u",.").arredondado(2);
    const QString inteiros = d.inteiros();
    QString agrupado;
    for (qsizetype i = 0; i < inteiros.size(); ++i) {
        if (i > 0 && (inteiros.size() - i) % 3 == 0)
            agrupado += u'.';
        agrupado += inteiros[i];
    }
    return (d.ehNegativo() ? QStringLiteral("-") : QString()) + agrupado + u',' + d.decimais();
}

// ---------------------------------------------------------------------------------------------

bool AnoBiSexto(int ano)
{
    return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
}

int Retorna_ultimo_dia_mes(int mes, int ano)
{
    static constexpr int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mes < 1 || mes > 12)
        return 0;
    return (mes == 2 && AnoBiSexto(ano)) ? 29 : dias[mes - 1];
}

QString PegaDia(QStringView mes, QStringView ano)
{
    bool ok = false;
    const int m = StrZero(2, mes).toInt(&ok);
    if (!ok || m < 1 || m > 12)
        return {};
    return IntZero(2, Retorna_ultimo_dia_mes(m, ano.trimmed().toInt()));
}

QString MesExtenso(QStringView mes)
{
    bool ok = false;
    const int m = mes.trimmed().toInt(&ok);
    return (ok && m >= 1 && m <= 12) ? Meses()[m - 1] : QString();
}

QString DecPeri(QStringView periodo, int meses)
{
    const QString p = periodo.trimmed().toString();
    const bool comBarra = p.contains(u'/');
    int mes = 0, ano = 0;
    if (comBarra) {
        const qsizetype b = p.indexOf(u'/');
        mes = lerInteiroAnoMes(QStringView(p).left(b));
        ano = lerInteiroAnoMes(QStringView(p).mid(b + 1));
    } else if (p.size() > 5) {
        ano = lerInteiroAnoMes(QStringView(p).left(4));
        mes = lerInteiroAnoMes(QStringView(p).mid(4));
    } else {
        ano = lerInteiroAnoMes(QStringView(p).left(2));
        mes = lerInteiroAnoMes(QStringView(p).mid(2));
    }
    mes -= meses;
    while (mes <= 0) {
        mes += 12;
        --ano;
    }
    if (ano < 0)
        ano = 99;
    const QString a = ano >= 100 ? IntZero(4, ano) : IntZero(2, ano);
    const QString m = IntZero(2, mes);
    return comBarra ? QString(m + u'/' + a) : QString(a + m);
}

// ---------------------------------------------------------------------------------------------

bool Empty(QStringView texto)
{
    for (QChar c : texto)
        if (!ehBranco(c))
            return false;
    return true;
}

QString AllTrim(QStringView texto)
{
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto)
        if (c != u' ')
            r += c;
    return r;
}

QString OnlyDigit(QStringView texto)
{
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto)
        if (ehDigito(c))
            r += c;
    return r;
}

QString OnlyCarac(QStringView texto)
{
    QString r;
    r.reserve(texto.size() + 1);
    for (QChar c : texto) {
        if (ehLetraAscii(c) || c == u' ')
            r += c;
        else if (!ehDigito(c))
            r += u' ';
    }
    r += u' ';
    return r;
}

bool IsDigit(QStringView c)
{
    return c.size() == 1 && ehDigito(c[0]);
}

bool IsCarac(QStringView c)
{
    return c.size() == 1 && (ehLetraAscii(c[0]) || c[0] == u' ');
}

QString Upper(QStringView texto)
{
    QString r = texto.toString();
    for (QChar &c : r)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return r;
}

QString Peganumero(QStringView texto)
{
    return OnlyDigit(texto);
}

QString SubstituiChar(QStringView texto, QChar de, QChar para)
{
    QString r = texto.toString();
    r.replace(de, para);
    return r;
}

QString RemoveZerosDIR(QStringView texto)
{
    qsizetype n = texto.size();
    while (n > 1 && texto[n - 1] == u'0')
        --n;
    return texto.left(n).toString();
}

QString IifStr(bool condicao, const QString &verdadeiro, const QString &falso)
{
    return condicao ? verdadeiro : falso;
}

double Arredonda_decimal(double valor, int casas)
{
    return QString::number(valor, 'f', qMax(casas, 0)).toDouble();
}

Decimal Arredonda_decimal(const Decimal &valor, int casas)
{
    return valor.arredondado(casas);
}

int ApagaArquivos(const QString &mascara)
{
    const QString nativo = TrataErros::CaminhoNativo(mascara);
    const QFileInfo info(nativo);
    QDir pasta = info.dir();
    int apagados = 0;
    const QStringList nomes = pasta.entryList({info.fileName()}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &nome : nomes)
        if (QFile::remove(pasta.filePath(nome)))
            ++apagados;
    return apagados;
}

} // namespace Funcoes
