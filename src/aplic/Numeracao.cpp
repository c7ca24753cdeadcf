#include "aplic/Numeracao.h"

#include "aplic/Aplic2013.h"
#include "shell/Funcoes.h"

using namespace Qt::StringLiterals;

namespace Numeracao {

namespace {

const QString kResolverContratos = u"Módulo Contas > Cadastros Auxiliares > 12 - Contratos"_s;
const QString kResolverAditamentos =
    u"Módulo Contas > Cadastros Auxiliares > 12 - Contratos > Aba Aditamentos"_s;

/// The amendment register of an instrument and how its rows are tied to it.
struct Aditamentos
{
    QString tabela;  ///< "CONTRATOSADITAMENTO"
    QString alias;   ///< an alias no caller uses
    QString ligacao; ///< the condition tying a row to the instrument of the outer query
};

/// FROM … WHERE … ORDER BY of the amendment that counts for the period: launched in or before
/// it, ending in or after it, the latest launched first. Two placeholders: the period twice.
QString vigente(const Aditamentos &a)
{
    const QString x = a.alias + u'.';
    return u" FROM "_s + a.tabela + u' ' + a.alias + u" WHERE "_s + a.ligacao + u" AND "_s +
           anoMes(x + u"DTLAN"_s) + u" <= ? AND "_s + anoMes(x + u"DATAENCERRAMENTO"_s) +
           u" >= ? ORDER BY "_s + x + u"DTLAN DESC, "_s + x + u"TERMO DESC"_s;
}

/// `(SELECT FIRST 1 <expressao> …)` of the amendment that counts; two placeholders.
FragmentoSQL subconsulta(const Aplic2013 &g, const Aditamentos &a, const QString &expressao)
{
    const QString p = periodo(g);
    return {u"(SELECT FIRST 1 "_s + expressao + vigente(a) + u')', {p, p}};
}

/// The two columns of an instrument: `<prefixo>_NUMADITIVO` and `<prefixo>_NATUREZA`.
FragmentoSQL colunas(const Aplic2013 &g, const Aditamentos &a, const QString &prefixo,
                     const QString &dataSemAditamento, const QString &natureza)
{
    FragmentoSQL f{u"CASE WHEN NOT EXISTS (SELECT 1 FROM "_s + a.tabela + u' ' + a.alias + u" WHERE "_s +
                       a.ligacao + u") THEN '00000000000/'||SUBSTRING(EXTRACT(YEAR FROM "_s +
                       dataSemAditamento + u") FROM 3 FOR 2) ELSE COALESCE("_s,
                   {}};
    f += subconsulta(g, a, u"SUBSTRING("_s + a.alias + u".TERMO FROM 1 FOR 8)"_s);
    f += u", '') END AS "_s + prefixo + u"_NUMADITIVO, COALESCE("_s;
    f += subconsulta(g, a, natureza);
    f += u", '1') AS "_s + prefixo + u"_NATUREZA, "_s;
    return f;
}

Aditamentos aditamentosContrato()
{
    return {u"CONTRATOSADITAMENTO"_s, u"NCA"_s, u"NCA.CONTRATO = CT.CODIGO"_s};
}

bool ehZero(const QString &digitos)
{
    for (QChar c : digitos)
        if (c != u'0')
            return false;
    return true;
}

/// What one instrument's numbering says when a number is missing.
struct Textos
{
    QString semNumero;
    QString resolverSemNumero;
    QString semAditivo;
    QString resolverSemAditivo;
};

/// The numbering of a contract or an agreement: the original (nature "1") is named by its own
/// number; any other nature needs the instrument's number and the amendment's.
NumeroInstrumento numerar(Aplic2013 &g, const QString &natureza, bool mostraErro, const QString &numero,
                          const QString &ano, const QString &aditivo, const Textos &t)
{
    NumeroInstrumento n;
    const QString parte = parteNumero(numero);
    if (natureza == u"1") {
        if (!ehZero(parte))
            n.numero = parte + u'/' + ano;
        return n;
    }
    const int registro = g.CdsGeral.recNo();
    if (ehZero(parte)) {
        if (mostraErro)
            g.Log(t.semNumero, t.resolverSemNumero, registro);
        return n;
    }
    n.numero = parte + u'/' + ano;
    const QString parteAditivo = parteNumero(aditivo);
    if (!ehZero(parteAditivo))
        n.aditivo = parteAditivo + u'/' + anoDoNumero(aditivo, 6);
    else if (mostraErro)
        g.Log(t.semAditivo, t.resolverSemAditivo, registro);
    return n;
}

} // namespace

QString anoMes(const QString &coluna)
{
    return u"EXTRACT(YEAR FROM "_s + coluna + u")||LPAD(EXTRACT(MONTH FROM "_s + coluna + u"), 2, '0')"_s;
}

QString periodo(const Aplic2013 &g)
{
    return g.Ano + g.Mes;
}

FragmentoSQL PreparaSQL_CONT_NUMADITIVO(const Aplic2013 &g)
{
    return colunas(g, aditamentosContrato(), u"CONT"_s, u"CT.DTASSI"_s,
                   u"CASE WHEN SUBSTRING(NCA.TIPOHIST FROM 1 FOR 1) IN ('2','3','4','5','6','7') THEN "
                   "SUBSTRING(NCA.TIPOHIST FROM 1 FOR 1) ELSE '99' END"_s);
}

FragmentoSQL PreparaSQL_CONV_NUMADITIVO(const Aplic2013 &g)
{
    const Aditamentos a{u"CADCONVADITAMENTO"_s, u"NCV"_s, u"NCV.CONVENIO = CV.CONVENIO"_s};
    return colunas(g, a, u"CONV"_s, u"CV.DTVENC"_s,
                   u"CASE WHEN NCV.VALOR <> 0 AND NCV.DATAENCERRAMENTO > CV.DTVENC THEN '4' "
                   "WHEN NCV.VALOR = 0 AND NCV.DATAENCERRAMENTO > CV.DTVENC THEN '3' "
                   "WHEN NCV.VALOR <> 0 AND NCV.DATAENCERRAMENTO = CV.DTVENC THEN '2' ELSE '5' END"_s);
}

FragmentoSQL aditamentoVigenteContrato(const Aplic2013 &g, const QString &expressao)
{
    return subconsulta(g, aditamentosContrato(), expressao);
}

QString PreparaSQL_PLIC_NUMERO(QStringView alias)
{
    const QString a = alias.toString() + u'.';
    return u"CASE WHEN (SELECT CADCLI.TCEMT_NUMLIC FROM CADCLI) = 'M' THEN '0000000'||SUBSTRING("_s + a +
           u"NUMLICMOD FROM 1 FOR 5)||'20'||SUBSTRING("_s + a +
           u"NUMLICMOD FROM 6 FOR 2) ELSE '00000'||SUBSTRING("_s + a +
           u"PROCLIC FROM 1 FOR 6)||'/20'||SUBSTRING("_s + a + u"PROCLIC FROM 8 FOR 2) END"_s;
}

QString PreparaSQL_MLIC_CODIGO(QStringView licitacao, QStringView modalidade)
{
    const QString m = u" WHEN "_s + modalidade.toString() + u" LIKE '"_s;
    return u"CASE WHEN "_s + licitacao.toString() + u".ESPECIETCE IS NOT NULL THEN "_s +
           licitacao.toString() + u".ESPECIETCE"_s + m + u"MAT / SERV - CONVITE' THEN '01'"_s + m +
           u"OBRA CONVITE' THEN '02'"_s + m + u"MAT / SERV - TOMADA' THEN '03'"_s + m +
           u"OBRA TOMADA' THEN '04'"_s + m + u"MAT / SERV - CONCORRENCIA' THEN '05'"_s + m +
           u"OBRA CONCORRENCIA' THEN '06'"_s + m + u"LEIL%' THEN '07'"_s + m + u"DISPENSA%' THEN '08'"_s + m +
           u"INEX%' THEN '09'"_s + m + u"PREGÃO PRESENCIAL' THEN '12'"_s + m +
           u"PREGÃO ELETRÔNICO' THEN '13' ELSE '08' END"_s;
}

QString colunasChaveLicitacao(QStringView cadlic, QStringView cadlicitacao)
{
    const QString a = cadlic.toString() + u'.';
    return u"CASE WHEN (SELECT CADCLI.TCEMT_NUMLIC FROM CADCLI) = 'M' THEN SUBSTRING("_s +
           cadlicitacao.toString() + u".LICITACAO FROM 1 FOR 10) ELSE SUBSTRING("_s + a +
           u"PROCLIC FROM 1 FOR 6) END AS PLIC_NUMERO, EXTRACT(YEAR FROM "_s + a +
           u"DATAE) AS ANOLICITACAO, "_s + PreparaSQL_MLIC_CODIGO(cadlic, QString(a + u"LICIT"_s)) +
           u" AS MLIC_CODIGO"_s;
}

QString numeroLicitacao(const QString &numero, const QString &ano)
{
    return Funcoes::Ret(u"S", Funcoes::StrZero(11, numero) + u'/' + ano.trimmed(), 16);
}

QString parteNumero(const QString &texto)
{
    // The first item of the text read as a list delimited by "/" (blanks also separate items).
    qsizetype i = 0;
    while (i < texto.size() && texto[i] <= u' ')
        ++i;
    qsizetype fim = i;
    while (fim < texto.size() && texto[fim] > u' ' && texto[fim] != u'/')
        ++fim;
    return Funcoes::StrZero(11, QStringView(texto).sliced(i, fim - i));
}

QString anoDoNumero(const QString &texto, int posicaoFixa)
{
    const qsizetype barra = texto.indexOf(u'/');
    if (barra >= 0) {
        const QString ano = Funcoes::OnlyDigit(QStringView(texto).sliced(barra + 1));
        if (ano.size() == 2)
            return u"20"_s + ano;
        if (ano.size() == 4)
            return ano;
    }
    return u"20"_s + Funcoes::OnlyDigit(texto).mid(posicaoFixa - 1, 2);
}

NumeroInstrumento VerificaCONT_NumAditivo(Aplic2013 &g, const QString &NatContrato, bool MostraErro)
{
    const ConsultaGeral &q = g.CdsGeral;
    const QString numero = q.asString(u"CONT_NUMERO"_s);
    const QString natureza = NatContrato.trimmed();
    if (MostraErro && natureza == u"99")
        g.Log(u"Tipo de Histórico do Aditamento Inválido. (Contrato: "_s + numero + u')',
              kResolverAditamentos, q.recNo());
    const Textos t{
        u"Para Natureza de Contrato diferente de 1, o Numero do Contrato precisa ser informado."_s,
        kResolverContratos,
        u"Para Natureza de Contrato diferente de 1, o Numero do Aditivo do Contratado (Contrato: "_s +
            numero + u") não pode ser vazio"_s,
        kResolverContratos,
    };
    const NumeroInstrumento n =
        numerar(g, natureza, MostraErro, numero, anoDoNumero(numero, 5), q.asString(u"CONT_NUMADITIVO"_s), t);
    g.VarContNumero = n.numero;
    g.VarContNumAdit = n.aditivo;
    return n;
}

NumeroInstrumento VerificaCONV_NumAditivo(Aplic2013 &g, const QString &NatConvenio, bool MostraErro)
{
    const ConsultaGeral &q = g.CdsGeral;
    return numerarConvenio(g, NatConvenio, MostraErro, q.asString(u"CONV_NUMERO"_s),
                           q.asString(u"ANOCONVENIO"_s), q.asString(u"CONV_NUMADITIVO"_s));
}

NumeroInstrumento numerarConvenio(Aplic2013 &g, const QString &NatConvenio, bool MostraErro,
                                  const QString &numero, const QString &ano, const QString &aditivo)
{
    const Textos t{
        u"Para Natureza de Convênio diferente de 1, o Numero do Convênio precisa ser informado."_s,
        u"Módulo Contas > Cadastros Auxiliares > Convênios"_s,
        u"Para Natureza de Convênio diferente de 1, o Numero do Aditivo do Convênio (Convênio: "_s + numero +
            u") não pode ser vazio"_s,
        u"Módulo Contas > Cadastros Auxiliares > Convênio"_s,
    };
    const NumeroInstrumento n =
        numerar(g, NatConvenio.trimmed(), MostraErro, numero, ano.trimmed(), aditivo, t);
    g.VarConvNumero = n.numero;
    g.VarConvNumAdit = n.aditivo;
    return n;
}

QString VerificaCOMD_NumTermo(Aplic2013 &g, const QString &GrupoChapa, bool /*MostraErro*/)
{
    const ConsultaGeral &q = g.CdsGeral;
    const QString digitos = Funcoes::OnlyDigit(q.asString(u"COMD_NumTermo"_s));
    if (!ehZero(Funcoes::StrZero(5, QStringView(digitos).left(5)))) {
        // Eleven digits at most: the number always fits, whatever its size.
        g.VarComdNumTermo = Funcoes::StrZero(11, Funcoes::Right(digitos, 11)) + u'/' + q.asString(u"ano"_s);
        return g.VarComdNumTermo;
    }
    g.VarComdNumTermo.clear();
    if (GrupoChapa.trimmed().isEmpty())
        g.Log(u"Número do Termo do Comodato não pode ser vazio"_s, u" "_s, q.recNo());
    else
        g.Log(
            u"Número do Termo não pode ser vazio"_s,
            u"Entre no Módulo Patrimônio > Menu Patrimônio > Cadastro de Bens e altere o patrimônio Grupo/Chapa: "_s +
                GrupoChapa,
            q.recNo());
    return {};
}

} // namespace Numeracao
