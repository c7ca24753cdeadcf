#include "aplic/Patrimonio.h"

#include "shell/Funcoes.h"

using namespace Qt::StringLiterals;

namespace Patrimonio {

QString prefixoConta(Classe classe)
{
    return classe == Classe::Moveis ? u"3311"_s : u"3312"_s;
}

QString colunaChave(const QString &alias)
{
    return alias + u".CODIGO_GRU_PAT||"_s + alias + u".CHAPA_PAT"_s;
}

QString chave(QStringView grupoChapa)
{
    return Funcoes::StrZero(20, grupoChapa);
}

int tipoAquisicao(QStringView origem)
{
    const QString o = origem.trimmed().toString();
    if (o == u"D")
        return 2;
    if (o == u"F")
        return 3;
    if (o == u"P" || o == u"I")
        return 4;
    return 1;
}

QString sqlTipoAquisicao(const QString &coluna)
{
    return u"CASE "_s + coluna +
           u" WHEN 'C' THEN 1 WHEN 'D' THEN 2 WHEN 'F' THEN 3 WHEN 'P' THEN 4 "
           "WHEN 'I' THEN 4 ELSE 1 END"_s;
}

QString sqlNaoRecebidoEmComodato(const QString &alias)
{
    return u"NOT (COALESCE("_s + alias + u".ORIG_PAT, '') = 'O' AND UPPER(COALESCE("_s + alias +
           u".ORIGTIPO_PAT, '')) = 'RECEBIDO')"_s;
}

QString numeroPortaria(QStringView portaria, QStringView ano)
{
    return Funcoes::StrZero(11, portaria) + u'/' + ano.toString();
}

} // namespace Patrimonio
