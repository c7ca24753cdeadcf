// Councils, internal control, the municipal social-security fund, and the documents files.

#include "aplic/Aplic2013.h"
#include "aplic/Geradores.h"
#include "shell/DataPacketReader.h"
#include "shell/Funcoes.h"

#include <QFileInfo>

#include <stdexcept>

using namespace Qt::StringLiterals;

using Funcoes::Ret;

namespace {

QString s(const char *texto)
{
    return QString::fromUtf8(texto);
}

void PREVIDENCIA_FOLHA_SEGURADO(Aplic2013 &g)
{
    g.ArqXML = QStringLiteral("PREVIDENCIA_FOLHA_SEGURADO.XML");
    g.VarChavePrimaria.clear();
    if (!g.CRIAR_ARQ())
        return;
    DataSet ds = g.layout(QStringLiteral("PREVIDENCIA_FOLHA_SEGURADO"));
    g.SQL(QStringLiteral(
              "SELECT A.EMPRESA, A.UGCODIGO AS UG_CODIGO, SUBSTRING(A.TIPOENTIDADE FROM 1 FOR 1) AS "
              "PFS_TIPOENTIDADE, SUBSTRING(A.TIPORFOLHA FROM 1 FOR 1) AS PFS_TIPOFOLHA, SUBSTRING(A.MES "
              "FROM 1 FOR 2) AS PFS_MESREFERENCIA, A.VALOR AS PFS_VALOR FROM TCEMT_PREVFOLHA A WHERE "
              "SUBSTRING(A.MES FROM 1 FOR 2) = ?"),
          {g.Mes}, true);
    const ConsultaGeral &q = g.CdsGeral;
    while (!q.eof()) {
        ds.append();
        ds.setString(u"UG_Codigo", Ret(u"S", q.asString(s("UG_CODIGO")), 7));
        ds.setString(u"PFS_TipoEntidade", Ret(u"I", q.asString(s("PFS_TIPOENTIDADE")), 0));
        ds.setString(u"PFS_TipoFolha", Ret(u"I", q.asString(s("PFS_TIPOFOLHA")), 0));
        ds.setString(u"PFS_MesReferencia", Ret(u"S", q.asString(s("PFS_MESREFERENCIA")), 2));
        ds.setString(u"PFS_Valor", Ret(u"V", q.asString(s("PFS_VALOR")), 2));
        ds.post();
        g.Incrementar();
    }
    g.Fecha_arq(ds.recordCount(), ds);
}

void PREVIDENCIA_ORIGEM_RECURSO(Aplic2013 &g)
{
    g.ArqXML = QStringLiteral("PREVIDENCIA_ORIGEM_RECURSO.XML");
    g.VarChavePrimaria.clear();
    if (!g.CRIAR_ARQ())
        return;
    DataSet ds = g.layout(QStringLiteral("PREVIDENCIA_ORIGEM_RECURSO"));
    g.SQL(QStringLiteral(
              "SELECT A.EMPRESA, A.UGCODIGO AS UG_CODIGO, SUBSTRING(A.TIPOENTIDADE FROM 1 FOR 1) AS "
              "POR_TIPOENTIDADE, SUBSTRING(A.TIPORECURSO FROM 1 FOR 1) AS POR_TIPORECURSO, A.DATA AS "
              "POR_DATA, SUBSTRING(A.MES FROM 1 FOR 2) AS POR_MESREFERENCIA, A.VALOR AS POR_VALORRECURSO "
              "FROM TCEMT_PREVRECURSO A WHERE SUBSTRING(A.MES FROM 1 FOR 2) = ?"),
          {g.Mes}, true);
    const ConsultaGeral &q = g.CdsGeral;
    while (!q.eof()) {
        ds.append();
        ds.setString(u"UG_Codigo", Ret(u"S", q.asString(s("UG_CODIGO")), 7));
        ds.setString(u"POR_TipoEntidade", Ret(u"I", q.asString(s("POR_TIPOENTIDADE")), 0));
        ds.setString(u"POR_TipoRecurso", Ret(u"I", q.asString(s("POR_TIPORECURSO")), 0));
        ds.setString(u"POR_Data", Ret(u"D", q.asString(s("POR_DATA")), 10));
        ds.setString(u"POR_MesReferencia", Ret(u"S", q.asString(s("POR_MESREFERENCIA")), 2));
        ds.setString(u"POR_ValorRecurso", Ret(u"V", q.asString(s("POR_VALORRECURSO")), 2));
        ds.post();
        g.Incrementar();
    }
    g.Fecha_arq(ds.recordCount(), ds);
}

void JUSTIFICATIVA_NAO_ENVIO_DOC(Aplic2013 &g)
{
    g.ArqXML = QStringLiteral("JUSTIFICATIVA_NAO_ENVIO_DOC.XML");
    g.VarChavePrimaria.clear();
    if (!g.CRIAR_ARQ())
        return;
    const int resposta =
        g.mensageiro().mostrar({QStringLiteral("Atenção"),
                                QStringLiteral("Deseja fazer a Justificativa dos Documentos não Enviados?"),
                                Mensagem::Icone::Pergunta,
                                Mensagem::Sim | Mensagem::Nao,
                                Mensagem::Sim,
                                {}});
    if (resposta == Mensagem::Sim)
        g.ouvinte().abrirJustificativa(g.Caminho);
    DataSet ds = g.layout(QStringLiteral("JUSTIFICATIVA_NAO_ENVIO_DOC"));
    const QString arquivo = g.arquivoAtualNativo();
    if (QFileInfo::exists(arquivo)) {
        QString erro;
        if (!DataPacketReader::readFile(arquivo, ds, &erro))
            throw std::runtime_error(erro.toStdString());
    }
    g.ouvinte().processarEventos();
    g.avancar(Barra::P2);
    g.Fecha_arq(ds.recordCount(), ds);
}

constexpr Geradores::Gerador kGeradores[] = {
    {"PREVIDENCIA_FOLHA_SEGURADO"_L1, &PREVIDENCIA_FOLHA_SEGURADO},
    {"PREVIDENCIA_ORIGEM_RECURSO"_L1, &PREVIDENCIA_ORIGEM_RECURSO},
    {"JUSTIFICATIVA_NAO_ENVIO_DOC"_L1, &JUSTIFICATIVA_NAO_ENVIO_DOC},
};

} // namespace

std::span<const Geradores::Gerador> Geradores::controle()
{
    return kGeradores;
}
