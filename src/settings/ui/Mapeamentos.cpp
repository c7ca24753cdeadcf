#include "settings/ui/Mapeamentos.h"

#include "platform/DataSet.h"
#include "shell/BaseDados.h"
#include "shell/ConsultaDataSet.h"

using namespace Qt::StringLiterals;

namespace {

const QString kNotaFonte = u"Recurso utilizado nos XMLs de EMPENHO, INSCRICAO_RESTO_PAGAR e "
                           u"LIQUIDACAO_EMPENHO_FONTE_REC para preencher o campo FREC_CODIGO"_s;
const QString kTresDigitos = u"\\d{0,3}"_s;

} // namespace

TFrmDespesa::TFrmDespesa(const ContextoTelas &ctx, QWidget *pai) : TelaMapeamento(ctx, pai)
{
    setObjectName(u"FrmDespesa"_s);
    DefinicaoTela d = definicao(u"CdsDesp"_s, u"Classificação das Fontes de Recurso das Fichas de Despesa"_s);
    d.coluna(u"FICHA"_s, u"Ficha"_s, 6)
        .coluna({u"GRUPO_TCE"_s, u"Fonte TCE (F1)"_s, 8, true, kTresDigitos})
        .coluna(u"TIPO"_s, u"Tipo"_s, 5)
        .coluna(u"CODLO"_s, u"Unid.Orç."_s, 8)
        .coluna(u"CFPRO"_s, u"Funcional"_s, 17)
        .coluna(u"CATEC"_s, u"Categ. Econ."_s, 13)
        .coluna(u"FONGRUPO"_s, u"FONGRUPO"_s, 4)
        .coluna(u"FONCODIGO"_s, u"FONCODIGO"_s, 4)
        .coluna(u"FONINDUSO"_s, u"FONINDUSO"_s, 4)
        .coluna(u"DOTAC"_s, u"Dotação"_s, 14);
    montarMapeamento(std::move(d), kNotaFonte, true);
}

TFrmReceita::TFrmReceita(const ContextoTelas &ctx, QWidget *pai) : TelaMapeamento(ctx, pai)
{
    setObjectName(u"FrmReceita"_s);
    DefinicaoTela d = definicao(u"CdsRec"_s, u"Classificação das Fontes de Recurso das Fichas de Receita"_s);
    d.coluna(u"FICHA"_s, u"FICHA"_s, 6)
        .coluna({u"GRUPO_TCE"_s, u"Cód. TCE (F1)"_s, 8, true, kTresDigitos})
        .coluna(u"CODRE"_s, u"Receita"_s, 14)
        .coluna(u"NOMRE"_s, u"Descrição"_s, 40)
        .coluna(u"TOTOR"_s, u"Dotação"_s, 14)
        .coluna(u"FONGRUPO"_s, u"FONGRUPO"_s, 4)
        .coluna(u"FONCODIGO"_s, u"FONCODIGO"_s, 4)
        .coluna(u"FONINDUSO"_s, u"FONINDUSO"_s, 4)
        .coluna(u"EMPRESA"_s, u"Ent."_s, 4);
    montarMapeamento(std::move(d), kNotaFonte, true);
}

TFrmResto::TFrmResto(const ContextoTelas &ctx, QWidget *pai) : TelaMapeamento(ctx, pai)
{
    setObjectName(u"FrmResto"_s);
    DefinicaoTela d = definicao(u"CdsResto"_s, u"Classificação das Fontes de Recurso dos Restos à Pagar"_s);
    d.coluna(u"NEMPG"_s, u"Empenho"_s, 8)
        .coluna(u"DATAE"_s, u"Data"_s, 10)
        .coluna({u"GRUPO_TCE"_s, u"Cód.Tribunal (F1)"_s, 8, true})
        .coluna(u"FICHA"_s, u"FICHA"_s, 6)
        .coluna(u"VADEM"_s, u"Valor"_s, 14)
        .coluna(u"CODIF"_s, u"Cód.Forn."_s, 8)
        .coluna(u"CODLO_ANT"_s, u"Unid.Orç."_s, 8)
        .coluna(u"CFPRO_ANT"_s, u"Funcional"_s, 17)
        .coluna(u"CATEC_ANT"_s, u"Categ. Econ."_s, 13);
    montarMapeamento(std::move(d), kNotaFonte, true);
}

TFrmTipoOrgao::TFrmTipoOrgao(const ContextoTelas &ctx, QWidget *pai)
    : TelaMapeamento(ctx, pai), m_orgaos(std::make_unique<DataSet>())
{
    setObjectName(u"FrmTipoOrgao"_s);
    DefinicaoTela d = definicao(u"CdsTipoOrgao"_s, u"Tipo de Orgão"_s);
    DataSet *orgaos = m_orgaos.get();
    d.coluna(u"ORGAO"_s, u"Orgão"_s, 4)
        .coluna({u"NOME_ORGAO"_s,
                 u"Nome do Orgão"_s,
                 50,
                 false,
                 {},
                 [orgaos](const RowView &r) {
                     return orgaos->lookup(u"ORGAO"_s, {r.asString(u"ORGAO")}, u"NOME"_s);
                 }})
        .coluna({u"CODAUDESP"_s, u"Tipo"_s, 6, true, u"\\d{0,9}"_s});
    // The organ register, read before the rows so the names are there when they show.
    d.aoMostrar = [orgaos](TelaRegistro &t) {
        QString erro;
        if (!ConsultaDataSet::abrir(t.dm().Conexao(), u"SELECT * FROM TABORGAO"_s, {}, *orgaos, &erro))
            t.dm().Tratar_Erro(erro); // the names stay blank, after the database's reason
        t.recarregarCom([] { return true; });
    };
    montarMapeamento(std::move(d), u"Recurso utilizado no XML ORGAO_TIPO"_s, false);
}

TFrmTipoOrgao::~TFrmTipoOrgao() = default;

TFrmUnidOrc::TFrmUnidOrc(const ContextoTelas &ctx, QWidget *pai) : TelaMapeamento(ctx, pai)
{
    setObjectName(u"FrmUnidOrc"_s);
    DefinicaoTela d = definicao(u"CdsUnidOrc"_s, u"Lei de Inclusão das Unidades Orçamentárias"_s);
    d.coluna(u"CODLO"_s, u"Unid.Orçam."_s, 8)
        .coluna(u"NOME"_s, u"Nome"_s, 50)
        .coluna({u"LEI_NUMERO"_s, u"Lei"_s, 8, true, u"\\d{0,9}"_s})
        .coluna({u"DT_LEI"_s, u"Data da Lei"_s, 10, true, u"[\\d/]{0,10}"_s});
    montarMapeamento(std::move(d), {}, false);
}
