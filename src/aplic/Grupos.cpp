#include "aplic/Grupos.h"

#include <QString>

#include <iterator>

using namespace Qt::StringLiterals;

namespace Grupos {
namespace {

// A step that writes the file of its name.
constexpr Passo A(const char *nome)
{
    return {QLatin1StringView(nome), true};
}

// A step that writes no file: it only moves the progress bars.
constexpr Passo V(const char *nome)
{
    return {QLatin1StringView(nome), false};
}

// A label that is the name of the step it controls.
constexpr Rotulo R(QStringView nome)
{
    return {nome, nome};
}

// clang-format off
// The steps of each group in the order the run calls them.
constexpr Passo kCargaInicial[] = {
    A("AGENCIA"), A("ALMOXARIFADO"), A("BANCO_NAO_OFICIAL"), A("BENS_IMOVEIS"), A("BENS_MOVEIS"),
    A("CADASTRO_GERAL"), A("CADASTRO_GERAL_SOCIO"), V("CARGA_HORARIA_FUNCAO_PESSOAL"),
    V("CARGO_FUNC_PESS_UG_REMUNERA_O"), V("CARGO_FUNC_PESS_UG_TABELA"), V("CARGO_FUNC_PESSOAL_VAGA"),
    V("CARGO_FUNCAO_PESSOAL_DIARIA"), V("CARGO_FUNCAO_PESSOAL_UG"), A("COMISSAO_INV_BENS_MOVEIS"),
    A("COMISSAO_REAVALIACAO_BENS"), A("COMODATO_BENS"), A("CONCILIACAO_BANCARIA"), V("CONCURSO"),
    A("CONSELHO_MUNICIPAL"), A("CONSORCIO_MUNICIPIOS_INICIO"), A("CONTA_BANCARIA"), A("CONTRATADO"),
    A("CONTRATADO_CERTIDAO"), A("CONTRATO"), A("CONTRATO_APOSTILAMENTO"), A("CONTRATO_DOTACAO"),
    V("CONTRATO_PESSOAL_TEMPORARIO"), A("CONTROLE_INTERNO_NORMAS"), A("CONTROLE_INTERNO_PLANO"),
    A("CONTROLE_INTERNO_SCI"), A("CONVENIO"), A("DECRETO"), A("DIVIDA_PUBLICA"), A("DIVIDA_PUBLICA_SALDO"),
    A("EXECUCAO_DIV_ATIVA_NAO_TRIBUT"), A("EXECUCAO_DIV_ATIVA_TRIBUTARIA"), A("FORNECEDOR_SANCAO"),
    A("INSCRICAO_DIV_ATIVA_NAO_TRIBUT"), A("INSCRICAO_DIV_ATIVA_TRIBUT"), A("INSCRICAO_RESTO_PAGAR"),
    A("ITEM_COMODATO_BENS_IMOVEIS"), A("ITEM_COMODATO_BENS_MOVEIS"), A("LEI"), A("LEI_ALTERACAO_PCCS"),
    A("LEI_ALTERADA"), A("MEMBRO_CONSELHO_MUNICIPAL"), A("MOVIMENTO_BANCO"), A("MOVIMENTO_CAIXA"),
    A("MOVIMENTO_CONTA_CONTABIL_TCEMT"), A("MOVIMENTO_MATERIAL"), A("ORGAO"), A("PARTICIPANTE_CONVENIO"),
    A("PARTICIPANTE_CONVENIO_CERTIDAO"), A("REMUNERACAO_RESPONSAVEL"), A("UNIDADE_ORCAMENTARIA"),
    A("VEICULO"), A("JUSTIFICATIVA_NAO_ENVIO_DOC"),
};
constexpr Passo kOrcamento[] = {
    A("AGENCIA"), A("BANCO_NAO_OFICIAL"), A("CONTA_BANCARIA"), A("DOTACAO"), A("LDO"),
    A("LDO_AMF_META_FISCAL"), A("LDO_AMF_RENUNCIA_REC_AUMEN_DES"), A("LDO_AMF_COMPENSACAO"),
    A("LDO_ARF_PASSIVO_RISCOS"), A("LEI"), A("LEI_ALTERADA"), A("LOA"), A("LRF_ESTIMATIVA_IMPACTO"),
    A("MOVIMENTO_CONTA_CONTABIL_TCEMT"), A("ORGAO"), A("ORGAO_TIPO"), A("PPA"), A("PREVISAO_RECEITA"),
    A("PRODUTO_UNIDADE_MEDIDA"), A("PROGRAMA"), A("PROJETO_ATIVIDADE"), A("TRANSFERENCIA_FINANCEIRA_PRVST"),
    A("UNIDADE_ORCAMENTARIA"), A("DOCUMENTO_DIVERSO"), A("JUSTIFICATIVA_NAO_ENVIO_DOC"),
};
constexpr Passo kMensal[] = {
    A("ADIANTAMENTO"), A("AGENCIA"), A("ALMOXARIFADO"), V("ALTERACAO_CARGO_FUNCAO_PESSOAL"),
    A("ALTERACAO_LDO"), A("ALTERACAO_LOA"), A("ALTERACAO_PPA"), A("ANULACAO_EMPENHO"),
    A("ANULACAO_ESTORNO_DESC_LIQ_PAGO"), A("ANULACAO_ESTORNO_DESC_LIQUIDAD"), A("ANULACAO_ESTORNO_DIARIA"),
    A("ANULACAO_ESTORNO_REC_ARREC_BCO"), A("ANULACAO_ESTORNO_REC_ARREC_OTR"),
    A("ANULACAO_LIQUIDACAO_EMPENHO"), A("ANULACAO_PAGAMENTO_EMPENHO"), V("ATO_PESSOAL"),
    A("AUTORIZACAO_ABERTURA_CREDITO"), A("BAIXA_BENS_IMOVEIS"), A("BAIXA_BENS_MOVEIS"),
    V("BAIXA_CAUCAO_CONTRATO"), A("BAIXA_DIV_ATIVA_NAO_TRIBUT"), A("BAIXA_DIV_ATIVA_TRIBUT"),
    A("BANCO_NAO_OFICIAL"), V("BENEF_ASSISTENCIA_SOCIAL"), V("BENEF_ASSISTENCIA_SOCIAL_EMP"),
    A("BENS_IMOVEIS"), A("BENS_IMOVEIS_EMPENHO"), A("BENS_MOVEIS"), A("BENS_MOVEIS_EMPENHO"),
    V("BILHETE_PASSAGEM"), A("CADASTRO_GERAL"), V("CADASTRO_GERAL_SAD"), A("CADASTRO_GERAL_SOCIO"),
    V("CARGA_HORARIA_FUNCAO_PESSOAL"), V("CARGO_FUNC_PESS_UG_REMUNERA_O"), V("CARGO_FUNC_PESS_UG_TABELA"),
    V("CARGO_FUNC_PESSOAL_VAGA"), V("CARGO_FUNCAO_PESSOAL_DIARIA"), V("CARGO_FUNCAO_PESSOAL_UG"),
    V("CAUCAO_CONTRATO"), A("COMISSAO_INV_BENS_MOVEIS"), A("COMISSAO_REAVALIACAO_BENS"), A("COMODATO_BENS"),
    A("CONCILIACAO_BANCARIA"), V("CONCURSO"), A("CONSELHO_MUNICIPAL"), A("CONSORCIO_MUNICIPIOS_FIM"),
    A("CONSORCIO_MUNICIPIOS_INICIO"), A("CONTA_BANCARIA"), A("CONTA_BANCARIA_INATIVA"), A("CONTRATADO"),
    A("CONTRATADO_CERTIDAO"), A("CONTRATO"), A("CONTRATO_APOSTILAMENTO"), A("CONTRATO_DOTACAO"),
    V("CONTRATO_PESSOAL_TEMPORARIO"), A("CONTROLE_INTERNO_NORMAS"), A("CONTROLE_INTERNO_PLANO"),
    A("CONTROLE_INTERNO_SCI"), A("CONVENIO"), V("CONVENIO_PLANILHA_ITEM"), A("DECRETO"),
    A("DEPRECIACAO_BENS_IMOVEIS"), A("DEPRECIACAO_BENS_MOVEIS"), A("DESCONTO_LIQUIDADO"),
    A("DESCONTO_LIQUIDADO_PAGO"), A("DEVOLUCAO_ADIANTAMENTO"), A("DIARIA"), A("DIVIDA_PUBLICA"),
    A("DOTACAO"), A("EMPENHO"), V("EMPENHO_OBRA"), A("EMPENHO_OBRA_PROJETO"), A("EMPENHO_SUBFUNCAO"),
    V("ENGENHEIRO"), A("EXECUCAO_DIV_ATIVA_NAO_TRIBUT"), A("EXECUCAO_DIV_ATIVA_TRIBUTARIA"),
    V("FOLHA_PAGAMENTO_INSS"), A("FORNECEDOR_SANCAO"), A("INSCRICAO_DIV_ATIVA_NAO_TRIBUT"),
    A("INSCRICAO_DIV_ATIVA_TRIBUT"), A("INSCRICAO_RESTO_PAGAR"), A("INVENTARIO_BENS_MOVEIS"),
    A("ITEM_COMODATO_BENS_IMOVEIS"), A("ITEM_COMODATO_BENS_MOVEIS"), A("ITEM_DEPRECIACAO_BENS_IMOVEIS"),
    A("ITEM_DEPRECIACAO_BENS_MOVEIS"), A("ITEM_LIQUIDACAO_EMPENHO"), A("ITEM_REAVALIACAO_BENS_IMOVEIS"),
    A("ITEM_REAVALIACAO_BENS_MOVEIS"), A("ITEM_RESTO_PAGAR_NAO_PROCESSAD"),
    A("LANCAMENTO_CONTABIL_DIARIO_TCE"), A("LDO"), A("LEI"), A("LEI_ALTERACAO_PCCS"), A("LEI_ALTERADA"),
    A("LIQUIDACAO_EMPENHO"), A("LIQUIDACAO_EMPENHO_FONTE_REC"), A("LOA"), A("LRF_AUDIENCIA_PUBLICA"),
    A("LRF_CRONOGRAMA_DESEMBOLSO"), A("LRF_ESTIMATIVA_IMPACTO"), A("LRF_META_ARRECADACAO"),
    A("LRF_PUBLICACAO_ANEXOS"), V("MEMBRO_COM_INV_BENS_MOVEIS"), A("MEMBRO_COMISSAO_REAVALIAC_BENS"),
    A("MEMBRO_CONSELHO_MUNICIPAL"), A("MEMBRO_INVENTARIO_BENS_MOVEIS"), A("MOVIMENTO_BANCO"),
    A("MOVIMENTO_CAIXA"), A("MOVIMENTO_CONTA_CONTABIL_TCEMT"), A("MOVIMENTO_DIVIDA_PUBLICA"),
    A("MOVIMENTO_MATERIAL"), A("MOVIMENTO_MATERIAL_REQUISICAO"), A("MOVIMENTO_RESTO_PAGAR"),
    V("NOTA_EXPLICATIVA"), A("NOTA_FISCAL"), V("OBRA"), V("OBRA_ENGENHEIRO_FIM"),
    V("OBRA_ENGENHEIRO_INICIO"), V("OBRA_HISTORICO"), V("OBRA_ITEM"), V("OBRA_MEDICAO"),
    V("OBRA_MEDICAO_ITEM"), V("OBRA_MEDICAO_LIQUIDACAO"), V("OBRA_PLANILHA"), V("OBRA_PLANILHA_ITEM"),
    A("ORGAO"), A("ORGAO_TIPO"), A("PAGAMENTO_EMPENHO"), A("PAGAMENTO_EMPENHO_DOCUMENTO"),
    A("PAGAMENTO_EMPENHO_LIQUIDACAO"), V("PARALISACAO_RESCISAO_CONTRATO"), A("PARTICIPANTE_CONVENIO"),
    A("PARTICIPANTE_CONVENIO_CERTIDAO"), A("PPA"), A("PPA_EXECUCAO"), A("PRESTACAO_CONTAS_ADIANT_DOC"),
    A("PRESTACAO_CONTAS_ADIANTAMENTO"), A("PRESTACAO_CONTAS_CONVENIO"), V("PRESTACAO_CONTAS_DIARIA"),
    A("PREVIDENCIA_BENEFICIO"), A("PREVIDENCIA_CONTRIBUICAO"), A("PREVIDENCIA_FOLHA_SEGURADO"),
    A("PREVIDENCIA_ORIGEM_RECURSO"), V("PREVIDENCIA_SEGURADO_CONTRIB"), A("PREVISAO_RECEITA"),
    A("PRODUTO_UNIDADE_MEDIDA"), A("PROGRAMA"), A("PROJETO_ATIVIDADE"), V("PUBLICACAO_ATO_PESSOAL"),
    A("PUBLICACAO_CONTRATO"), V("PUBLICACAO_CONTRATO_PESSOAL"), A("PUBLICACAO_CONVENIO"),
    A("REAVALIACAO_BENS"), A("RECEITA_ARRECADADA_BCO"), A("RECEITA_ARRECADADA_OUTROS"),
    A("RECEITA_RESSARCIMENTO"), V("RECIBO_PAGTO"), A("RECIBO_PAGTO_EVENTUAL"), A("REMUNERACAO_RESPONSAVEL"),
    V("RENUNCIA_RECEITA"), V("RESCISAO_CONTRATO_PTEMPORARIO"), V("RESCISAO_CONVENIO"), A("RESPONSAVEL"),
    A("RESPONSAVEL_DECLARACAO_BEM"), A("RESPONSAVEL_PERIODO_ATIVIDADE"), A("RESPONSAVEL_SALDO_DIVIDA"),
    V("RETORNO_PESSOAL_CEDIDO"), V("RETORNO_PESSOAL_RECEBIDO"), A("REUNIAO_CONSELHO_MUNICIPAL"),
    A("SEGURO_OBRIGATORIO_VEICULO"), A("SOLICITACAO"), V("TITULO"), V("TOMADA_CONTAS_ESPECIAL_FIM"),
    V("TOMADA_CONTAS_ESPECIAL_INICIO"), A("TRANSFERENCIA_BANCARIA"), A("TRANSFERENCIA_FINANCEIRA_RLZD"),
    A("UG_DESPESA"), A("UG_RECEITA"), A("USO_MENSAL_VEICULO"), A("UNIDADE_ORCAMENTARIA"), A("VEICULO"),
    A("DOCUMENTO_DIVERSO"), A("JUSTIFICATIVA_NAO_ENVIO_DOC"),
};
constexpr Passo kTempestivos[] = {
    V("APROVADO_CONCURSO"), V("APROVADO_CONCURSO_SEM_POSSE"), A("CADASTRO_GERAL"),
    A("CADASTRO_GERAL_SOCIO"), V("CANCELAMENTO_ITEM_PROC_LICIT"), V("CANCELAMENTO_PROC_LICIT_LOTE"),
    V("CARGO_FUNC_PESS_UG_REMUNERA_O"), V("CARGO_FUNC_PESS_UG_TABELA"), V("CARGO_FUNC_PESSOAL_VAGA"),
    V("CARGO_FUNCAO_PESSOAL_DIARIA"), V("CARGO_FUNCAO_PESSOAL_UG"), V("CARGO_FUNCAO_PESSOAL_UG_PERFIL"),
    V("COMISSAO_CONCURSO"), A("COMISSAO_PROC_LICIT"), V("CONCURSO"), V("CONCURSO_ABERTURA_RETIFIC"),
    V("CONCURSO_ABERTURA_RETIFIC_FASE"), V("CONCURSO_DOCUMENTO"), V("CONCURSO_SITUACAO"),
    V("CONCURSO_VAGA"), A("CONVIDADO_PROC_LICIT"), A("FORNECEDOR_SANCAO"), A("ITEM_PROC_LICIT"),
    A("MEMBRO_COMISSAO_PROC_LICIT"), A("PARTICIPACAO_PROC_LICIT_ITEM"), A("PARTICIPACAO_PROC_LICIT_LOTE"),
    A("PARTICIPANTE_PROC_LICIT"), A("PARTICIPANTE_PROC_LICIT_CERTID"), V("PESSOAL"),
    V("PESSOAL_APROVADO_CONCURSO"), V("PESSOAL_CONTRATO_PTEMPORARIO"), V("PESSOAL_DEPENDENTE"),
    V("PESSOAL_DESCONTO_FOLHA_PAGTO"), V("PESSOAL_DOCUMENTO"), V("PESSOAL_EM_DISPOSICAO"),
    V("PESSOAL_FOLHA_PAGAMENTO"), V("PESSOAL_PREVIDENCIA"), V("PROC_BENEF_DESCONTO_TEMPO"),
    V("PROC_BENEF_MEDIA_CONTRIBUTIVA"), V("PROC_BENEF_PERIODO"), V("PROC_BENEF_PESSOA_REPRESENTADO"),
    V("PROC_BENEF_PREVID_DOCUMENTO"), V("PROC_BENEF_REMUNERAC_PROVENTO"), V("PROC_BENEF_VIDA_FUNCIONAL"),
    V("PROC_BENEFICIO_CERTIDAO"), V("PROC_BENEFICIO_PESSOA"), V("PROC_BENEFICIO_PREVIDENCIARIO"),
    A("PROC_LICIT_ABERTURA_RETIFIC"), A("PROC_LICIT_LOTE"), A("PROCESSO_LICITATORIO"),
    A("PROCESSO_LICITATORIO_DOCUMENTO"), A("PROCESSO_LICITATORIO_DOTACAO"),
    A("PROCESSO_LICITATORIO_SITUACAO"), V("PUBLICACAO_PROC_LICIT"), A("SUBCONTRATACAO_PROC_LICIT"),
    A("DOCUMENTO_DIVERSO"), A("JUSTIFICATIVA_NAO_ENVIO_DOC"),
};

// Steps that write no file, with their label in the selection list and their groups.
constexpr PassoSemArquivo kSemArquivo[] = {
    {"ALTERACAO_CARGO_FUNCAO_PESSOAL"_L1, u"ALTERACAO_CARGO_FUNCAO_PESSOAL (Folha Pagto.)", porLetras("M")},
    {"APROVADO_CONCURSO"_L1, u"APROVADO_CONCURSO (Folha Pagto.)", porLetras("T")},
    {"APROVADO_CONCURSO_SEM_POSSE"_L1, u"APROVADO_CONCURSO_SEM_POSSE (Folha Pagto.)", porLetras("T")},
    {"ATO_PESSOAL"_L1, u"ATO_PESSOAL (Folha Pagto.)", porLetras("M")},
    {"BAIXA_CAUCAO_CONTRATO"_L1, u"BAIXA_CAUCAO_CONTRATO", porLetras("M")},
    {"BENEF_ASSISTENCIA_SOCIAL"_L1, u"BENEF_ASSISTENCIA_SOCIAL (Folha Pagto.)", porLetras("M")},
    {"BENEF_ASSISTENCIA_SOCIAL_EMP"_L1, u"BENEF_ASSISTENCIA_SOCIAL_EMP (Folha Pagto.)", porLetras("M")},
    {"BILHETE_PASSAGEM"_L1, u"BILHETE_PASSAGEM", porLetras("M")},
    {"CADASTRO_GERAL_SAD"_L1, u"CADASTRO_GERAL_SAD (Folha Pagto.)", porLetras("M")},
    {"CANCELAMENTO_ITEM_PROC_LICIT"_L1, u"CANCELAMENTO_ITEM_PROC_LICIT", porLetras("T")},
    {"CANCELAMENTO_PROC_LICIT_LOTE"_L1, u"CANCELAMENTO_PROC_LICIT_LOTE", porLetras("T")},
    {"CARGA_HORARIA_FUNCAO_PESSOAL"_L1, u"CARGA_HORARIA_FUNCAO_PESSOAL (Folha Pagto.)", porLetras("I, M")},
    {"CARGO_FUNCAO_PESSOAL_DIARIA"_L1, u"CARGO_FUNCAO_PESSOAL_DIARIA (Folha Pagto.)", porLetras("I, M, T")},
    {"CARGO_FUNCAO_PESSOAL_UG"_L1, u"CARGO_FUNCAO_PESSOAL_UG (Folha Pagto.)", porLetras("I, M, T")},
    {"CARGO_FUNCAO_PESSOAL_UG_PERFIL"_L1, u"CARGO_FUNCAO_PESSOAL_UG_PERFIL (Folha Pagto.)", porLetras("T")},
    {"CARGO_FUNC_PESSOAL_VAGA"_L1, u"CARGO_FUNC_PESSOAL_VAGA (Folha Pagto.)", porLetras("I, M, T")},
    {"CARGO_FUNC_PESS_UG_REMUNERA_O"_L1, u"CARGO_FUNC_PESS_UG_REMUNERAÇÃO (Folha Pagto.)", porLetras("I, M, T")},
    {"CARGO_FUNC_PESS_UG_TABELA"_L1, u"CARGO_FUNC_PESS_UG_TABELA (Folha Pagto.)", porLetras("I, M, T")},
    {"CAUCAO_CONTRATO"_L1, u"", porLetras("M")},
    {"COMISSAO_CONCURSO"_L1, u"", porLetras("T")},
    {"CONCURSO"_L1, u"CONCURSO (Folha Pagto.)", porLetras("I, M, T")},
    {"CONCURSO_ABERTURA_RETIFIC"_L1, u"CONCURSO_ABERTURA_RETIFIC (Folha Pagto.)", porLetras("T")},
    {"CONCURSO_ABERTURA_RETIFIC_FASE"_L1, u"CONCURSO_ABERTURA_RETIFIC_FASE (Folha Pagto.)", porLetras("T")},
    {"CONCURSO_DOCUMENTO"_L1, u"CONCURSO_DOCUMENTO (Folha Pagto.)", porLetras("T")},
    {"CONCURSO_SITUACAO"_L1, u"CONCURSO_SITUACAO (Folha Pagto.)", porLetras("T")},
    {"CONCURSO_VAGA"_L1, u"CONCURSO_VAGA (Folha Pagto.)", porLetras("T")},
    {"CONTRATO_PESSOAL_TEMPORARIO"_L1, u"CONTRATO_PESSOAL_TEMPORARIO (Folha Pagto.)", porLetras("I, M")},
    {"CONVENIO_PLANILHA_ITEM"_L1, u"CONVENIO_PLANILHA_ITEM (Vetado)", porLetras("M")},
    {"EMPENHO_OBRA"_L1, u"EMPENHO_OBRA (Vetado)", porLetras("M")},
    {"ENGENHEIRO"_L1, u"ENGENHEIRO (Vetado)", porLetras("M")},
    {"FOLHA_PAGAMENTO_INSS"_L1, u"FOLHA_PAGAMENTO_INSS (Folha Pagto.)", porLetras("M")},
    {"MEMBRO_COM_INV_BENS_MOVEIS"_L1, u"MEMBRO_COM_INV_BENS_MOVEIS", porLetras("M")},
    {"NOTA_EXPLICATIVA"_L1, u"", porLetras("M")},
    {"OBRA"_L1, u"OBRA (Vetado)", porLetras("M")},
    {"OBRA_ENGENHEIRO_FIM"_L1, u"OBRA_ENGENHEIRO_FIM (Vetado)", porLetras("M")},
    {"OBRA_ENGENHEIRO_INICIO"_L1, u"OBRA_ENGENHEIRO_INICIO (Vetado)", porLetras("M")},
    {"OBRA_HISTORICO"_L1, u"OBRA_HISTORICO (Vetado)", porLetras("M")},
    {"OBRA_ITEM"_L1, u"OBRA_ITEM (Vetado)", porLetras("M")},
    {"OBRA_MEDICAO"_L1, u"OBRA_MEDICAO (Vetado)", porLetras("M")},
    {"OBRA_MEDICAO_ITEM"_L1, u"OBRA_MEDICAO_ITEM (Vetado)", porLetras("M")},
    {"OBRA_MEDICAO_LIQUIDACAO"_L1, u"OBRA_MEDICAO_LIQUIDACAO (Vetado)", porLetras("M")},
    {"OBRA_PLANILHA"_L1, u"OBRA_PLANILHA (Vetado)", porLetras("M")},
    {"OBRA_PLANILHA_ITEM"_L1, u"OBRA_PLANILHA_ITEM (Vetado)", porLetras("M")},
    {"PARALISACAO_RESCISAO_CONTRATO"_L1, u"PARALISACAO_RESCISAO_CONTRATO", porLetras("M")},
    {"PESSOAL"_L1, u"PESSOAL (Folha Pagto.)", porLetras("T")},
    {"PESSOAL_APROVADO_CONCURSO"_L1, u"PESSOAL_APROVADO_CONCURSO (Folha Pagto.)", porLetras("T")},
    {"PESSOAL_CONTRATO_PTEMPORARIO"_L1, u"PESSOAL_CONTRATO_PTEMPORARIO (Folha Pagto.)", porLetras("T")},
    {"PESSOAL_DEPENDENTE"_L1, u"PESSOAL_DEPENDENTE (Folha Pagto.)", porLetras("T")},
    {"PESSOAL_DESCONTO_FOLHA_PAGTO"_L1, u"PESSOAL_DESCONTO_FOLHA_PAGTO (Folha Pagto.)", porLetras("T")},
    {"PESSOAL_DOCUMENTO"_L1, u"PESSOAL_DOCUMENTO (Folha Pagto.)", porLetras("T")},
    {"PESSOAL_EM_DISPOSICAO"_L1, u"PESSOAL_EM_DISPOSICAO (Folha Pagto.)", porLetras("T")},
    {"PESSOAL_FOLHA_PAGAMENTO"_L1, u"PESSOAL_FOLHA_PAGAMENTO (Folha Pagto.)", porLetras("T")},
    {"PESSOAL_PREVIDENCIA"_L1, u"PESSOAL_PREVIDENCIA (Folha Pagto.)", porLetras("T")},
    {"PRESTACAO_CONTAS_DIARIA"_L1, u"PRESTACAO_CONTAS_DIARIA", porLetras("M")},
    {"PREVIDENCIA_SEGURADO_CONTRIB"_L1, u"PREVIDENCIA_SEGURADO_CONTRIB", porLetras("M")},
    {"PROC_BENEFICIO_CERTIDAO"_L1, u"PROC_BENEFICIO_CERTIDAO (Folha Pagto.)", porLetras("T")},
    {"PROC_BENEFICIO_PESSOA"_L1, u"PROC_BENEFICIO_PESSOA (Folha Pagto.)", porLetras("T")},
    {"PROC_BENEFICIO_PREVIDENCIARIO"_L1, u"PROC_BENEFICIO_PREVIDENCIARIO (Folha Pagto.)", porLetras("T")},
    {"PROC_BENEF_DESCONTO_TEMPO"_L1, u"PROC_BENEF_DESCONTO_TEMPO (Folha Pagto.)", porLetras("T")},
    {"PROC_BENEF_MEDIA_CONTRIBUTIVA"_L1, u"PROC_BENEF_MEDIA_CONTRIBUTIVA (Folha Pagto.)", porLetras("T")},
    {"PROC_BENEF_PERIODO"_L1, u"PROC_BENEF_PERIODO (Folha Pagto.)", porLetras("T")},
    {"PROC_BENEF_PESSOA_REPRESENTADO"_L1, u"PROC_BENEF_PESSOA_REPRESENTADO (Folha Pagto.)", porLetras("T")},
    {"PROC_BENEF_PREVID_DOCUMENTO"_L1, u"PROC_BENEF_PREVID_DOCUMENTO (Folha Pagto.)", porLetras("T")},
    {"PROC_BENEF_REMUNERAC_PROVENTO"_L1, u"PROC_BENEF_REMUNERAC_PROVENTO (Folha Pagto.)", porLetras("T")},
    {"PROC_BENEF_VIDA_FUNCIONAL"_L1, u"PROC_BENEF_VIDA_FUNCIONAL (Folha Pagto.)", porLetras("T")},
    {"PUBLICACAO_ATO_PESSOAL"_L1, u"PUBLICACAO_ATO_PESSOAL (Folha Pagto.)", porLetras("M")},
    {"PUBLICACAO_CONTRATO_PESSOAL"_L1, u"PUBLICACAO_CONTRATO_PESSOAL (Folha Pagto.)", porLetras("M")},
    {"PUBLICACAO_PROC_LICIT"_L1, u"PUBLICACAO_PROC_LICIT (Vetado)", porLetras("T")},
    {"RECIBO_PAGTO"_L1, u"RECIBO_PAGTO", porLetras("M")},
    {"RENUNCIA_RECEITA"_L1, u"RENUNCIA_RECEITA", porLetras("M")},
    {"RESCISAO_CONTRATO_PTEMPORARIO"_L1, u"RESCISAO_CONTRATO_PTEMPORARIO", porLetras("M")},
    {"RESCISAO_CONVENIO"_L1, u"RESCISAO_CONVENIO", porLetras("M")},
    {"RETORNO_PESSOAL_CEDIDO"_L1, u"RETORNO_PESSOAL_CEDIDO (Folha Pagto.)", porLetras("M")},
    {"RETORNO_PESSOAL_RECEBIDO"_L1, u"RETORNO_PESSOAL_RECEBIDO (Folha Pagto.)", porLetras("M")},
    {"TITULO"_L1, u"TITULO", porLetras("M")},
    {"TOMADA_CONTAS_ESPECIAL_FIM"_L1, u"TOMADA_CONTAS_ESPECIAL_FIM", porLetras("M")},
    {"TOMADA_CONTAS_ESPECIAL_INICIO"_L1, u"TOMADA_CONTAS_ESPECIAL_INICIO", porLetras("M")},
};

// The selection list, in list order.
constexpr Rotulo kRotulos[] = {
    R(u"ADIANTAMENTO"),
    R(u"AGENCIA"),
    R(u"ALMOXARIFADO"),
    {u"ALTERACAO_CARGO_FUNCAO_PESSOAL (Folha Pagto.)", u"ALTERACAO_CARGO_FUNCAO_PESSOAL"},
    R(u"ALTERACAO_LDO"),
    R(u"ALTERACAO_LOA"),
    R(u"ALTERACAO_PPA"),
    R(u"ANULACAO_EMPENHO"),
    R(u"ANULACAO_ESTORNO_DESC_LIQUIDAD"),
    R(u"ANULACAO_ESTORNO_DESC_LIQ_PAGO"),
    R(u"ANULACAO_ESTORNO_DIARIA"),
    R(u"ANULACAO_ESTORNO_REC_ARREC_BCO"),
    R(u"ANULACAO_ESTORNO_REC_ARREC_OTR"),
    R(u"ANULACAO_LIQUIDACAO_EMPENHO"),
    R(u"ANULACAO_PAGAMENTO_EMPENHO"),
    {u"APROVADO_CONCURSO (Folha Pagto.)", u"APROVADO_CONCURSO"},
    {u"APROVADO_CONCURSO_SEM_POSSE (Folha Pagto.)", u"APROVADO_CONCURSO_SEM_POSSE"},
    {u"ATO_PESSOAL (Folha Pagto.)", u"ATO_PESSOAL"},
    R(u"AUTORIZACAO_ABERTURA_CREDITO"),
    R(u"BAIXA_BENS_IMOVEIS"),
    R(u"BAIXA_BENS_MOVEIS"),
    R(u"BAIXA_CAUCAO_CONTRATO"),
    R(u"BAIXA_DIV_ATIVA_NAO_TRIBUT"),
    R(u"BAIXA_DIV_ATIVA_TRIBUT"),
    R(u"BANCO_NAO_OFICIAL"),
    {u"BENEF_ASSISTENCIA_SOCIAL (Folha Pagto.)", u"BENEF_ASSISTENCIA_SOCIAL"},
    {u"BENEF_ASSISTENCIA_SOCIAL_EMP (Folha Pagto.)", u"BENEF_ASSISTENCIA_SOCIAL_EMP"},
    R(u"BENS_IMOVEIS"),
    R(u"BENS_IMOVEIS_EMPENHO"),
    R(u"BENS_MOVEIS"),
    R(u"BENS_MOVEIS_EMPENHO"),
    R(u"BILHETE_PASSAGEM"),
    R(u"CADASTRO_GERAL"),
    {u"CADASTRO_GERAL_SAD (Folha Pagto.)", u"CADASTRO_GERAL_SAD"},
    R(u"CADASTRO_GERAL_SOCIO"),
    R(u"CANCELAMENTO_ITEM_PROC_LICIT"),
    R(u"CANCELAMENTO_PROC_LICIT_LOTE"),
    {u"CARGA_HORARIA_FUNCAO_PESSOAL (Folha Pagto.)", u"CARGA_HORARIA_FUNCAO_PESSOAL"},
    {u"CARGO_FUNCAO_PESSOAL_DIARIA (Folha Pagto.)", u"CARGO_FUNCAO_PESSOAL_DIARIA"},
    {u"CARGO_FUNCAO_PESSOAL_UG (Folha Pagto.)", u"CARGO_FUNCAO_PESSOAL_UG"},
    {u"CARGO_FUNCAO_PESSOAL_UG_PERFIL (Folha Pagto.)", u"CARGO_FUNCAO_PESSOAL_UG_PERFIL"},
    {u"CARGO_FUNC_PESSOAL_VAGA (Folha Pagto.)", u"CARGO_FUNC_PESSOAL_VAGA"},
    {u"CARGO_FUNC_PESS_UG_TABELA (Folha Pagto.)", u"CARGO_FUNC_PESS_UG_TABELA"},
    {u"CARGO_FUNC_PESS_UG_REMUNERAÇÃO (Folha Pagto.)", u"CARGO_FUNC_PESS_UG_REMUNERA_O"},
    R(u"COMISSAO_INV_BENS_MOVEIS"),
    R(u"COMISSAO_PROC_LICIT"),
    R(u"COMISSAO_REAVALIACAO_BENS"),
    R(u"COMODATO_BENS"),
    R(u"CONCILIACAO_BANCARIA"),
    R(u"CONSELHO_MUNICIPAL"),
    R(u"CONSORCIO_MUNICIPIOS_FIM"),
    R(u"CONSORCIO_MUNICIPIOS_INICIO"),
    R(u"CONTA_BANCARIA"),
    R(u"CONTA_BANCARIA_INATIVA"),
    R(u"CONTRATADO"),
    R(u"CONTRATADO_CERTIDAO"),
    R(u"CONTRATO"),
    R(u"CONTRATO_APOSTILAMENTO"),
    R(u"CONTRATO_DOTACAO"),
    {u"CONTRATO_PESSOAL_TEMPORARIO (Folha Pagto.)", u"CONTRATO_PESSOAL_TEMPORARIO"},
    {u"CONCURSO (Folha Pagto.)", u"CONCURSO"},
    {u"CONCURSO_ABERTURA_RETIFIC (Folha Pagto.)", u"CONCURSO_ABERTURA_RETIFIC"},
    {u"CONCURSO_ABERTURA_RETIFIC_FASE (Folha Pagto.)", u"CONCURSO_ABERTURA_RETIFIC_FASE"},
    {u"CONCURSO_DOCUMENTO (Folha Pagto.)", u"CONCURSO_DOCUMENTO"},
    {u"CONCURSO_SITUACAO (Folha Pagto.)", u"CONCURSO_SITUACAO"},
    {u"CONCURSO_VAGA (Folha Pagto.)", u"CONCURSO_VAGA"},
    R(u"CONTROLE_INTERNO_NORMAS"),
    R(u"CONTROLE_INTERNO_PLANO"),
    R(u"CONTROLE_INTERNO_SCI"),
    R(u"CONVENIO"),
    {u"CONVENIO_PLANILHA_ITEM (Vetado)", u"CONVENIO_PLANILHA_ITEM"},
    R(u"CONVIDADO_PROC_LICIT"),
    R(u"DECRETO"),
    R(u"DEPRECIACAO_BENS_IMOVEIS"),
    R(u"DEPRECIACAO_BENS_MOVEIS"),
    R(u"DESCONTO_LIQUIDADO"),
    R(u"DESCONTO_LIQUIDADO_PAGO"),
    R(u"DEVOLUCAO_ADIANTAMENTO"),
    R(u"DIARIA"),
    R(u"DIVIDA_PUBLICA"),
    R(u"DIVIDA_PUBLICA_SALDO"),
    R(u"DOCUMENTO_DIVERSO"),
    R(u"DOTACAO"),
    R(u"EMPENHO"),
    {u"EMPENHO_OBRA (Vetado)", u"EMPENHO_OBRA"},
    R(u"EMPENHO_OBRA_PROJETO"),
    R(u"EMPENHO_SUBFUNCAO"),
    {u"ENGENHEIRO (Vetado)", u"ENGENHEIRO"},
    R(u"EXECUCAO_DIV_ATIVA_NAO_TRIBUT"),
    R(u"EXECUCAO_DIV_ATIVA_TRIBUTARIA"),
    {u"FOLHA_PAGAMENTO_INSS (Folha Pagto.)", u"FOLHA_PAGAMENTO_INSS"},
    R(u"FORNECEDOR_SANCAO"),
    R(u"INSCRICAO_DIV_ATIVA_NAO_TRIBUT"),
    R(u"INSCRICAO_DIV_ATIVA_TRIBUT"),
    R(u"INSCRICAO_RESTO_PAGAR"),
    R(u"INVENTARIO_BENS_MOVEIS"),
    R(u"ITEM_COMODATO_BENS_IMOVEIS"),
    R(u"ITEM_COMODATO_BENS_MOVEIS"),
    R(u"ITEM_DEPRECIACAO_BENS_IMOVEIS"),
    R(u"ITEM_DEPRECIACAO_BENS_MOVEIS"),
    R(u"ITEM_LIQUIDACAO_EMPENHO"),
    R(u"ITEM_PROC_LICIT"),
    R(u"ITEM_REAVALIACAO_BENS_IMOVEIS"),
    R(u"ITEM_REAVALIACAO_BENS_MOVEIS"),
    R(u"ITEM_RESTO_PAGAR_NAO_PROCESSAD"),
    R(u"JUSTIFICATIVA_NAO_ENVIO_DOC"),
    R(u"LANCAMENTO_CONTABIL_DIARIO_TCE"),
    R(u"LDO"),
    R(u"LDO_AMF_COMPENSACAO"),
    R(u"LDO_AMF_META_FISCAL"),
    R(u"LDO_AMF_RENUNCIA_REC_AUMEN_DES"),
    R(u"LDO_ARF_PASSIVO_RISCOS"),
    R(u"LEI"),
    R(u"LEI_ALTERADA"),
    R(u"LEI_ALTERACAO_PCCS"),
    R(u"LIQUIDACAO_EMPENHO"),
    R(u"LIQUIDACAO_EMPENHO_FONTE_REC"),
    R(u"LOA"),
    R(u"LRF_AUDIENCIA_PUBLICA"),
    R(u"LRF_CRONOGRAMA_DESEMBOLSO"),
    R(u"LRF_ESTIMATIVA_IMPACTO"),
    R(u"LRF_META_ARRECADACAO"),
    R(u"LRF_PUBLICACAO_ANEXOS"),
    R(u"MEMBRO_COM_INV_BENS_MOVEIS"),
    R(u"MEMBRO_COMISSAO_PROC_LICIT"),
    R(u"MEMBRO_COMISSAO_REAVALIAC_BENS"),
    R(u"MEMBRO_CONSELHO_MUNICIPAL"),
    R(u"MEMBRO_INVENTARIO_BENS_MOVEIS"),
    R(u"MOVIMENTO_BANCO"),
    R(u"MOVIMENTO_CAIXA"),
    R(u"MOVIMENTO_CONTA_CONTABIL_TCEMT"),
    R(u"MOVIMENTO_DIVIDA_PUBLICA"),
    R(u"MOVIMENTO_MATERIAL"),
    R(u"MOVIMENTO_MATERIAL_REQUISICAO"),
    R(u"MOVIMENTO_RESTO_PAGAR"),
    R(u"NOTA_FISCAL"),
    {u"OBRA (Vetado)", u"OBRA"},
    {u"OBRA_ENGENHEIRO_FIM (Vetado)", u"OBRA_ENGENHEIRO_FIM"},
    {u"OBRA_ENGENHEIRO_INICIO (Vetado)", u"OBRA_ENGENHEIRO_INICIO"},
    {u"OBRA_HISTORICO (Vetado)", u"OBRA_HISTORICO"},
    {u"OBRA_ITEM (Vetado)", u"OBRA_ITEM"},
    {u"OBRA_MEDICAO_LIQUIDACAO (Vetado)", u"OBRA_MEDICAO_LIQUIDACAO"},
    {u"OBRA_MEDICAO (Vetado)", u"OBRA_MEDICAO"},
    {u"OBRA_MEDICAO_ITEM (Vetado)", u"OBRA_MEDICAO_ITEM"},
    {u"OBRA_PLANILHA (Vetado)", u"OBRA_PLANILHA"},
    {u"OBRA_PLANILHA_ITEM (Vetado)", u"OBRA_PLANILHA_ITEM"},
    R(u"ORGAO"),
    R(u"ORGAO_TIPO"),
    R(u"PAGAMENTO_EMPENHO"),
    R(u"PAGAMENTO_EMPENHO_DOCUMENTO"),
    R(u"PAGAMENTO_EMPENHO_LIQUIDACAO"),
    R(u"PARALISACAO_RESCISAO_CONTRATO"),
    R(u"PARTICIPACAO_PROC_LICIT_ITEM"),
    R(u"PARTICIPACAO_PROC_LICIT_LOTE"),
    R(u"PARTICIPANTE_CONVENIO"),
    R(u"PARTICIPANTE_CONVENIO_CERTIDAO"),
    R(u"PARTICIPANTE_PROC_LICIT"),
    R(u"PARTICIPANTE_PROC_LICIT_CERTID"),
    {u"PESSOAL (Folha Pagto.)", u"PESSOAL"},
    {u"PESSOAL_APROVADO_CONCURSO (Folha Pagto.)", u"PESSOAL_APROVADO_CONCURSO"},
    {u"PESSOAL_CONTRATO_PTEMPORARIO (Folha Pagto.)", u"PESSOAL_CONTRATO_PTEMPORARIO"},
    {u"PESSOAL_DEPENDENTE (Folha Pagto.)", u"PESSOAL_DEPENDENTE"},
    {u"PESSOAL_DESCONTO_FOLHA_PAGTO (Folha Pagto.)", u"PESSOAL_DESCONTO_FOLHA_PAGTO"},
    {u"PESSOAL_DOCUMENTO (Folha Pagto.)", u"PESSOAL_DOCUMENTO"},
    {u"PESSOAL_EM_DISPOSICAO (Folha Pagto.)", u"PESSOAL_EM_DISPOSICAO"},
    {u"PESSOAL_FOLHA_PAGAMENTO (Folha Pagto.)", u"PESSOAL_FOLHA_PAGAMENTO"},
    {u"PESSOAL_PREVIDENCIA (Folha Pagto.)", u"PESSOAL_PREVIDENCIA"},
    R(u"PPA"),
    R(u"PPA_EXECUCAO"),
    R(u"PRESTACAO_CONTAS_ADIANTAMENTO"),
    R(u"PRESTACAO_CONTAS_ADIANT_DOC"),
    R(u"PRESTACAO_CONTAS_CONVENIO"),
    R(u"PRESTACAO_CONTAS_DIARIA"),
    R(u"PREVIDENCIA_BENEFICIO"),
    R(u"PREVIDENCIA_CONTRIBUICAO"),
    R(u"PREVIDENCIA_FOLHA_SEGURADO"),
    R(u"PREVIDENCIA_ORIGEM_RECURSO"),
    R(u"PREVIDENCIA_SEGURADO_CONTRIB"),
    R(u"PREVISAO_RECEITA"),
    R(u"PROCESSO_LICITATORIO"),
    {u"PROC_BENEFICIO_PREVIDENCIARIO (Folha Pagto.)", u"PROC_BENEFICIO_PREVIDENCIARIO"},
    {u"PROC_BENEF_MEDIA_CONTRIBUTIVA (Folha Pagto.)", u"PROC_BENEF_MEDIA_CONTRIBUTIVA"},
    {u"PROC_BENEF_VIDA_FUNCIONAL (Folha Pagto.)", u"PROC_BENEF_VIDA_FUNCIONAL"},
    {u"PROC_BENEF_REMUNERAC_PROVENTO (Folha Pagto.)", u"PROC_BENEF_REMUNERAC_PROVENTO"},
    {u"PROC_BENEFICIO_CERTIDAO (Folha Pagto.)", u"PROC_BENEFICIO_CERTIDAO"},
    {u"PROC_BENEF_PERIODO (Folha Pagto.)", u"PROC_BENEF_PERIODO"},
    {u"PROC_BENEFICIO_PESSOA (Folha Pagto.)", u"PROC_BENEFICIO_PESSOA"},
    {u"PROC_BENEF_PESSOA_REPRESENTADO (Folha Pagto.)", u"PROC_BENEF_PESSOA_REPRESENTADO"},
    {u"PROC_BENEF_PREVID_DOCUMENTO (Folha Pagto.)", u"PROC_BENEF_PREVID_DOCUMENTO"},
    {u"PROC_BENEF_DESCONTO_TEMPO (Folha Pagto.)", u"PROC_BENEF_DESCONTO_TEMPO"},
    R(u"PROC_LICIT_ABERTURA_RETIFIC"),
    R(u"PROCESSO_LICITATORIO_DOCUMENTO"),
    R(u"PROCESSO_LICITATORIO_SITUACAO"),
    R(u"PROCESSO_LICITATORIO_DOTACAO"),
    R(u"PROC_LICIT_LOTE"),
    R(u"PRODUTO_UNIDADE_MEDIDA"),
    R(u"PROGRAMA"),
    R(u"PROJETO_ATIVIDADE"),
    {u"PUBLICACAO_ATO_PESSOAL (Folha Pagto.)", u"PUBLICACAO_ATO_PESSOAL"},
    R(u"PUBLICACAO_CONTRATO"),
    {u"PUBLICACAO_CONTRATO_PESSOAL (Folha Pagto.)", u"PUBLICACAO_CONTRATO_PESSOAL"},
    R(u"PUBLICACAO_CONVENIO"),
    {u"PUBLICACAO_PROC_LICIT (Vetado)", u"PUBLICACAO_PROC_LICIT"},
    R(u"REAVALIACAO_BENS"),
    R(u"RECEITA_ARRECADADA_BCO"),
    R(u"RECEITA_ARRECADADA_OUTROS"),
    R(u"RECEITA_RESSARCIMENTO"),
    R(u"RECIBO_PAGTO"),
    R(u"RECIBO_PAGTO_EVENTUAL"),
    R(u"REMUNERACAO_RESPONSAVEL"),
    R(u"RENUNCIA_RECEITA"),
    R(u"RESCISAO_CONTRATO_PTEMPORARIO"),
    R(u"RESCISAO_CONVENIO"),
    R(u"RESPONSAVEL"),
    R(u"RESPONSAVEL_DECLARACAO_BEM"),
    R(u"RESPONSAVEL_PERIODO_ATIVIDADE"),
    R(u"RESPONSAVEL_SALDO_DIVIDA"),
    {u"RETORNO_PESSOAL_CEDIDO (Folha Pagto.)", u"RETORNO_PESSOAL_CEDIDO"},
    {u"RETORNO_PESSOAL_RECEBIDO (Folha Pagto.)", u"RETORNO_PESSOAL_RECEBIDO"},
    R(u"REUNIAO_CONSELHO_MUNICIPAL"),
    R(u"SEGURO_OBRIGATORIO_VEICULO"),
    R(u"SOLICITACAO"),
    R(u"SUBCONTRATACAO_PROC_LICIT"),
    R(u"TITULO"),
    R(u"TOMADA_CONTAS_ESPECIAL_INICIO"),
    R(u"TOMADA_CONTAS_ESPECIAL_FIM"),
    R(u"TRANSFERENCIA_BANCARIA"),
    R(u"TRANSFERENCIA_FINANCEIRA_PRVST"),
    R(u"TRANSFERENCIA_FINANCEIRA_RLZD"),
    R(u"UG_DESPESA"),
    R(u"UG_RECEITA"),
    R(u"UNIDADE_ORCAMENTARIA"),
    R(u"USO_MENSAL_VEICULO"),
    R(u"VEICULO"),
};
// clang-format on

// The groups in run order. "Mensal" takes its month from the window and its day from the
// month's last day; "Tempestivos" takes its month from the reference date.
constexpr Info kInfos[] = {
    {Grupo::CargaInicial, 0, u"Carga Inicial", "carga-inicial"_L1, "CARGA INICIAL"_L1, "CARGA_INICIAL\\"_L1,
     "99"_L1, "99"_L1, 56, kCargaInicial},
    {Grupo::Orcamento, 1, u"Orçamento", "orcamento"_L1, "ORCAMENTO"_L1, "ORCAMENTO\\"_L1, "00"_L1, "00"_L1,
     24, kOrcamento},
    {Grupo::Mensal, 2, u"Mensal", "mensal"_L1, "MENSAL"_L1, "MENSAL\\"_L1, {}, {}, 180, kMensal},
    {Grupo::Tempestivos,
     3,
     u"Tempestivos",
     "tempestivos"_L1,
     "TEMPESTIVO"_L1,
     "TEMPESTIVO\\"_L1,
     {},
     {},
     45,
     kTempestivos},
};

// Compile-time checks of the tables.

constexpr bool mesmoNome(QLatin1StringView a, QLatin1StringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.data()[i] != b.data()[i])
            return false;
    }
    return true;
}

constexpr bool mesmoNome(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.utf16()[i] != b.utf16()[i])
            return false;
    }
    return true;
}

constexpr bool emOrdem(std::span<const PassoSemArquivo> passos)
{
    for (std::size_t i = 1; i < passos.size(); ++i) {
        const QLatin1StringView a = passos[i - 1].nome;
        const QLatin1StringView b = passos[i].nome;
        qsizetype k = 0;
        while (k < a.size() && k < b.size() && a.data()[k] == b.data()[k])
            ++k;
        if (k == b.size() || (k < a.size() && a.data()[k] > b.data()[k]))
            return false;
    }
    return true;
}

constexpr int semArquivoNosPassos()
{
    int n = 0;
    for (const Info &g : kInfos) {
        for (const Passo &p : g.passos) {
            bool conhecido = false;
            for (const PassoSemArquivo &s : kSemArquivo)
                conhecido = conhecido || mesmoNome(p.nome, s.nome);
            if (conhecido == p.geraArquivo)
                return -1; // a step without file not listed, or a listed one that writes a file
            n += p.geraArquivo ? 0 : 1;
        }
    }
    return n;
}

constexpr bool rotulosDistintos()
{
    for (std::size_t i = 0; i < std::size(kRotulos); ++i) {
        if (kRotulos[i].texto.isEmpty() || kRotulos[i].passo.isEmpty())
            return false;
        for (std::size_t j = i + 1; j < std::size(kRotulos); ++j) {
            if (mesmoNome(kRotulos[i].texto, kRotulos[j].texto))
                return false;
        }
    }
    return true;
}

static_assert(std::size(kCargaInicial) == 57 && std::size(kOrcamento) == 25 && std::size(kMensal) == 185 &&
              std::size(kTempestivos) == 57);
static_assert(std::size(kSemArquivo) == 77 && std::size(kRotulos) == 234);
static_assert(semArquivoNosPassos() == 8 + 0 + 46 + 37, "steps without file disagree with their list");
static_assert(rotulosDistintos(), "a label is empty or repeated");
static_assert(emOrdem(kSemArquivo), "steps without file out of order");

QAnyStringView semExtensao(QAnyStringView nome)
{
    return nome.visit([](auto s) -> QAnyStringView {
        if (s.size() >= 4 && QAnyStringView::compare(s.last(4), u".XML", Qt::CaseInsensitive) == 0)
            return s.chopped(4);
        return s;
    });
}

} // namespace

Conjunto letraInvalida(char letra)
{
    qFatal("Grupo de arquivos desconhecido: %c", letra);
    return {};
}

std::span<const Info> todos()
{
    return kInfos;
}

const Info &info(Grupo grupo)
{
    switch (grupo) {
    case Grupo::CargaInicial:
        break;
    case Grupo::Orcamento:
        return kInfos[1];
    case Grupo::Mensal:
        return kInfos[2];
    case Grupo::Tempestivos:
        return kInfos[3];
    }
    return kInfos[0];
}

std::optional<Grupo> porNomeCurto(QAnyStringView nome)
{
    for (const Info &g : kInfos) {
        if (QAnyStringView::compare(nome, g.nomeCurto, Qt::CaseInsensitive) == 0)
            return g.grupo;
    }
    return std::nullopt;
}

std::span<const PassoSemArquivo> semArquivo()
{
    return kSemArquivo;
}

const PassoSemArquivo *passoSemArquivo(QAnyStringView nome)
{
    for (const PassoSemArquivo &p : kSemArquivo) {
        if (QAnyStringView::compare(nome, p.nome, Qt::CaseInsensitive) == 0)
            return &p;
    }
    return nullptr;
}

std::span<const Rotulo> rotulos()
{
    return kRotulos;
}

bool rotuloBloqueado(QStringView texto)
{
    return texto.endsWith(u"(VETADO)", Qt::CaseInsensitive) ||
           texto.endsWith(u"(FOLHA PAGTO.)", Qt::CaseInsensitive);
}

int indiceRotulo(QAnyStringView tipo)
{
    const QAnyStringView nome = semExtensao(tipo);
    for (std::size_t i = 0; i < std::size(kRotulos); ++i) {
        if (QAnyStringView::compare(nome, kRotulos[i].texto, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

} // namespace Grupos
