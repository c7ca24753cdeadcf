#include "support/InstalacaoTeste.h"

#include "shell/CriaBanco.h"
#include "shell/Programa.h"

#include <QDir>
#include <QFile>

InstalacaoTeste::InstalacaoTeste(const QString &ano) : m_ano(ano)
{
    QDir().mkpath(pastaPrograma());
    QDir().mkpath(pastaAno());
    escreverZunaIni();
    Programa::definirPasta(pastaPrograma());
}

InstalacaoTeste::~InstalacaoTeste()
{
    Programa::definirPasta({});
}

QString InstalacaoTeste::pastaPrograma() const
{
    return m_dir.path() + QStringLiteral("/programa/");
}

QString InstalacaoTeste::pastaAno() const
{
    return m_dir.path() + QStringLiteral("/zuna_8/CIDADES/TESTE/ARQ") + m_ano + u'/';
}

QString InstalacaoTeste::arquivoBanco() const
{
    return pastaAno() + QStringLiteral("ZUNA") + m_ano + QStringLiteral(".FDB");
}

QString InstalacaoTeste::criarBanco()
{
    CriaBanco::Opcoes o;
    o.ano = m_ano;
    return CriaBanco::criar(arquivoBanco(), o);
}

void InstalacaoTeste::escreverZunaIni(const QByteArray &extra)
{
    QFile f(pastaPrograma() + QStringLiteral("ZUNA.INI"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    f.write("[ZUNA]\r\nAno=" + m_ano.toLatin1() + "\r\nCaminho_Base_Dados=" +
            (m_dir.path() + QStringLiteral("/zuna_8/CIDADES/TESTE/")).toUtf8() + "\r\n" + extra);
}
