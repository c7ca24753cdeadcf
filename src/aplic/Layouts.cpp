#include "aplic/Layouts.h"

#include "platform/DataSet.h"

#include <iterator>

using namespace Qt::StringLiterals;

namespace Layouts {
namespace {

using Grupos::porLetras;

// Builds a text field with its width. The width must be positive: camposValidos rejects a text
// field whose width is zero or negative, so S("X", 0) in any checked table stops the build. Being
// constexpr lets every table below be built, and checked by the static_assert further down, at
// compile time.
constexpr Campo S(const char *nome, int largura)
{
    // The view takes the literal's length at compile time and keeps only a pointer to it. This
    // holds up because every name passed in is a string literal with static storage.
    return {QLatin1StringView(nome), Tipo::Texto, largura};
}

// Builds an integer field. Its width is always 0 because camposValidos requires a field to have a
// positive width exactly when it is text; for example, I("CONT_Tipo") yields {"CONT_Tipo",
// Inteiro, 0}.
constexpr Campo I(const char *nome)
{
    return {QLatin1StringView(nome), Tipo::Inteiro, 0};
}

// Builds a real field with width 0, under the same width rule as I. In this file only kXmlAcao
// uses it.
constexpr Campo R(const char *nome)
{
    return {QLatin1StringView(nome), Tipo::Real, 0};
}

// Fields of each generated file, in file order. A width of 20 is also the platform's default
// width of a text field.
// clang-format off
constexpr Campo kADIANTAMENTO[] = {
    S("SOLIC_NumProcesso", 16), S("PESS_Matricula", 10), S("ADTO_Tipo", 1), S("ADTO_Data", 10),
    S("ADTO_DataLimite", 10), S("ADTO_Valor", 17), S("ADTO_Objetivo", 120), S("LEI_Numero", 10),
    S("DECR_Numero", 10), S("ORG_Codigo", 2), S("UNOR_Codigo", 3), S("EMP_Numero", 11),
};
// The position of each field in its array is its position in the file and its index from
// indiceCampo. Inserting a field in the middle therefore shifts the index of every later field and
// changes the column layout that criarDataSet builds for that file.
constexpr Campo kAGENCIA[] = {
    S("BCO_Codigo", 3), S("AGN_Codigo", 10), S("AGN_Nome", 50),
};
constexpr Campo kALMOXARIFADO[] = {
    S("ALMO_Exercicio", 4), S("ALMO_MesReferencia", 2), S("ALMO_Saldo", 17),
};
// This shares FN_Codigo, SFN_Codigo, PRG_Codigo, PRAT_Numero and LEI_Numero with kLDO, but not in
// the same order (kLDO begins with PRG_Codigo). Each file's columns follow its own array, not a
// common key order.
constexpr Campo kALTERACAO_LDO[] = {
    S("FN_Codigo", 2), S("SFN_Codigo", 3), S("PRG_Codigo", 4), S("PRAT_Numero", 5), S("ALTLDO_Data", 10),
    S("ALTLDO_TipoMetaFinanceira", 1), S("ALTLDO_TipoMetaFisica", 1), S("ALTLDO_ValorMetaFinanceira", 17),
    S("ALTLDO_ValorMetaFisica", 17), S("LEI_Numero", 10),
};
constexpr Campo kALTERACAO_LOA[] = {
    S("LOA_AnoExercicio", 4), S("ORG_Codigo", 2), S("UNOR_Codigo", 3), S("PRAT_Numero", 5),
    S("CTEC_Codigo", 1), S("NDESP_Codigo", 1), S("MDAP_Codigo", 2), S("ELDE_Codigo", 2),
    S("SELDE_Codigo", 2), S("FN_Codigo", 2), S("SFN_Codigo", 3), S("PRG_Codigo", 4), S("AORC_Data", 10),
    S("LEI_Numero", 10), S("DECR_Numero", 10), S("ALTLOA_TipoAlteracao", 1), S("ALTLOA_TipoRecursos", 1),
    S("ALTLOA_Valor", 17),
};
constexpr Campo kALTERACAO_PPA[] = {
    S("FN_Codigo", 2), S("SFN_Codigo", 3), S("PRG_Codigo", 4), S("PPA_Exercicio", 4), S("PRAT_Numero", 5),
    S("ALTPPA_Data", 10), S("ALTPPA_TipoMetaFinanceira", 1), S("ALTPPA_TipoMetaFisica", 1),
    S("ALTPPA_ValorMetaFinanceira", 17), S("ALTPPA_ValorMetaFisica", 17), S("LEI_Numero", 10),
};
// Text and integer fields mix freely within a layout. ANUL_CodigoMotivo carries no width, and
// definicoes turns it into an integer FieldDef rather than a text one.
constexpr Campo kANULACAO_EMPENHO[] = {
    S("ORG_Codigo", 2), S("UNOR_Codigo", 3), S("EMP_Numero", 11), S("ANUL_NumNotaAnulacao", 11),
    S("ANUL_Data", 10), S("ANUL_Valor", 17), S("ANUL_Motivo", 120), I("ANUL_CodigoMotivo"),
    S("ANUL_NumProcessoTCE", 14),
};
constexpr Campo kANULACAO_ESTORNO_DESC_LIQUIDAD[] = {
    S("ORG_Codigo", 2), S("UNOR_Codigo", 3), S("EMP_Numero", 11), S("LIQ_Numero", 11),
    S("DLIQ_OrigemDesconto", 1), S("TDBG_Codigo", 2), S("AEDLIQ_Motivo", 255), S("AEDLIQ_Valor", 17),
};
// DLP_NumSequencial is an integer here. The same name is also an integer in
// kDESCONTO_LIQUIDADO_PAGO, but nothing checks that a name has the same type or width across
// layouts.
constexpr Campo kANULACAO_ESTORNO_DESC_LIQ_PAGO[] = {
    S("ORG_Codigo", 2), S("UNOR_Codigo", 3), S("EMP_Numero", 11), S("LIQ_Numero", 11),
    S("DLIQ_OrigemDesconto", 1), S("TDBG_Codigo", 2), I("DLP_NumSequencial"), S("AEDLP_Motivo", 255),
    S("AEDLP_Valor", 17),
};
constexpr Campo kANULACAO_ESTORNO_DIARIA[] = {
    S("SOLIC_NumProcesso", 16), S("DIAR_IdentificBeneficiado", 20), S("AEDIAR_Data", 10),
    S("AEDIAR_Valor", 17), S("AEDIAR_Motivo", 120),
};
// The suffix Credora is what keeps the second bank, agency and account fields distinct from the
// first set. Without it, camposValidos would reject the repeated names and the build would fail.
constexpr Campo kANULACAO_ESTORNO_REC_ARREC_BCO[] = {
    S("ESPRC_Codigo", 16), S("RCARB_Data", 10), S("BCO_Codigo", 3), S("AGN_Codigo", 10),
    S("CCBCO_Numero", 16), S("CCBCO_Tipo", 1), S("AERAB_Tipo", 1), S("AERAB_Data", 10),
    I("AERAB_NumSequencial"), S("AERAB_Valor", 17), S("AERAB_Motivo", 120), S("BCO_CodigoCredora", 3),
    S("AGN_CodigoCredora", 10), S("CCBCO_NumeroCredora", 16), S("CCBCO_TipoCredora", 1),
};
constexpr Campo kANULACAO_ESTORNO_REC_ARREC_OTR[] = {
    S("ESPRC_Codigo", 16), S("RCARO_Data", 10), I("RCARO_Tipo"), S("AERAO_Tipo", 1), S("AERAO_Data", 10),
    S("AERAO_Valor", 17), S("AERAO_Motivo", 120),
};
constexpr Campo kANULACAO_LIQUIDACAO_EMPENHO[] = {
    S("ORG_Codigo", 2), S("UNOR_Codigo", 3), S("EMP_Numero", 11), S("LIQ_Numero", 11),
    S("ANUL_NumNotaAnulacao", 11), S("ANUL_Data", 10), S("ANUL_Valor", 17), S("ANUL_Motivo", 120),
};
constexpr Campo kANULACAO_PAGAMENTO_EMPENHO[] = {
    S("PGTO_Numero", 11), S("ANUL_NumNotaAnulacao", 11), S("ANUL_Data", 10), S("ANUL_Valor", 17),
    S("ANUL_Motivo", 120),
};
constexpr Campo kAUTORIZACAO_ABERTURA_CREDITO[] = {
    S("LEI_Numero", 10), S("ABC_Tipo", 1), S("ABC_ValorAutorizado", 17),
};
constexpr Campo kBAIXA_BENS_IMOVEIS[] = {
    S("IMOV_Matricula", 20), S("BXIMOV_Data", 10), S("BXIMOV_Valor", 17), I("BXIMOV_ModalidadeBaixa"),
    S("LEI_Numero", 10), S("PLIC_Numero", 16), S("MLIC_Codigo", 2),
};
constexpr Campo kBAIXA_BENS_MOVEIS[] = {
    S("MOV_NumRP", 20), S("BXMOV_Data", 10), S("BXMOV_Valor", 17), I("BXMOV_ModalidadeBaixa"),
    S("LEI_Numero", 10), S("BXMOV_NumPortaria", 16), S("BXMOV_DataPortaria", 10), S("PLIC_Numero", 16),
    S("MLIC_Codigo", 2), S("BXMOV_NumBoletimOcorrencia", 20), S("BXMOV_NumProcAdministrativo", 16),
    S("CG_Identificacao", 20),
};
constexpr Campo kBAIXA_DIV_ATIVA_NAO_TRIBUT[] = {
    S("IDVATN_AnoInscricao", 4), S("IDVATN_MesInscricao", 2), S("IDVATN_AnoReferencia", 4),
    S("ESPRC_Codigo", 16), S("BXDVATN_Data", 10), S("CG_Identificacao", 20), I("IDVATN_NumSequencial"),
    I("BXDVATN_ModalidadeBaixa"), S("BXDVATN_ValorPrincipal", 17), S("BXDVATN_ValorEncargos", 17),
    S("LEI_Numero", 10), S("BXDVATN_Motivo", 120),
};
// A layout's first field need not be text. Only the name, the type-to-width rule and uniqueness
// within this array are checked.
constexpr Campo kBAIXA_DIV_ATIVA_TRIBUT[] = {
    S("IDVAT_AnoInscricao", 4), S("IDVAT_MesInscricao", 2), S("IDVAT_AnoReferencia", 4),
    S("ESPRC_Codigo", 16), S("IDVAT_TipoInscricao", 1), I("BXDVAT_ModalidadeBaixa"),
    S("BXDVAT_MesReferencia", 2), S("BXDVAT_Data", 10), I("BXDVAT_NumSequencial"),
    S("BXDVAT_ValorPrincipal", 17), S("BXDVAT_ValorEncargos", 17), S("LEI_Numero", 10),
    S("BXDVAT_Motivo", 120),
};
constexpr Campo kBANCO_NAO_OFICIAL[] = {
    S("BCONOF_Codigo", 3), S("LEI_Numero", 10),
};
constexpr Campo kBENS_IMOVEIS[] = {
    S("IMOV_Matricula", 20), S("IMOV_Cartorio", 50), S("IMOV_Descricao", 120), S("IMOV_Localizacao", 120),
    S("IMOV_Valor", 17), S("IMOV_DataAquisicao", 10), I("IMOV_TipoAquisicao"), S("IMOV_CPF_CNPJPessoa", 20),
    S("IMOV_NomePessoa", 60), S("LEI_Numero", 10), S("IMOV_Motivo", 120), I("DVPB_NumSequencial"),
};
// Emp_Numero here differs in case from EMP_Numero in other layouts. Lookups through indiceCampo
// and the duplicate check in mesmoNome ignore ASCII case, so a search for "EMP_Numero" finds this
// field, and adding an EMP_NUMERO beside it would stop the build.
constexpr Campo kBENS_IMOVEIS_EMPENHO[] = {
    S("IMOV_Matricula", 20), S("ORG_Codigo", 2), S("UNOR_Codigo", 3), S("Emp_Numero", 11),
};
constexpr Campo kBENS_MOVEIS[] = {
    S("MOV_NumRP", 20), S("MOV_Descricao", 120), S("MOV_DataAquisicao", 10), S("MOV_ValAquisicao", 17),
    I("MOV_TipoAquisicao"), S("INV_NumPortaria", 16), S("INV_DataInicio", 10), S("MOV_NumNF", 10),
    S("MOV_Motivo", 120), S("MOV_CPF_CNPJPessoa", 20), S("MOV_NomePessoa", 60), I("DVPB_NumSequencial"),
};
constexpr Campo kBENS_MOVEIS_EMPENHO[] = {
    S("MOV_NumRP", 20), S("ORG_Codigo", 2), S("UNOR_Codigo", 3), S("Emp_Numero", 11),
};
// CG_TipoEmpresa and CG_MicroPequenaEmpresa are integers between text fields. They get integer
// columns, not text ones, in the dataset built for this file.
constexpr Campo kCADASTRO_GERAL[] = {
    S("CG_Identificacao", 20), S("CG_TipoPessoa", 1), I("CG_TipoEmpresa"), S("CG_Nacionalidade", 1),
    S("CG_Nome", 60), S("CG_Endereco", 50), S("CG_Complemento", 20), S("CG_Bairro", 30), S("CG_CEP", 9),
    S("CG_Fone", 20), S("CG_CelFone", 20), S("CG_Email", 70), I("CG_MicroPequenaEmpresa"),
    S("CG_OptanteSimplesNacional", 1), S("CG_CodMunicipio", 6), S("CG_InscricaoMunicipal", 20),
    S("CG_InscricaoEstadual", 20),
};
constexpr Campo kCADASTRO_GERAL_SOCIO[] = {
    S("CG_Identificacao", 20), S("CGS_Identificacao", 20), S("CGS_DataJuntaComercial", 10),
    S("CGS_Nome", 50), S("CGS_Nacionalidade", 1),
};
constexpr Campo kCOMISSAO_INV_BENS_MOVEIS[] = {
    S("CMINV_NumPortaria", 16), S("CMINV_DataPortaria", 10), S("CMINV_NomeArqPDF", 22),
};
constexpr Campo kCOMISSAO_PROC_LICIT[] = {
    S("CMPLIC_NumPortaria", 16), S("CMPLIC_DataPortaria", 10), S("CMPLIC_NomeArqPDF", 23),
};
constexpr Campo kCOMISSAO_REAVALIACAO_BENS[] = {
    S("CMRVBENS_NumPortaria", 16), S("CMRVBENS_DataPortaria", 10), S("CMRVBENS_NomeArqPDF", 25),
};
constexpr Campo kCOMODATO_BENS[] = {
    S("COMD_NumTermo", 16), S("COMD_DataTermo", 10), S("COMD_DataPrazo", 10),
};
constexpr Campo kCONCILIACAO_BANCARIA[] = {
    S("CNBCO_Data", 10), I("CNBCO_Sequencial"), S("CNBCO_TipoOcorrencia", 1), S("CNBCO_TipoDocumento", 1),
    S("CNBCO_NumeroDocumento", 20), S("CNBCO_Valor", 17), S("CNBCO_Descricao", 50), S("BCO_Codigo", 3),
    S("AGN_Codigo", 10), S("CCBCO_Numero", 16), S("CCBCO_Tipo", 1),
};
constexpr Campo kCONSELHO_MUNICIPAL[] = {
    S("TCMUNIC_Codigo", 2), S("CMUNIC_NaturezaCodigo", 2), S("CMUNIC_DataInicio", 10), S("LEI_Numero", 10),
};
constexpr Campo kCONSORCIO_MUNICIPIOS_FIM[] = {
    S("CMI_CodigoMunicipio", 6), S("CMI_DataInicio", 10), S("CMF_DataFim", 10),
};
constexpr Campo kCONSORCIO_MUNICIPIOS_INICIO[] = {
    S("CMI_CodigoMunicipio", 6), S("CMI_DataInicio", 10),
};
constexpr Campo kCONTA_BANCARIA[] = {
    S("BCO_Codigo", 3), S("AGN_Codigo", 10), S("CCBCO_Numero", 16), S("CCBCO_Tipo", 1),
    S("CCBCO_DataAbertura", 10), S("CG_Identificacao", 20), S("CB_ContaUG", 1), I("CCBCO_NaturezaRecurso"),
    S("ECTCE_Codigo", 11),
};
constexpr Campo kCONTA_BANCARIA_INATIVA[] = {
    S("BCO_Codigo", 3), S("AGN_Codigo", 10), S("CCBCO_Numero", 16), S("CCBCO_Tipo", 1),
    S("CCBCOI_DataInativacao", 10), S("CCBCOI_MotivoInativacao", 120),
};
constexpr Campo kCONTRATADO[] = {
    S("CONT_Numero", 16), S("CONT_NumAditivo", 16), I("CONT_Tipo"), S("CG_Identificacao", 20),
};
constexpr Campo kCONTRATADO_CERTIDAO[] = {
    S("CONT_Numero", 16), S("CONT_NumAditivo", 16), I("CONT_Tipo"), S("CG_Identificacao", 20),
    S("CCERT_Numero", 25), S("TCERT_Codigo", 2), S("CCERT_DataEmissao", 10), S("CCERT_DataValidade", 10),
};
// The CONT_Numero, CONT_NumAditivo, CONT_Tipo trio opens this and several other layouts with the
// same types and widths. That sameness is kept by hand, not by the checks.
constexpr Campo kCONTRATO[] = {
    S("CONT_Numero", 16), S("CONT_NumAditivo", 16), I("CONT_Tipo"), S("CONT_Natureza", 1),
    S("CONT_DataAssinatura", 10), S("CONT_DataVencimento", 10), S("CONT_Objetivo", 255),
    S("CONT_NomeRespJuridico", 50), S("CONT_NumOAB", 10), S("CONT_PercCaucao", 6), S("TMO_Codigo", 1),
    S("CONT_Valor", 17), S("CONV_Numero", 16), S("CONV_NumAditivo", 16), S("PLIC_Numero", 16),
    S("MLIC_Codigo", 2), S("CONT_NomeArqPDF", 21), S("CONT_NomeArqPDFFundamento", 21), S("CONC_Numero", 16),
    I("CONC_Tipo"), S("CG_Identificacao", 20),
};
constexpr Campo kCONTRATO_APOSTILAMENTO[] = {
    S("CONT_Numero", 16), S("CONT_NumAditivo", 16), I("CONT_Tipo"), S("CONTA_Numero", 16),
    S("CONTA_Data", 10), S("CONTA_NomeArqPDF", 22), S("CONTA_Valor", 17),
};
constexpr Campo kCONTRATO_DOTACAO[] = {
    S("CONT_Numero", 16), S("CONT_NumAditivo", 16), I("CONT_Tipo"), S("ORG_Codigo", 2), S("UNOR_Codigo", 3),
    S("FN_Codigo", 2), S("SFN_Codigo", 3), S("PRG_Codigo", 4), S("PRAT_Numero", 5), S("CTEC_Codigo", 1),
    S("NDESP_Codigo", 1), S("MDAP_Codigo", 2), S("ELDE_Codigo", 2), S("SELDE_Codigo", 2),
    S("CONTD_NaturezaValor", 1), S("CONTD_Valor", 17),
};
constexpr Campo kCONTROLE_INTERNO_NORMAS[] = {
    S("CIN_Codigo", 10), I("CIN_SistemaAdministrativo"), S("CIN_AssuntoNorma", 255),
    S("CIN_NomeArqPDF", 20),
};
constexpr Campo kCONTROLE_INTERNO_PLANO[] = {
    I("CIP_SistemaAdministrativo"), S("CIP_MesReferencia", 2), S("CIP_PercentualConclusao", 6),
    S("CIP_NomeArqPDF", 20),
};
constexpr Campo kCONTROLE_INTERNO_SCI[] = {
    S("CIS_Mes", 2), S("CIS_SCIImplantadoLei", 1), S("CIS_UCIOrgaoCentral", 1), S("LEI_Numero", 10),
};
constexpr Campo kCONVENIO[] = {
    S("CONV_Numero", 16), S("CONV_NumAditivo", 16), S("CONV_Natureza", 1), S("CONV_Tipo", 1),
    S("CONV_Modalidade", 1), S("CONV_ParticFederal", 6), S("CONV_ParticEstadual", 6),
    S("CONV_ParticMunicipal", 6), S("CONV_ParticNaoGovernamental", 6), S("TMO_Codigo", 1),
    S("CONV_DataAssinatura", 10), S("CONV_DataVencimento", 10), S("CONV_Objetivo", 255),
    S("CONV_DataPublicacao", 10), S("CONV_TipoAditivoValor", 1), S("CONV_Valor", 17), I("CONV_NumParcela"),
    S("CONV_TipoPrestacaoContas", 2), S("CONV_NomeArqPDF", 21), S("BCO_Codigo", 3), S("AGN_Codigo", 10),
    S("CCBCO_Numero", 16), S("CCBCO_Tipo", 1), S("LEI_Numero", 10), S("CONV_Obra", 1),
    S("CONV_AreaAplicacao", 2),
};
constexpr Campo kCONVIDADO_PROC_LICIT[] = {
    S("PLIC_Numero", 16), S("MLIC_Codigo", 2), S("CG_Identificacao", 20), S("CVLIC_DataRecConvite", 10),
    S("CVLIC_NomeArqPDF", 22),
};
constexpr Campo kDECRETO[] = {
    S("DECR_Numero", 10), S("LEI_Numero", 10), S("DECR_Data", 10), S("DECR_Tipo", 1),
    S("DECR_NomeArqPDF", 21), S("LEI_NumeroDecrAlterado", 10), S("DECR_NumeroAlterado", 10),
    S("DECR_DataPublicacao", 10), S("DECR_VeicComunicacao", 255),
};
constexpr Campo kDEPRECIACAO_BENS_IMOVEIS[] = {
    S("DPIMOV_NumPortaria", 16), S("DPIMOV_DataPortaria", 10), S("DPIMOV_Data", 10),
    S("PESS_Matricula", 10), S("DPIMOV_DataAutorizacao", 10), S("DPIMOV_NomeArqPDF", 23),
};
constexpr Campo kDEPRECIACAO_BENS_MOVEIS[] = {
    S("DPMOV_NumPortaria", 16), S("DPMOV_DataPortaria", 10), S("DPMOV_Data", 10), S("PESS_Matricula", 10),
    S("DPMOV_DataAutorizacao", 10), S("DPMOV_NomeArqPDF", 22),
};
constexpr Campo kDESCONTO_LIQUIDADO[] = {
    S("ORG_Codigo", 2), S("UNOR_Codigo", 3), S("EMP_Numero", 11), S("LIQ_Numero", 11),
    S("DLIQ_OrigemDesconto", 1), S("TDBG_Codigo", 2), S("TDBG_Outro", 255), S("DLIQ_Valor", 17),
};
// The Credor suffix keeps the second set of bank fields apart from the first, as required by the
// per-layout uniqueness check.
constexpr Campo kDESCONTO_LIQUIDADO_PAGO[] = {
    S("ORG_Codigo", 2), S("UNOR_Codigo", 3), S("EMP_Numero", 11), S("LIQ_Numero", 11),
    S("DLIQ_OrigemDesconto", 1), S("TDBG_Codigo", 2), I("DLP_NumSequencial"),
    S("DLP_ExercicioReferencia", 4), S("DLP_MesReferencia", 2), S("DLP_Data", 10), S("DLP_Valor", 17),
    S("DLP_TipoDocumento", 1), S("BCO_Codigo", 3), S("AGN_Codigo", 10), S("CCBCO_Numero", 16),
    S("CCBCO_Tipo", 1), S("BCO_CodigoCredor", 3), S("AGN_CodigoCredor", 10), S("CCBCO_NumeroCredor", 16),
    S("CCBCO_TipoCredor", 1),
};
constexpr Campo kDEVOLUCAO_ADIANTAMENTO[] = {
    S("SOLIC_NumProcesso", 16), S("PESS_Matricula", 10), S("ADTO_Tipo", 1), S("DVADTO_Data", 10),
    S("DVADTO_TipoDocumento", 1), S("DVADTO_NumDocumento", 10), S("DVADTO_Valor", 17),
};
constexpr Campo kDIARIA[] = {
    S("SOLIC_NumProcesso", 16), S("DIAR_IdentificBeneficiado", 20), I("DIAR_IdentificTipo"),
    S("DIAR_DataSaida", 10), S("DIAR_DataRetorno", 10), S("DIAR_Valor", 17), S("DIAR_QtdeDiaria", 6),
    S("CFPESSD_TipoDiaria", 1), S("CFPESSD_NaturezaDiaria", 2), S("CFPESS_Codigo", 7),
    S("CFPESSD_DataDocumentoDiaria", 10), S("CFPESSUG_Codigo", 10), S("DIAR_CidadeOrigem", 50),
    S("DIAR_Destino", 50), S("DIAR_Objetivo", 120), S("ORG_Codigo", 2), S("UNOR_Codigo", 3),
    S("EMP_Numero", 11), S("DIAR_DataLiquidacao", 10),
};
// The list begins with an integer sequence field and holds several more integers. Each of them
// becomes an integer FieldDef with no width.
constexpr Campo kDIVIDA_PUBLICA[] = {
    I("DVPB_NumSequencial"), S("LEI_Numero", 10), S("DVPB_Data", 10), I("TDVPB_Codigo"),
    S("TDVPB_Outro", 50), S("DVPB_NumDocumento", 20), S("TMO_Codigo", 1), S("DVPB_ValorAutorizadoLei", 17),
    S("DVPB_ValorContratado", 17), I("DVPB_QtdeParcela"), S("DVPB_ValorParcela", 17),
    S("DVPB_DataPrimeiraParcela", 10), S("BCO_Codigo", 3), S("CG_Identificacao", 20),
    S("DVPB_ContratoTitulo", 1), S("CONT_Numero", 16), S("CONT_NumAditivo", 16), I("CONT_Tipo"),
    I("TIT_NumInicial"), I("DVPB_SeqInscricao"),
};
constexpr Campo kDIVIDA_PUBLICA_SALDO[] = {
    I("DVPB_NumSequencial"), S("DVPBS_Saldo", 17), I("DVPBS_QtdeParcelasRestantes"),
};
constexpr Campo kDOCUMENTO_DIVERSO[] = {
    S("DD_Numero", 16), S("DD_Exercicio", 4), I("DD_MesCompetencia"), I("TDD_Codigo"),
    S("DD_NomeArqPDF", 19),
};
// DOT_CodigoResumido has width 51 here and width 37 in kPROCESSO_LICITATORIO_DOTACAO. Widths
// belong to each layout, and the checks only compare names inside one array, so changing one does
// not change the other.
constexpr Campo kDOTACAO[] = {
    S("ORG_Codigo", 2), S("UNOR_Codigo", 3), S("FN_Codigo", 2), S("SFN_Codigo", 3), S("PRG_Codigo", 4),
    S("PRAT_Numero", 5), S("CTEC_Codigo", 1), S("NDESP_Codigo", 1), S("MDAP_Codigo", 2),
    S("ELDE_Codigo", 2), S("SELDE_Codigo", 2), S("DOT_MesCriacao", 2), S("DOT_ValorOrcado", 17),
    S("DOT_CodigoResumido", 51), I("DOT_NivelDetalhamento"),
};
constexpr Campo kEMPENHO[] = {
    S("ORG_Codigo", 2), S("UNOR_Codigo", 3), S("EMP_Numero", 11), S("FN_Codigo", 2), S("SFN_Codigo", 3),
    S("PRG_Codigo", 4), S("PRAT_Numero", 5), S("CTEC_Codigo", 1), S("NDESP_Codigo", 1), S("MDAP_Codigo", 2),
    S("ELDE_Codigo", 2), S("SELDE_Codigo", 2), S("FREC_Codigo", 3), S("EMP_BenefAssistenciaSocial", 1),
    S("EMP_Data", 10), S("EMP_Tipo", 1), S("EMP_Valor", 17), S("EMP_Descricao", 255),
    S("EMP_CompraDiretaProcesso", 1), S("CG_Identificacao", 20), S("PLIC_Numero", 16), S("MLIC_Codigo", 2),
    I("EMP_InstrumentoContrato"), S("CONC_Numero", 16), I("CONC_Tipo"), S("CONT_Numero", 16),
    S("CONT_NumAditivo", 16), I("CONT_Tipo"), S("CONV_Numero", 16), S("CONV_NumAditivo", 16),
    I("EMP_TipoDespesaRPPS"), I("EMP_TipoServicoEngenharia"), I("EMP_FundamentoCompraDireta"),
};
constexpr Campo kEMPENHO_OBRA_PROJETO[] = {
    I("EMPOP_Tipo"), S("ORG_Codigo", 2), S("UNOR_Codigo", 3), S("EMP_Numero", 11), S("EMPOP_Codigo", 20),
};
constexpr Campo kEMPENHO_SUBFUNCAO[] = {
    S("ORG_Codigo", 2), S("UNOR_Codigo", 3), S("EMP_Numero", 11), S("EMPS_Tipo", 1), S("EMPS_Valor", 17),
};
constexpr Campo kEXECUCAO_DIV_ATIVA_NAO_TRIBUT[] = {
    S("IDVATN_AnoInscricao", 4), S("IDVATN_MesInscricao", 2), S("IDVATN_AnoReferencia", 4),
    S("ESPRC_Codigo", 16), S("CG_Identificacao", 20), S("EDANT_NumProtocolo", 16),
    I("IDVATN_NumSequencial"), S("EDANT_Data", 10), S("EDANT_Situacao", 1), S("EDANT_Valor", 17),
};
constexpr Campo kEXECUCAO_DIV_ATIVA_TRIBUTARIA[] = {
    S("IDVAT_AnoInscricao", 4), S("IDVAT_MesInscricao", 2), S("IDVAT_AnoReferencia", 4),
    S("ESPRC_Codigo", 16), S("IDVAT_TipoInscricao", 1), S("CG_Identificacao", 20),
    S("EDAT_NumProtocolo", 16), S("EDAT_Data", 10), S("EDAT_Situacao", 1), S("EDAT_Valor", 17),
};
constexpr Campo kFORNECEDOR_SANCAO[] = {
    S("SANC_Numero", 16), I("TSANC_Codigo"), S("CG_Identificacao", 20), S("SANC_Origem", 1),
    S("CONT_Numero", 16), S("CONT_NumAditivo", 16), S("PLIC_Numero", 16), S("MLIC_Codigo", 2),
    S("SANC_DataInicio", 10), S("SANC_DataFim", 10), I("TDD_Codigo"), S("SANC_NomeArqPDF", 21),
};
constexpr Campo kINSCRICAO_DIV_ATIVA_NAO_TRIBUT[] = {
    S("IDVATN_AnoInscricao", 4), S("IDVATN_MesInscricao", 2), S("IDVATN_AnoReferencia", 4),
    S("ESPRC_Codigo", 16), S("CG_Identificacao", 20), I("IDVATN_NumSequencial"), S("IDVATN_Valor", 17),
    S("IDVATN_NumProcessoTCE", 14), S("IDVATN_Descricao", 100),
};
constexpr Campo kINSCRICAO_DIV_ATIVA_TRIBUT[] = {
    S("IDVAT_AnoInscricao", 4), S("IDVAT_MesInscricao", 2), S("IDVAT_AnoReferencia", 4),
    S("ESPRC_Codigo", 16), S("IDVAT_TipoInscricao", 1), S("IDVAT_Valor", 17),
};
constexpr Campo kINSCRICAO_RESTO_PAGAR[] = {
    S("ORG_Codigo", 2), S("UNOR_Codigo", 3), S("EMP_Numero", 11), S("IRP_Tipo", 1), S("IRP_Data", 10),
    S("IRP_Valor", 17), S("CG_Identificacao", 20), S("FN_Codigo", 2), S("SFN_Codigo", 3),
    S("FREC_Codigo", 3), S("CONV_Numero", 16), S("CONV_NumAditivo", 16), S("IRP_DataExigibilidade", 10),
    S("IRP_DescricaoEmpenho", 255),
};
constexpr Campo kINVENTARIO_BENS_MOVEIS[] = {
    S("CMINV_NumPortaria", 16), S("INV_DataInicio", 10), S("INV_DataConclusao", 10), S("INV_ValTotal", 17),
    S("INV_NomeArqPDF", 20),
};
constexpr Campo kITEM_COMODATO_BENS_IMOVEIS[] = {
    S("COMD_NumTermo", 16), I("ICOMD_Sequencial"), S("ICOMD_Tipo", 1), S("IMOV_Matricula", 20),
    S("ICOMD_Descricao", 120), S("ICOMD_Local", 120), S("ICOMD_Valor", 17),
};
constexpr Campo kITEM_COMODATO_BENS_MOVEIS[] = {
    S("COMD_NumTermo", 16), I("ICOMD_Sequencial"), S("ICOMD_Tipo", 1), S("MOV_NumRP", 20),
    S("ICOMD_Descricao", 120), S("ICOMD_Local", 120), S("ICOMD_Valor", 17), S("VEIC_Identificacao", 30),
};
constexpr Campo kITEM_DEPRECIACAO_BENS_IMOVEIS[] = {
    S("DPIMOV_NumPortaria", 16), S("IMOV_Matricula", 20), S("IDPIMOV_Valor", 17),
};
constexpr Campo kITEM_DEPRECIACAO_BENS_MOVEIS[] = {
    S("DPMOV_NumPortaria", 16), S("MOV_NumRP", 20), S("IDPMOV_Valor", 17),
};
constexpr Campo kITEM_LIQUIDACAO_EMPENHO[] = {
    S("ORG_Codigo", 2), S("UNOR_Codigo", 3), S("EMP_Numero", 11), S("LIQ_Numero", 11), S("ELDE_Codigo", 2),
    S("SELDE_Codigo", 2), S("DELDE_Codigo", 2), S("ILIQ_TipoLancamento", 1), S("ILIQ_Data", 10),
    S("ILIQ_Quantidade", 13), S("ILIQ_UnidadeMedida", 2), S("ILIQ_Valor", 17),
    I("ILIQ_TipoServicoEngenharia"),
};
constexpr Campo kITEM_PROC_LICIT[] = {
    S("PLIC_Numero", 16), S("MLIC_Codigo", 2), S("PLIC_Data", 10), I("PLIC_Situacao"),
    I("PLICLOTE_NumeroLote"), I("IPLIC_NumeroItem"), S("IPLIC_DescricaoItem", 255), S("ELDE_Codigo", 2),
    S("SELDE_Codigo", 2), S("DELDE_Codigo", 2), S("IPLIC_Quantidade", 13), S("IPLIC_UnidadeMedida", 2),
    S("IPLIC_ValEstimado", 17), S("IPLIC_ItemMicroEmpresa", 1),
};
constexpr Campo kITEM_REAVALIACAO_BENS_IMOVEIS[] = {
    S("RVBENS_NumPortaria", 16), S("IMOV_Matricula", 20), S("RVBENS_Data", 10), S("RVBENS_Tipo", 1),
    S("IRVIMOV_Valor", 17), S("IRVIMOV_ResultadoAvaliacao", 1),
};
constexpr Campo kITEM_REAVALIACAO_BENS_MOVEIS[] = {
    S("RVBENS_NumPortaria", 16), S("MOV_NumRP", 20), S("RVBENS_Data", 10), S("RVBENS_Tipo", 1),
    S("IRVMOV_Valor", 17), S("IRVMOV_ResultadoAvaliacao", 1),
};
constexpr Campo kITEM_RESTO_PAGAR_NAO_PROCESSAD[] = {
    S("ORG_Codigo", 2), S("UNOR_Codigo", 3), S("EMP_Numero", 11), S("IRP_Tipo", 1), S("MOVRP_Data", 10),
    I("TMOVRP_ModalidadeMovimento"), S("ELDE_Codigo", 2), S("SELDE_Codigo", 2), S("DELDE_Codigo", 2),
    S("IRP_Quantidade", 13), S("IRP_UnidadeMedida", 2), S("IRP_Valor", 17),
};
constexpr Campo kJUSTIFICATIVA_NAO_ENVIO_DOC[] = {
    S("JNEDOC_NomeArqPDF", 30), I("JNEDOC_CodigoJustificativa"), S("JNEDOC_DescJustificativa", 255),
    S("CG_Identificacao", 20), S("JNEDOC_PaginaInternet", 255),
};
constexpr Campo kLANCAMENTO_CONTABIL_DIARIO_TCE[] = {
    S("ECTCE_Codigo", 11), S("MCC_Data", 10), S("TMC_Codigo", 1), I("LCDTCE_NumSequencial"),
    S("LCDTCE_ValorDebito", 17), S("LCDTCE_ValorCredito", 17), S("LCDTCE_Historico", 255),
};
constexpr Campo kLDO[] = {
    S("PRG_Codigo", 4), S("FN_Codigo", 2), S("SFN_Codigo", 3), S("PRAT_Numero", 5),
    S("LDO_ValorMetaFinanceira", 17), S("LDO_ValorMetaFisica", 17), S("LEI_Numero", 10),
};
constexpr Campo kLDO_AMF_COMPENSACAO[] = {
    S("LEI_Numero", 10), I("LAMFRRAD_Tipo"), I("LAMFRRAD_NumSequencial"), I("LAMFC_NumSequencial"),
    S("LAMFC_Valor", 17), S("LAMFC_Descricao", 255),
};
constexpr Campo kLDO_AMF_META_FISCAL[] = {
    S("LEI_Numero", 10), I("TMF_Codigo"), I("TVMF_Codigo"), S("LAMF_Valor", 17),
};
constexpr Campo kLDO_AMF_RENUNCIA_REC_AUMEN_DES[] = {
    S("LEI_Numero", 10), I("LAMFRRAD_Tipo"), I("LAMFRRAD_NumSequencial"), S("LAMFRRAD_Valor", 17),
    S("LAMFRRAD_Descricao", 255),
};
constexpr Campo kLDO_ARF_PASSIVO_RISCOS[] = {
    S("LEI_Numero", 10), I("TPC_Codigo"), S("LARFPR_DescricaoPassivo", 255), S("LARFPR_Valor", 17),
    S("LARFPR_DescricaoProvidencias", 255),
};
constexpr Campo kLEI[] = {
    S("LEI_Numero", 10), S("LEI_EsferaOrigem", 1), I("LEI_Natureza"), S("LEI_DataAprovacao", 10),
    S("LEI_Altera", 1), S("LEI_NomeArqPDF", 20), S("LEI_DataPublicacao", 10), S("LEI_VeicComunicacao", 255),
};
// Lei_Numero is written differently from LEI_Numero in other layouts. Name matching in indiceCampo
// ignores case, so a search for either spelling finds it.
constexpr Campo kLEI_ALTERACAO_PCCS[] = {
    S("Lei_Numero", 10), I("LAPCCS_QtdeCargosRemuneracao"), I("LAPCCS_TipoReajusteRemuneracao"),
    I("LAPCCS_QtdeCargosNomenclatura"), I("LAPCCS_QtdeCargosExtintos"), I("LAPCCS_QtdeCargosCriados"),
    I("LAPCCS_QtdeCargosDiminuiVaga"), I("LAPCCS_QtdeCargosAumentaVaga"),
};
// All three names share the Lei_ prefix. They stay distinct only through their suffixes, which the
// case-insensitive duplicate check compares in full.
constexpr Campo kLEI_ALTERADA[] = {
    S("Lei_Numero", 10), S("Lei_NumeroAltera", 10), S("Lei_Tipo", 1),
};
constexpr Campo kLIQUIDACAO_EMPENHO[] = {
    S("ORG_Codigo", 2), S("UNOR_Codigo", 3), S("EMP_Numero", 11), S("LIQ_Numero", 11), S("LIQ_Data", 10),
    S("LIQ_Valor", 17), S("PESS_Matricula", 10), I("LIQ_TipoDocumentoHabil"), S("CONV_Numero", 16),
    S("CONV_NumAditivo", 16), S("LIQ_DataExigibilidade", 10),
};
constexpr Campo kLIQUIDACAO_EMPENHO_FONTE_REC[] = {
    S("ORG_Codigo", 2), S("UNOR_Codigo", 3), S("EMP_Numero", 11), S("LIQ_Numero", 11), S("FREC_Codigo", 3),
    S("LEFR_Valor", 17),
};
constexpr Campo kLOA[] = {
    S("LOA_AnoExercicio", 4), S("LOA_PercARO", 6), S("LOA_PercCredSup", 6), S("LEI_Numero", 10),
};
constexpr Campo kLRF_AUDIENCIA_PUBLICA[] = {
    S("LRFAP_Data", 10), S("LRFAP_Exercicio", 4), S("LRFAP_Quadrimestre", 1), S("LRFAP_NomeArqPDF", 22),
};
constexpr Campo kLRF_CRONOGRAMA_DESEMBOLSO[] = {
    S("ORG_Codigo", 2), S("UNOR_Codigo", 3), S("FN_Codigo", 2), S("SFN_Codigo", 3), S("PRG_Codigo", 4),
    S("PRAT_Numero", 5), S("CTEC_Codigo", 1), S("NDESP_Codigo", 1), S("MDAP_Codigo", 2),
    S("ELDE_Codigo", 2), S("SELDE_Codigo", 2), S("LRFCD_MesReferencia", 2), S("LRFCD_Valor", 17),
};
constexpr Campo kLRF_ESTIMATIVA_IMPACTO[] = {
    I("LRFEI_NumSequencial"), S("LRFEI_Data", 10), I("TIMPLRF_Codigo"), S("LRFEI_ExisteDeclaracao", 1),
    S("LRFEI_NomeArqPDF", 22), S("LRFEI_Ato", 255),
};
constexpr Campo kLRF_META_ARRECADACAO[] = {
    S("ESPRC_Codigo", 16), S("PVRC_MesReferencia", 2), I("LRFMA_BimestreReferencia"), S("LRFMA_Valor", 17),
};
constexpr Campo kLRF_PUBLICACAO_ANEXOS[] = {
    S("LRFPA_Exercicio", 4), S("LRFPA_Tipo", 1), S("LRFPA_Periodo", 1), S("LRFPA_Periodicidade", 1),
    S("LRFPA_Data", 10), S("LRFPA_VeicComunicacao", 255), S("LRFPA_VersaoSimplificada", 1),
};
constexpr Campo kMEMBRO_COMISSAO_PROC_LICIT[] = {
    S("CMPLIC_NumPortaria", 16), S("MCMPLIC_Tipo", 1), I("MCMPLIC_NumSequencial"), S("MCMPLIC_Funcao", 1),
    S("CG_Identificacao", 20),
};
constexpr Campo kMEMBRO_COMISSAO_REAVALIAC_BENS[] = {
    S("CMRVBENS_NumPortaria", 16), S("PESS_Matricula", 10), S("CMRVBENS_IdentificBeneficiado", 20),
    I("CMRVBENS_IdentificTipo"),
};
constexpr Campo kMEMBRO_CONSELHO_MUNICIPAL[] = {
    S("TCMUNIC_Codigo", 2), S("CMUNIC_NaturezaCodigo", 2), S("CMUNIC_DataInicio", 10),
    S("MCMUNIC_NumDocumento", 16), S("MCMUNIC_CPF", 14), S("MCMUNIC_Nome", 50), S("MCMUNIC_Tipo", 1),
    S("MCMUNIC_DataVigencia", 10), S("MCMUNIC_Representatividade", 120), S("MCMUNIC_TipoDocumento", 1),
    S("MCMUNIC_DataDocumento", 10), S("MCMUNIC_NomeArqPDF", 24),
};
constexpr Campo kMEMBRO_INVENTARIO_BENS_MOVEIS[] = {
    S("CMINV_NumPortaria", 16), S("MIBM_IdentificMembro", 20), S("INV_DataInicio", 10),
    I("MIBM_IdentificTipo"),
};
constexpr Campo kMOVIMENTO_BANCO[] = {
    S("BCO_Codigo", 3), S("AGN_Codigo", 10), S("CCBCO_Numero", 16), S("CCBCO_Tipo", 1),
    S("MOVBC_MesReferencia", 2), S("MOVBC_ValDebito", 17), S("MOVBC_ValCredito", 17), S("MOVBC_Saldo", 17),
};
constexpr Campo kMOVIMENTO_CAIXA[] = {
    S("MOVCX_MesReferencia", 2), S("MOVCX_ValDebito", 17), S("MOVCX_ValCredito", 17), S("MOVCX_Saldo", 17),
};
constexpr Campo kMOVIMENTO_CONTA_CONTABIL_TCEMT[] = {
    S("ECTCE_Codigo", 11), S("MCC_Data", 10), S("TMC_Codigo", 1), S("MCC_ValorDebito", 17),
    S("MCC_ValorCredito", 17), S("MCC_ValorSaldoAnterior", 17),
};
constexpr Campo kMOVIMENTO_DIVIDA_PUBLICA[] = {
    I("DVPB_NumSequencial"), S("MDVPB_Data", 10), I("MDVPB_Tipo"), I("MDVPB_NumSequencial"),
    S("MDVPB_Valor", 17), I("MDVPB_NumParcela"), S("MDVPB_DataVencimento", 10), S("ORG_Codigo", 2),
    S("UNOR_Codigo", 3), S("EMP_Numero", 11),
};
constexpr Campo kMOVIMENTO_MATERIAL[] = {
    S("ORG_Codigo", 2), S("UNOR_Codigo", 3), S("ELDE_Codigo", 2), S("SELDE_Codigo", 2),
    S("DELDE_Codigo", 2), S("MVMAT_Data", 10), S("MVMAT_Tipo", 2), S("MVMAT_Quantidade", 13),
    S("MVMAT_UnidadeMedida", 2), S("MVMAT_ValorTotal", 17),
};
constexpr Campo kMOVIMENTO_MATERIAL_REQUISICAO[] = {
    S("ORG_Codigo", 2), S("UNOR_Codigo", 3), S("ELDE_Codigo", 2), S("SELDE_Codigo", 2),
    S("DELDE_Codigo", 2), S("MVMAT_Data", 10), S("MVMAT_Tipo", 2), S("MVMAT_NumRequisicao", 10),
    S("MVMAT_Valor", 17), S("VEIC_Identificacao", 30),
};
constexpr Campo kMOVIMENTO_RESTO_PAGAR[] = {
    S("ORG_Codigo", 2), S("UNOR_Codigo", 3), S("EMP_Numero", 11), S("IRP_Tipo", 1), S("MOVRP_Data", 10),
    I("TMOVRP_ModalidadeMovimento"), S("MOVRP_Valor", 17), S("MOVRP_MotivoCancelamento", 120),
    S("MOVRP_DocNotificacao", 20), S("MOVRP_DataDocNotificacao", 10),
    S("MOVRP_JustificativaForaOrdem", 255), S("LEI_Numero", 10), S("DECR_Numero", 10),
};
// NTFSC_Modelo is the only integer among text fields. A value written into it goes through the
// integer column that definicoes creates.
constexpr Campo kNOTA_FISCAL[] = {
    S("ORG_Codigo", 2), S("UNOR_Codigo", 3), S("EMP_Numero", 11), S("LIQ_Numero", 11),
    S("CG_Identificacao", 20), S("NTFSC_Serie", 3), S("NTFSC_Numero", 10), I("NTFSC_Modelo"),
    S("NTFSC_NumeroNFE", 44), S("NTFSC_NumComprovanteSEFAZMT", 9), S("NTFSC_DataNota", 10),
    S("NTFSC_ValorNota", 17), S("NTFSC_ValorLiquido", 17), S("NTFSC_ValorDesconto", 17),
    S("NTFSC_Objeto", 255), S("NTFSC_CodVerificacaoNFISS", 20), S("NTFSC_NomeArqPDF", 22),
};
constexpr Campo kORGAO[] = {
    S("ORG_Codigo", 2), S("ORG_Nome", 120),
};
constexpr Campo kORGAO_TIPO[] = {
    S("ORG_Codigo", 2), I("ORG_Tipo"),
};
constexpr Campo kPAGAMENTO_EMPENHO[] = {
    S("PGTO_Numero", 11), S("PGTO_Data", 10), S("PGTO_Valor", 17), S("CONV_Numero", 16),
    S("CONV_NumAditivo", 16),
};
constexpr Campo kPAGAMENTO_EMPENHO_DOCUMENTO[] = {
    S("PGTODOC_NumDocumento", 20), S("PGTODOC_TipoDocumento", 1), S("PGTO_Numero", 11),
    S("PGTODOC_Valor", 17), S("BCO_Codigo", 3), S("AGN_Codigo", 10), S("CCBCO_Numero", 16),
    S("CCBCO_Tipo", 1), S("BCO_CodigoCredor", 3), S("AGN_CodigoCredor", 10), S("CCBCO_NumeroCredor", 16),
    S("CCBCO_TipoCredor", 1),
};
constexpr Campo kPAGAMENTO_EMPENHO_LIQUIDACAO[] = {
    S("ORG_Codigo", 2), S("UNOR_Codigo", 3), S("EMP_Numero", 11), S("LIQ_Numero", 11), S("PGTO_Numero", 11),
    S("PGTO_JustificativaForaOrdem", 255),
};
constexpr Campo kPARTICIPACAO_PROC_LICIT_ITEM[] = {
    S("PLIC_Numero", 16), S("MLIC_Codigo", 2), S("PLIC_Data", 10), I("PLIC_Situacao"),
    I("PLICLOTE_NumeroLote"), I("IPLIC_NumeroItem"), S("CG_Identificacao", 20), S("PCPLIC_Vencedor", 1),
    S("PLIC_DataSituacaoPLS", 10), I("PLIC_SituacaoPLS"), S("PCPLIC_DataProposta", 10),
    S("PCPLIC_QuantidadeCotada", 13), S("PCPLIC_ValorCotado", 17), S("PCPLIC_TipoParticipacao", 1),
    S("PCPLIC_Habilitado", 1), S("PCPLIC_TipoValor", 1), S("PCPLIC_Percentual", 6),
    S("PCPLIC_ValorPropostaOriginal", 17), S("PCPLIC_PercentualPropostaOrig", 6),
    S("PCPLIC_SaneamMicroempresa", 1), S("PCPLIC_PrefereMicroempresa", 1),
};
constexpr Campo kPARTICIPACAO_PROC_LICIT_LOTE[] = {
    S("PLIC_Numero", 16), S("MLIC_Codigo", 2), S("PLIC_Data", 10), I("PLIC_Situacao"),
    S("CG_Identificacao", 20), I("PLICLOTE_NumeroLote"), S("PCPLICLOTE_Vencedor", 1),
    S("PLIC_DataSituacaoPLS", 10), I("PLIC_SituacaoPLS"), S("PCPLICLOTE_DataProposta", 10),
    S("PCPLICLOTE_TipoValor", 1), S("PCPLICLOTE_Percentual", 6), S("PCPLICLOTE_ValorCotado", 17),
    S("PCPLICLOTE_TipoParticipacao", 1), S("PCPLICLOTE_Habilitado", 1),
    S("PCPLICLOTE_SaneamMicroEmpresa", 1), S("PCPLICLOTE_PrefereMicroEmpresa", 1),
    S("PCPLICLOTE_ValorPropostaOrig", 17), S("PCPLICLOTE_PercPropostaOrig", 6),
};
constexpr Campo kPARTICIPANTE_CONVENIO[] = {
    S("CONV_Numero", 16), S("CONV_NumAditivo", 16), S("CG_Identificacao", 20), S("PCONV_PercParticip", 6),
    S("PCONV_ValorParticip", 17),
};
constexpr Campo kPARTICIPANTE_CONVENIO_CERTIDAO[] = {
    S("CONV_Numero", 16), S("CONV_NumAditivo", 16), S("CG_Identificacao", 20), S("PCONVC_Numero", 25),
    S("TCERT_Codigo", 2), S("PCONVC_DataEmissao", 10), S("PCONVC_DataValidade", 10),
};
constexpr Campo kPARTICIPANTE_PROC_LICIT[] = {
    S("PLIC_Numero", 16), S("MLIC_Codigo", 2), S("CG_Identificacao", 20), S("PTPLIC_Tipo", 1),
    S("PPLIC_NumDAMCustoCopiaEdital", 16),
};
constexpr Campo kPARTICIPANTE_PROC_LICIT_CERTID[] = {
    S("PLIC_Numero", 16), S("MLIC_Codigo", 2), S("CG_Identificacao", 20), S("CERTP_Numero", 25),
    S("TCERT_Codigo", 2), S("CERTP_DataEmissao", 10), S("CERTP_DataValidade", 10),
    S("CERTP_NomeArqPDF", 22),
};
// PRAT_NUMERO is fully upper-case here while other layouts write PRAT_Numero. This is harmless for
// indiceCampo and mesmoNome, which fold ASCII case.
constexpr Campo kPPA[] = {
    S("FN_Codigo", 2), S("SFN_Codigo", 3), S("PRG_Codigo", 4), S("PPA_Exercicio", 4), S("PRAT_NUMERO", 5),
    S("PPA_ValorMetaFinanceira", 17), S("PPA_ValorMetaFisica", 17), S("LEI_Numero", 10),
};
constexpr Campo kPPA_EXECUCAO[] = {
    S("FN_Codigo", 2), S("SFN_Codigo", 3), S("PRG_Codigo", 4), S("PRAT_Numero", 5), S("PPA_Exercicio", 4),
    I("PPAEX_Competencia"), S("PPAEX_PercMetaFinanceira", 6), S("PPAEX_PercMetaFisica", 6),
};
constexpr Campo kPRESTACAO_CONTAS_ADIANTAMENTO[] = {
    S("SOLIC_NumProcesso", 16), S("PESS_Matricula", 10), S("ADTO_Tipo", 1), S("PCAD_Data", 10),
    S("PCAD_Aprovada", 1), S("PCAD_MotivoNaoAprovacao", 250), S("PCAD_Providencias", 250),
};
constexpr Campo kPRESTACAO_CONTAS_ADIANT_DOC[] = {
    S("SOLIC_NumProcesso", 16), S("PESS_Matricula", 10), S("PCADDOC_NumDocumento", 44),
    I("PCADDOC_TipoDocumento"), S("ADTO_Tipo", 1), S("PCAD_Data", 10), S("PCADDOC_CPF_CNPJ", 20),
    S("PCADDOC_Credor", 80), S("PCADDOC_ObjetoDespesa", 255), S("PCADDOC_Valor", 17),
};
constexpr Campo kPRESTACAO_CONTAS_CONVENIO[] = {
    S("CONV_Numero", 16), S("CONV_NumAditivo", 16), I("PCCONV_NumParcela"), S("PCCONV_Data", 10),
    S("PCCONV_OrigemRecurso", 1), S("PCCONV_NumProtocolo", 16), S("PCCONV_NumOficioEncamin", 16),
    S("PCCONV_DataOficioEncamin", 10), S("PCCONV_Valor", 17), S("PCCONV_Aprovada", 1),
    S("PCCONV_MotivoNaoAprovacao", 250), S("PCCONV_Providencias", 250), S("PCCONV_RendimentoAplicacao", 17),
};
constexpr Campo kPREVIDENCIA_BENEFICIO[] = {
    S("PB_TipoBeneficio", 2), S("LEI_Numero", 10),
};
constexpr Campo kPREVIDENCIA_CONTRIBUICAO[] = {
    S("PC_TipoContribuicao", 1), S("LEI_Numero", 10), S("PC_Aliquota", 5),
};
constexpr Campo kPREVIDENCIA_FOLHA_SEGURADO[] = {
    S("UG_Codigo", 7), I("PFS_TipoEntidade"), I("PFS_TipoFolha"), S("PFS_MesReferencia", 2),
    S("PFS_Valor", 17),
};
constexpr Campo kPREVIDENCIA_ORIGEM_RECURSO[] = {
    S("UG_Codigo", 7), I("POR_TipoEntidade"), I("POR_TipoRecurso"), S("POR_Data", 10),
    S("POR_MesReferencia", 2), S("POR_ValorRecurso", 17),
};
constexpr Campo kPREVISAO_RECEITA[] = {
    S("ESPRC_Codigo", 16), S("PVRC_MesReferencia", 2), S("PVRC_Valor", 17), I("PVRC_TipoPrevisao"),
};
constexpr Campo kPROCESSO_LICITATORIO[] = {
    S("PLIC_Numero", 16), S("MLIC_Codigo", 2), S("CG_Identificacao", 20),
};
constexpr Campo kPROCESSO_LICITATORIO_DOCUMENTO[] = {
    S("PLIC_Numero", 16), S("MLIC_Codigo", 2), I("PLIC_Situacao"), S("PLIC_DataSituacao", 10),
    I("PLICDOC_TipoDocumento"), S("PLICDOC_NumeroDocumento", 20), S("PLICDOC_NomeArqPDF", 24),
    S("PLICDOC_VeicComunicacao", 255),
};
// Same field name as in kDOTACAO, with a different width; see the note there.
constexpr Campo kPROCESSO_LICITATORIO_DOTACAO[] = {
    S("PLIC_Numero", 16), S("MLIC_Codigo", 2), S("DOT_CodigoResumido", 37),
};
constexpr Campo kPROCESSO_LICITATORIO_SITUACAO[] = {
    S("PLIC_Numero", 16), S("MLIC_Codigo", 2), I("PLIC_Situacao"), S("PLIC_DataSituacao", 10),
    S("PLIC_DataAdjudicacao", 10), S("PLIC_DataJulgamentoProposta", 10),
};
constexpr Campo kPROC_LICIT_ABERTURA_RETIFIC[] = {
    S("PLIC_Numero", 16), S("MLIC_Codigo", 2), S("PLIC_Data", 10), I("PLIC_Situacao"), S("PLIC_Tipo", 1),
    S("PLIC_DataLimEntrProposta", 10), S("PLIC_RegistroPreco", 1), S("PLIC_NomeRespJuridico", 50),
    S("PLIC_NumOAB", 10), S("PLIC_ValorEstimado", 17), S("PLIC_ValorCustoCopia", 17), S("PLIC_Objeto", 255),
    S("PLIC_Motivo", 120), S("CMPLIC_NumPortaria", 16), S("PLIC_LoteItem", 1), I("PLIC_ParaMicroEmpresa"),
};
constexpr Campo kPROC_LICIT_LOTE[] = {
    S("PLIC_Numero", 16), S("MLIC_Codigo", 2), S("PLIC_Data", 10), I("PLIC_Situacao"),
    I("PLICLOTE_NumeroLote"), S("PLICLOTE_DescricaoLote", 255), S("PLICLOTE_QuantidadeItem", 13),
    S("PLICLOTE_ValEstimado", 17), S("PLICLOTE_LoteMicroEmpresa", 1),
};
constexpr Campo kPRODUTO_UNIDADE_MEDIDA[] = {
    S("PRUM_Codigo", 10), S("UNMED_Codigo", 2), S("PRUM_DescricaoProduto", 255),
};
constexpr Campo kPROGRAMA[] = {
    S("PRG_Codigo", 4), S("PRG_Descricao", 120), S("PRG_Objetivo", 255),
};
constexpr Campo kPROJETO_ATIVIDADE[] = {
    S("PRAT_Numero", 5), S("PRG_Codigo", 4), S("TPRAT_Codigo", 1), S("PRAT_Descricao", 120),
    S("PRAT_Objetivo", 255), S("ORG_Codigo", 2), S("PRUM_Codigo", 10),
};
constexpr Campo kPUBLICACAO_CONTRATO[] = {
    S("CONT_Numero", 16), S("CONT_NumAditivo", 16), I("CONT_Tipo"), S("PCONT_Data", 10), S("PCONT_Tipo", 1),
    S("PCONT_VeicComunicacao", 255), S("PCONT_NomeArqPDF", 22),
};
constexpr Campo kPUBLICACAO_CONVENIO[] = {
    S("CONV_Numero", 16), S("CONV_NumAditivo", 16), S("PCONV_Data", 10), S("PCONV_Tipo", 1),
    S("PCONV_VeicComunicacao", 255),
};
constexpr Campo kREAVALIACAO_BENS[] = {
    S("CMRVBENS_NumPortaria", 16), S("RVBENS_Data", 10), S("RVBENS_Tipo", 1), S("RVBENS_NomeArqPDF", 23),
};
constexpr Campo kRECEITA_ARRECADADA_BCO[] = {
    S("ESPRC_Codigo", 16), S("RCARB_Data", 10), S("BCO_Codigo", 3), S("AGN_Codigo", 10),
    S("CCBCO_Numero", 16), S("CCBCO_Tipo", 1), S("RCARB_ValBanco", 17),
};
constexpr Campo kRECEITA_ARRECADADA_OUTROS[] = {
    S("ESPRC_Codigo", 16), S("RCARO_Data", 10), I("RCARO_Tipo"), S("RCARO_Valor", 17),
};
// CG_IDENTIFICACAO is upper-case here and CG_Identificacao elsewhere. Case-insensitive lookups
// treat them as the same name.
constexpr Campo kRECEITA_RESSARCIMENTO[] = {
    S("ECTCE_Codigo", 11), S("MCC_Data", 10), S("TMC_Codigo", 1), I("RR_NumSequencial"),
    I("RR_TipoRessarcimento"), S("CG_IDENTIFICACAO", 20), S("RR_NumProcesso", 14), S("RR_Valor", 17),
};
constexpr Campo kRECIBO_PAGTO_EVENTUAL[] = {
    S("RPGPS_Numero", 10), S("CG_Identificacao", 20), S("ORG_Codigo", 2), S("UNOR_Codigo", 3),
    S("EMP_Numero", 11), S("LIQ_Numero", 11), S("RCPGTOEV_DataEmissao", 10), S("RCPGTOEV_Descricao", 120),
    S("RCPGTOEV_ValorBruto", 17), S("RCPGTOEV_ValorLiquido", 17),
};
constexpr Campo kREMUNERACAO_RESPONSAVEL[] = {
    S("LEI_Numero", 10), S("TRESP_Codigo", 2), S("RMRESP_Data", 10), S("RMRESP_ValSubsidio", 17),
};
constexpr Campo kRESPONSAVEL[] = {
    S("RESP_IdentificResponsavel", 20), S("RESP_RG", 20), S("RESP_Casado", 1), S("RESP_ConjugeNome", 60),
    S("RESP_ConjugeCPF", 14), S("RESP_NomePai", 60), S("RESP_NomeMae", 60), S("RESP_Endereco", 50),
    S("RESP_Complemento", 20), S("RESP_Bairro", 30), S("RESP_CEP", 9), S("RESP_Fone", 20),
    S("RESP_CelFone", 20), S("RESP_Email", 70), I("RESP_IdentificTipo"), S("RESP_NumCRC", 16),
};
constexpr Campo kRESPONSAVEL_DECLARACAO_BEM[] = {
    S("RESP_IdentificResponsavel", 20), S("TRESP_Codigo", 2), S("RESPPA_Tipo", 1), S("RESPPA_Data", 10),
    S("ORG_Codigo", 2), I("RDB_NumSequencial"), S("RDB_DataDeclaracao", 10), I("BEM_Codigo"),
    S("RDB_ComplementoBem", 256), S("RDB_NumRegistroCartorio", 20), S("RDB_Cartorio", 50),
    S("RDB_EnderecoCartorio", 80), S("RDB_DataAquisicao", 10), S("CG_Identificacao", 20),
    S("RDB_Valor", 17),
};
constexpr Campo kRESPONSAVEL_PERIODO_ATIVIDADE[] = {
    S("RESP_IdentificResponsavel", 20), S("TRESP_Codigo", 2), S("RESPPA_Tipo", 1), S("RESPPA_Data", 10),
    S("ORG_Codigo", 2), S("RESPPA_OrdenadorDespesa", 1), S("RESPPA_NomeArqPDF", 23),
};
constexpr Campo kRESPONSAVEL_SALDO_DIVIDA[] = {
    S("RESP_IdentificResponsavel", 20), S("TRESP_Codigo", 2), S("RESPPA_Tipo", 1), S("RESPPA_Data", 10),
    S("ORG_Codigo", 2), I("RSD_NumSequencial"), S("RSD_DataSaldo", 10), S("RSD_DescricaoOrigemDivida", 256),
    S("RSD_Valor", 17),
};
constexpr Campo kREUNIAO_CONSELHO_MUNICIPAL[] = {
    S("TCMUNIC_Codigo", 2), S("CMUNIC_NaturezaCodigo", 2), S("CMUNIC_DataInicio", 10),
    S("RCMUNIC_Data", 10), S("RCMUNIC_TipoReuniao", 1), S("RCMUNIC_NomeArqPDF", 24),
    I("RCMUNIC_NumSequencial"),
};
constexpr Campo kSEGURO_OBRIGATORIO_VEICULO[] = {
    S("VEIC_Identificacao", 30), S("SGVEIC_Exercicio", 4), S("SGVEIC_Data", 10), S("SGVEIC_Valor", 17),
};
constexpr Campo kSOLICITACAO[] = {
    S("SOLIC_NumProcesso", 16), I("SOLIC_Tipo"), S("SOLIC_DataProcesso", 10), S("PESS_Matricula", 10),
    S("SOLIC_Descricao", 255), S("VEIC_Identificacao", 30),
};
constexpr Campo kSUBCONTRATACAO_PROC_LICIT[] = {
    S("PLIC_Numero", 16), S("MLIC_Codigo", 2), S("PLIC_Data", 10), I("PLIC_Situacao"),
    I("PLICLOTE_NumeroLote"), S("CG_Identificacao", 20), I("IPLIC_NumeroItem"),
    S("SPLI_IdentifSubcontratado", 20), S("SPLI_ValorSubcontratacao", 17),
    S("SPLI_PercentualSubcontratacao", 6),
};
// The Origem and Destino suffixes make the two sets of account fields distinct names, which the
// duplicate check requires.
constexpr Campo kTRANSFERENCIA_BANCARIA[] = {
    S("BCO_CodigoOrigem", 3), S("AGN_CodigoOrigem", 10), S("CCBCO_NumeroOrigem", 16),
    S("CCBCO_TipoOrigem", 1), S("BCO_CodigoDestino", 3), S("AGN_CodigoDestino", 10),
    S("CCBCO_NumeroDestino", 16), S("CCBCO_TipoDestino", 1), S("TBANC_Data", 10), I("TBANC_NumSequencial"),
    S("TBANC_Valor", 17), S("TBANC_Motivo", 255),
};
constexpr Campo kTRANSFERENCIA_FINANCEIRA_PRVST[] = {
    S("TTRF_Tipo", 1), S("TRFPREV_Cod_Entidade", 7), S("TRFPREV_Valor", 17),
};
constexpr Campo kTRANSFERENCIA_FINANCEIRA_RLZD[] = {
    S("TTRF_Tipo", 1), S("TRFREAL_Data", 10), S("TRFREAL_Cod_Entidade", 7), I("TRFREAL_NumSequencial"),
    S("TRFREAL_Finalidade", 255), S("TRFREAL_Valor", 17), S("TRFREAL_Competencia", 7),
};
constexpr Campo kUG_DESPESA[] = {
    S("UG_Codigo", 7), S("FN_Codigo", 2), S("SFN_Codigo", 3), S("CTEC_Codigo", 1), S("NDESP_Codigo", 1),
    S("MDAP_Codigo", 2), S("ELDE_Codigo", 2), S("UGDESP_MesReferencia", 2), S("UGDESP_Valor", 17),
    S("UGDESP_CodigoResumido", 24),
};
constexpr Campo kUG_RECEITA[] = {
    S("UG_Codigo", 7), S("ESPRC_Codigo", 16), S("UGREC_MesReferencia", 2), S("UGREC_Valor", 17),
};
constexpr Campo kUNIDADE_ORCAMENTARIA[] = {
    S("ORG_Codigo", 2), S("UNOR_Codigo", 3), S("UNOR_Nome", 120), S("LEI_Numero", 10),
};
// Three integer fields sit between text fields. Their columns carry no width and are built by
// FieldDef::integer.
constexpr Campo kUSO_MENSAL_VEICULO[] = {
    S("VEIC_Identificacao", 30), S("UMVEIC_MesReferencia", 2), I("UMVEIC_KmRodado"),
    I("UMVEIC_OdomInicial"), I("UMVEIC_OdomFinal"), S("UMVEIC_HoraMaquina", 11),
};
// This is the last per-file array. Its file name, VEICULO, must also stay last in kLayouts to
// satisfy the byte-order check, unless a later name is added after it.
constexpr Campo kVEICULO[] = {
    S("VEIC_Identificacao", 30), S("ORG_Codigo", 2), S("UNOR_Codigo", 3), S("VEIC_TipoCombustivel", 1),
    S("VEIC_Caracteristica", 120), S("VEIC_AnoFabricacao", 4), S("VEIC_Placa", 8), S("VEIC_Renavam", 10),
    S("VEIC_PossuiOdometro", 1), S("VEIC_ConsumoMedio", 9), S("MOV_NumRP", 20), S("LEI_Numero", 10),
    S("VEIC_Propriedade", 1), S("CG_Identificacao", 20), I("TVEIC_Codigo"),
};

// The generated files, in the order of the court's catalogue.
constexpr Layout kLayouts[] = {
    {"ADIANTAMENTO"_L1, "ADIANTAMENTO"_L1, porLetras("M"), Dominio::Adiantamento, kADIANTAMENTO},
    {"AGENCIA"_L1, "Agencia"_L1, porLetras("I, O, M"), Dominio::Receita, kAGENCIA},
    {"ALMOXARIFADO"_L1, "Almoxarifado"_L1, porLetras("I, M"), Dominio::Patrimonio, kALMOXARIFADO},
    {"ALTERACAO_LDO"_L1, "ALTERACAO_LDO"_L1, porLetras("M"), Dominio::Legislacao, kALTERACAO_LDO},
    {"ALTERACAO_LOA"_L1, "ALTERACAO_LOA"_L1, porLetras("M"), Dominio::Planejamento, kALTERACAO_LOA},
    {"ALTERACAO_PPA"_L1, "ALTERACAO_PPA"_L1, porLetras("M"), Dominio::Legislacao, kALTERACAO_PPA},
    {"ANULACAO_EMPENHO"_L1, "ANULACAO_EMPENHO"_L1, porLetras("M"), Dominio::Despesa, kANULACAO_EMPENHO},
    {"ANULACAO_ESTORNO_DESC_LIQUIDAD"_L1, "ANULACAO_ESTORNO_DESC_LIQUIDAD"_L1, porLetras("M"),
     Dominio::Despesa, kANULACAO_ESTORNO_DESC_LIQUIDAD},
    {"ANULACAO_ESTORNO_DESC_LIQ_PAGO"_L1, "ANULACAO_ESTORNO_DESC_LIQ_PAGO"_L1, porLetras("M"),
     Dominio::Despesa, kANULACAO_ESTORNO_DESC_LIQ_PAGO},
    {"ANULACAO_ESTORNO_DIARIA"_L1, "ANULACAO_ESTORNO_DIARIA"_L1, porLetras("M"), Dominio::Adiantamento,
     kANULACAO_ESTORNO_DIARIA},
    {"ANULACAO_ESTORNO_REC_ARREC_BCO"_L1, "ANULACAO_ESTORNO_REC_ARREC_BCO"_L1, porLetras("M"),
     Dominio::Receita, kANULACAO_ESTORNO_REC_ARREC_BCO},
    {"ANULACAO_ESTORNO_REC_ARREC_OTR"_L1, "ANULACAO_ESTORNO_REC_ARREC_OTR"_L1, porLetras("M"),
     Dominio::Receita, kANULACAO_ESTORNO_REC_ARREC_OTR},
    {"ANULACAO_LIQUIDACAO_EMPENHO"_L1, "ANULACAO_LIQUIDACAO_EMPENHO"_L1, porLetras("M"), Dominio::Despesa,
     kANULACAO_LIQUIDACAO_EMPENHO},
    {"ANULACAO_PAGAMENTO_EMPENHO"_L1, "ANULACAO_PAGAMENTO_EMPENHO"_L1, porLetras("M"), Dominio::Despesa,
     kANULACAO_PAGAMENTO_EMPENHO},
    {"AUTORIZACAO_ABERTURA_CREDITO"_L1, "AUTORIZACAO_ABERTURA_CREDITO"_L1, porLetras("M"),
     Dominio::Planejamento, kAUTORIZACAO_ABERTURA_CREDITO},
    {"BAIXA_BENS_IMOVEIS"_L1, "Baixa_Bens_Imoveis"_L1, porLetras("M"), Dominio::Patrimonio,
     kBAIXA_BENS_IMOVEIS},
    {"BAIXA_BENS_MOVEIS"_L1, "Baixa_Bens_Moveis"_L1, porLetras("M"), Dominio::Patrimonio, kBAIXA_BENS_MOVEIS},
    {"BAIXA_DIV_ATIVA_NAO_TRIBUT"_L1, "Baixa_Div_Ativa_Nao_Tribut"_L1, porLetras("M"), Dominio::Divida,
     kBAIXA_DIV_ATIVA_NAO_TRIBUT},
    {"BAIXA_DIV_ATIVA_TRIBUT"_L1, "Baixa_Div_Ativa_Tribut"_L1, porLetras("M"), Dominio::Divida,
     kBAIXA_DIV_ATIVA_TRIBUT},
    {"BANCO_NAO_OFICIAL"_L1, "BANCO_NAO_OFICIAL"_L1, porLetras("I, O, M"), Dominio::Receita,
     kBANCO_NAO_OFICIAL},
    {"BENS_IMOVEIS"_L1, "Bens_Imoveis"_L1, porLetras("I, M"), Dominio::Patrimonio, kBENS_IMOVEIS},
    {"BENS_IMOVEIS_EMPENHO"_L1, "Bens_Imoveis_Empenho"_L1, porLetras("M"), Dominio::Patrimonio,
     kBENS_IMOVEIS_EMPENHO},
    {"BENS_MOVEIS"_L1, "Bens_Moveis"_L1, porLetras("I, M"), Dominio::Patrimonio, kBENS_MOVEIS},
    {"BENS_MOVEIS_EMPENHO"_L1, "Bens_Moveis_Empenho"_L1, porLetras("M"), Dominio::Patrimonio,
     kBENS_MOVEIS_EMPENHO},
    {"CADASTRO_GERAL"_L1, "CADASTRO_GERAL"_L1, porLetras("I, M, T"), Dominio::Cadastro, kCADASTRO_GERAL},
    {"CADASTRO_GERAL_SOCIO"_L1, "CADASTRO_GERAL_SOCIO"_L1, porLetras("I, M, T"), Dominio::Cadastro,
     kCADASTRO_GERAL_SOCIO},
    {"COMISSAO_INV_BENS_MOVEIS"_L1, "Comissao_Inv_Bens_Moveis"_L1, porLetras("I, M"), Dominio::Patrimonio,
     kCOMISSAO_INV_BENS_MOVEIS},
    {"COMISSAO_PROC_LICIT"_L1, "Comissao_Proc_Licit"_L1, porLetras("T"), Dominio::Licitacao,
     kCOMISSAO_PROC_LICIT},
    {"COMISSAO_REAVALIACAO_BENS"_L1, "Comissao_Reavaliacao_Bens"_L1, porLetras("I, M"), Dominio::Patrimonio,
     kCOMISSAO_REAVALIACAO_BENS},
    {"COMODATO_BENS"_L1, "COMODATO_BENS"_L1, porLetras("I, M"), Dominio::Patrimonio, kCOMODATO_BENS},
    {"CONCILIACAO_BANCARIA"_L1, "CONCILIACAO_BANCARIA"_L1, porLetras("I, M"), Dominio::Receita,
     kCONCILIACAO_BANCARIA},
    {"CONSELHO_MUNICIPAL"_L1, "Conselho_Municipal"_L1, porLetras("I, M"), Dominio::Controle,
     kCONSELHO_MUNICIPAL},
    {"CONSORCIO_MUNICIPIOS_FIM"_L1, "Consorcio_Municipios_Fim"_L1, porLetras("M"), Dominio::Contrato,
     kCONSORCIO_MUNICIPIOS_FIM},
    {"CONSORCIO_MUNICIPIOS_INICIO"_L1, "Consorcio_Municipios_Inicio"_L1, porLetras("I, M"), Dominio::Contrato,
     kCONSORCIO_MUNICIPIOS_INICIO},
    {"CONTA_BANCARIA"_L1, "CONTA_BANCARIA"_L1, porLetras("I, O, M"), Dominio::Receita, kCONTA_BANCARIA},
    {"CONTA_BANCARIA_INATIVA"_L1, "CONTA_BANCARIA_INATIVA"_L1, porLetras("M"), Dominio::Receita,
     kCONTA_BANCARIA_INATIVA},
    {"CONTRATADO"_L1, "Contratado"_L1, porLetras("I, M"), Dominio::Contrato, kCONTRATADO},
    {"CONTRATADO_CERTIDAO"_L1, "Contratado_Certidao"_L1, porLetras("I, M"), Dominio::Contrato,
     kCONTRATADO_CERTIDAO},
    {"CONTRATO"_L1, "Contratos"_L1, porLetras("I, M"), Dominio::Contrato, kCONTRATO},
    {"CONTRATO_APOSTILAMENTO"_L1, "Contrato_Apostilamento"_L1, porLetras("I, M"), Dominio::Contrato,
     kCONTRATO_APOSTILAMENTO},
    {"CONTRATO_DOTACAO"_L1, "Contrato_Dotacao"_L1, porLetras("I, M"), Dominio::Contrato, kCONTRATO_DOTACAO},
    {"CONTROLE_INTERNO_NORMAS"_L1, "Controle_Interno_Normas"_L1, porLetras("I, M"), Dominio::Controle,
     kCONTROLE_INTERNO_NORMAS},
    {"CONTROLE_INTERNO_PLANO"_L1, "Controle_Interno_Plano"_L1, porLetras("I, M"), Dominio::Controle,
     kCONTROLE_INTERNO_PLANO},
    {"CONTROLE_INTERNO_SCI"_L1, "Controle_Interno_Sci"_L1, porLetras("I, M"), Dominio::Controle,
     kCONTROLE_INTERNO_SCI},
    {"CONVENIO"_L1, "Convenio"_L1, porLetras("I, M"), Dominio::Contrato, kCONVENIO},
    {"CONVIDADO_PROC_LICIT"_L1, "Convidado_Proc_Licit"_L1, porLetras("T"), Dominio::Licitacao,
     kCONVIDADO_PROC_LICIT},
    {"DECRETO"_L1, "DECRETO"_L1, porLetras("I, M"), Dominio::Legislacao, kDECRETO},
    {"DEPRECIACAO_BENS_IMOVEIS"_L1, "Depreciacao_Bens_Imoveis"_L1, porLetras("M"), Dominio::Patrimonio,
     kDEPRECIACAO_BENS_IMOVEIS},
    {"DEPRECIACAO_BENS_MOVEIS"_L1, "Depreciacao_Bens_Moveis"_L1, porLetras("M"), Dominio::Patrimonio,
     kDEPRECIACAO_BENS_MOVEIS},
    {"DESCONTO_LIQUIDADO"_L1, "DESCONTO_LIQUIDADO"_L1, porLetras("M"), Dominio::Despesa, kDESCONTO_LIQUIDADO},
    {"DESCONTO_LIQUIDADO_PAGO"_L1, "DESCONTO_LIQUIDADO_PAGO"_L1, porLetras("M"), Dominio::Despesa,
     kDESCONTO_LIQUIDADO_PAGO},
    {"DEVOLUCAO_ADIANTAMENTO"_L1, "DEVOLUCAO_ADIANTAMENTO"_L1, porLetras("M"), Dominio::Adiantamento,
     kDEVOLUCAO_ADIANTAMENTO},
    {"DIARIA"_L1, "DIARIA"_L1, porLetras("M"), Dominio::Adiantamento, kDIARIA},
    {"DIVIDA_PUBLICA"_L1, "Divida_Publica"_L1, porLetras("I, M"), Dominio::Divida, kDIVIDA_PUBLICA},
    {"DIVIDA_PUBLICA_SALDO"_L1, "Divida_Publica_Saldo"_L1, porLetras("I"), Dominio::Divida,
     kDIVIDA_PUBLICA_SALDO},
    {"DOCUMENTO_DIVERSO"_L1, "DOCUMENTO_DIVERSO"_L1, porLetras("O, M, T"), Dominio::Controle,
     kDOCUMENTO_DIVERSO},
    {"DOTACAO"_L1, "DOTACAO"_L1, porLetras("O, M"), Dominio::Planejamento, kDOTACAO},
    {"EMPENHO"_L1, "Empenho"_L1, porLetras("M"), Dominio::Despesa, kEMPENHO},
    {"EMPENHO_OBRA_PROJETO"_L1, "EMPENHO_OBRA_PROJETO"_L1, porLetras("M"), Dominio::Despesa,
     kEMPENHO_OBRA_PROJETO},
    {"EMPENHO_SUBFUNCAO"_L1, "EMPENHO_SUBFUNCAO"_L1, porLetras("M"), Dominio::Despesa, kEMPENHO_SUBFUNCAO},
    {"EXECUCAO_DIV_ATIVA_NAO_TRIBUT"_L1, "EXECUCAO_DIV_ATIVA_NAO_TRIBUT"_L1, porLetras("I, M"),
     Dominio::Divida, kEXECUCAO_DIV_ATIVA_NAO_TRIBUT},
    {"EXECUCAO_DIV_ATIVA_TRIBUTARIA"_L1, "EXECUCAO_DIV_ATIVA_TRIBUTARIA"_L1, porLetras("I, M"),
     Dominio::Divida, kEXECUCAO_DIV_ATIVA_TRIBUTARIA},
    {"FORNECEDOR_SANCAO"_L1, "FORNECEDOR_SANCAO"_L1, porLetras("I, M, T"), Dominio::Cadastro,
     kFORNECEDOR_SANCAO},
    {"INSCRICAO_DIV_ATIVA_NAO_TRIBUT"_L1, "INSCRICAO_DIV_ATIVA_NAO_TRIBUT"_L1, porLetras("I, M"),
     Dominio::Divida, kINSCRICAO_DIV_ATIVA_NAO_TRIBUT},
    {"INSCRICAO_DIV_ATIVA_TRIBUT"_L1, "INSCRICAO_DIV_ATIVA_TRIBUT"_L1, porLetras("I, M"), Dominio::Divida,
     kINSCRICAO_DIV_ATIVA_TRIBUT},
    {"INSCRICAO_RESTO_PAGAR"_L1, "INSCRICAO_RESTO_PAGAR"_L1, porLetras("I, M"), Dominio::Adiantamento,
     kINSCRICAO_RESTO_PAGAR},
    {"INVENTARIO_BENS_MOVEIS"_L1, "INVENTARIO_BENS_MOVEIS"_L1, porLetras("M"), Dominio::Patrimonio,
     kINVENTARIO_BENS_MOVEIS},
    {"ITEM_COMODATO_BENS_IMOVEIS"_L1, "Item_Comodato_Bens_Imoveis"_L1, porLetras("I, M"), Dominio::Patrimonio,
     kITEM_COMODATO_BENS_IMOVEIS},
    {"ITEM_COMODATO_BENS_MOVEIS"_L1, "ITEM_COMODATO_BENS_MOVEIS"_L1, porLetras("I, M"), Dominio::Patrimonio,
     kITEM_COMODATO_BENS_MOVEIS},
    {"ITEM_DEPRECIACAO_BENS_IMOVEIS"_L1, "Item_Depreciacao_Bens_Imoveis"_L1, porLetras("M"),
     Dominio::Patrimonio, kITEM_DEPRECIACAO_BENS_IMOVEIS},
    {"ITEM_DEPRECIACAO_BENS_MOVEIS"_L1, "Item_Depreciacao_Bens_Moveis"_L1, porLetras("M"),
     Dominio::Patrimonio, kITEM_DEPRECIACAO_BENS_MOVEIS},
    {"ITEM_LIQUIDACAO_EMPENHO"_L1, "ITEM_LIQUIDACAO_EMPENHO"_L1, porLetras("M"), Dominio::Despesa,
     kITEM_LIQUIDACAO_EMPENHO},
    {"ITEM_PROC_LICIT"_L1, "Item_Proc_Licit"_L1, porLetras("T"), Dominio::Licitacao, kITEM_PROC_LICIT},
    {"ITEM_REAVALIACAO_BENS_IMOVEIS"_L1, "Item_Reavaliacao_Bens_Imoveis"_L1, porLetras("M"),
     Dominio::Patrimonio, kITEM_REAVALIACAO_BENS_IMOVEIS},
    {"ITEM_REAVALIACAO_BENS_MOVEIS"_L1, "Item_Reavaliacao_Bens_Moveis"_L1, porLetras("M"),
     Dominio::Patrimonio, kITEM_REAVALIACAO_BENS_MOVEIS},
    {"ITEM_RESTO_PAGAR_NAO_PROCESSAD"_L1, "ITEM_RESTO_PAGAR_NAO_PROCESSAD"_L1, porLetras("M"),
     Dominio::Adiantamento, kITEM_RESTO_PAGAR_NAO_PROCESSAD},
    {"JUSTIFICATIVA_NAO_ENVIO_DOC"_L1, "JUSTIFICATIVA_NAO_ENVIO_DOC"_L1, porLetras("I, O, M, T"),
     Dominio::Controle, kJUSTIFICATIVA_NAO_ENVIO_DOC},
    {"LANCAMENTO_CONTABIL_DIARIO_TCE"_L1, "LANCAMENTO_CONTABIL_DIARIO_TCE"_L1, porLetras("M"),
     Dominio::Contabil, kLANCAMENTO_CONTABIL_DIARIO_TCE},
    {"LDO"_L1, "LDO"_L1, porLetras("O, M"), Dominio::Legislacao, kLDO},
    {"LDO_AMF_COMPENSACAO"_L1, "LDO_AMF_COMPENSACAO"_L1, porLetras("O"), Dominio::Legislacao,
     kLDO_AMF_COMPENSACAO},
    {"LDO_AMF_META_FISCAL"_L1, "LDO_AMF_META_FISCAL"_L1, porLetras("O"), Dominio::Legislacao,
     kLDO_AMF_META_FISCAL},
    {"LDO_AMF_RENUNCIA_REC_AUMEN_DES"_L1, "LDO_AMF_RENUNCIA_REC_AUMEN_DES"_L1, porLetras("O"),
     Dominio::Legislacao, kLDO_AMF_RENUNCIA_REC_AUMEN_DES},
    {"LDO_ARF_PASSIVO_RISCOS"_L1, "LDO_ARF_PASSIVO_RISCOS"_L1, porLetras("O"), Dominio::Legislacao,
     kLDO_ARF_PASSIVO_RISCOS},
    {"LEI"_L1, "LEI"_L1, porLetras("I, O, M"), Dominio::Legislacao, kLEI},
    {"LEI_ALTERACAO_PCCS"_L1, "LEI_ALTERACAO_PCCS"_L1, porLetras("I, M"), Dominio::Legislacao,
     kLEI_ALTERACAO_PCCS},
    {"LEI_ALTERADA"_L1, "Lei_Altera"_L1, porLetras("I, O, M"), Dominio::Planejamento, kLEI_ALTERADA},
    {"LIQUIDACAO_EMPENHO"_L1, "LIQUIDACAO_EMPENHO"_L1, porLetras("M"), Dominio::Despesa, kLIQUIDACAO_EMPENHO},
    {"LIQUIDACAO_EMPENHO_FONTE_REC"_L1, "LIQUIDACAO_EMPENHO_FONTE_REC"_L1, porLetras("M"), Dominio::Despesa,
     kLIQUIDACAO_EMPENHO_FONTE_REC},
    {"LOA"_L1, "LOA"_L1, porLetras("O, M"), Dominio::Planejamento, kLOA},
    {"LRF_AUDIENCIA_PUBLICA"_L1, "LRF_AUDIENCIA_PUBLICA"_L1, porLetras("M"), Dominio::Legislacao,
     kLRF_AUDIENCIA_PUBLICA},
    {"LRF_CRONOGRAMA_DESEMBOLSO"_L1, "LRF_CRONOGRAMA_DESEMBOLSO"_L1, porLetras("M"), Dominio::Legislacao,
     kLRF_CRONOGRAMA_DESEMBOLSO},
    {"LRF_ESTIMATIVA_IMPACTO"_L1, "LRF_ESTIMATIVA_IMPACTO"_L1, porLetras("O, M"), Dominio::Legislacao,
     kLRF_ESTIMATIVA_IMPACTO},
    {"LRF_META_ARRECADACAO"_L1, "LRF_META_ARRECADACAO"_L1, porLetras("M"), Dominio::Planejamento,
     kLRF_META_ARRECADACAO},
    {"LRF_PUBLICACAO_ANEXOS"_L1, "LRF_PUBLICACAO_ANEXOS"_L1, porLetras("M"), Dominio::Legislacao,
     kLRF_PUBLICACAO_ANEXOS},
    {"MEMBRO_COMISSAO_PROC_LICIT"_L1, "Membro_Comissao_Proc_Licit"_L1, porLetras("T"), Dominio::Licitacao,
     kMEMBRO_COMISSAO_PROC_LICIT},
    {"MEMBRO_COMISSAO_REAVALIAC_BENS"_L1, "Membro_Comissao_Reavaliac_Bens"_L1, porLetras("M"),
     Dominio::Patrimonio, kMEMBRO_COMISSAO_REAVALIAC_BENS},
    {"MEMBRO_CONSELHO_MUNICIPAL"_L1, "Membro_Conselho_Municipal"_L1, porLetras("I, M"), Dominio::Controle,
     kMEMBRO_CONSELHO_MUNICIPAL},
    {"MEMBRO_INVENTARIO_BENS_MOVEIS"_L1, "MEMBRO_INVENTARIO_BENS_MOVEIS"_L1, porLetras("M"),
     Dominio::Patrimonio, kMEMBRO_INVENTARIO_BENS_MOVEIS},
    {"MOVIMENTO_BANCO"_L1, "MOVIMENTO_BANCO"_L1, porLetras("I, M"), Dominio::Receita, kMOVIMENTO_BANCO},
    {"MOVIMENTO_CAIXA"_L1, "MOVIMENTO_CAIXA"_L1, porLetras("I, M"), Dominio::Receita, kMOVIMENTO_CAIXA},
    {"MOVIMENTO_CONTA_CONTABIL_TCEMT"_L1, "MOVIMENTO_CONTA_CONTABIL_TCEMT"_L1, porLetras("I, O, M"),
     Dominio::Contabil, kMOVIMENTO_CONTA_CONTABIL_TCEMT},
    {"MOVIMENTO_DIVIDA_PUBLICA"_L1, "Movimento_Divida_Publica"_L1, porLetras("M"), Dominio::Divida,
     kMOVIMENTO_DIVIDA_PUBLICA},
    {"MOVIMENTO_MATERIAL"_L1, "Movimento_Material"_L1, porLetras("I, M"), Dominio::Patrimonio,
     kMOVIMENTO_MATERIAL},
    {"MOVIMENTO_MATERIAL_REQUISICAO"_L1, "Movimento_Material_Requisicao"_L1, porLetras("M"),
     Dominio::Patrimonio, kMOVIMENTO_MATERIAL_REQUISICAO},
    {"MOVIMENTO_RESTO_PAGAR"_L1, "MOVIMENTO_RESTO_PAGAR"_L1, porLetras("M"), Dominio::Adiantamento,
     kMOVIMENTO_RESTO_PAGAR},
    {"NOTA_FISCAL"_L1, "NOTA_FISCAL"_L1, porLetras("M"), Dominio::Despesa, kNOTA_FISCAL},
    {"ORGAO"_L1, "ORGAO"_L1, porLetras("I, O, M"), Dominio::Cadastro, kORGAO},
    {"ORGAO_TIPO"_L1, "ORGAO_TIPO"_L1, porLetras("O, M"), Dominio::Cadastro, kORGAO_TIPO},
    {"PAGAMENTO_EMPENHO"_L1, "PAGAMENTO_EMPENHO"_L1, porLetras("M"), Dominio::Despesa, kPAGAMENTO_EMPENHO},
    {"PAGAMENTO_EMPENHO_DOCUMENTO"_L1, "PAGAMENTO_EMPENHO_DOCUMENTO"_L1, porLetras("M"), Dominio::Despesa,
     kPAGAMENTO_EMPENHO_DOCUMENTO},
    {"PAGAMENTO_EMPENHO_LIQUIDACAO"_L1, "PAGAMENTO_EMPENHO_LIQUIDACAO"_L1, porLetras("M"), Dominio::Despesa,
     kPAGAMENTO_EMPENHO_LIQUIDACAO},
    {"PARTICIPACAO_PROC_LICIT_ITEM"_L1, "Participacao_Proc_Licit_Item"_L1, porLetras("T"), Dominio::Licitacao,
     kPARTICIPACAO_PROC_LICIT_ITEM},
    {"PARTICIPACAO_PROC_LICIT_LOTE"_L1, "PARTICIPACAO_PROC_LICIT_LOTE"_L1, porLetras("T"), Dominio::Licitacao,
     kPARTICIPACAO_PROC_LICIT_LOTE},
    {"PARTICIPANTE_CONVENIO"_L1, "Participante_Convenio"_L1, porLetras("I, M"), Dominio::Contrato,
     kPARTICIPANTE_CONVENIO},
    {"PARTICIPANTE_CONVENIO_CERTIDAO"_L1, "PARTICIPANTE_CONVENIO_CERTIDAO"_L1, porLetras("I, M"),
     Dominio::Contrato, kPARTICIPANTE_CONVENIO_CERTIDAO},
    {"PARTICIPANTE_PROC_LICIT"_L1, "Participante_Proc_Licit"_L1, porLetras("T"), Dominio::Licitacao,
     kPARTICIPANTE_PROC_LICIT},
    {"PARTICIPANTE_PROC_LICIT_CERTID"_L1, "Participante_Proc_Licit_Certid"_L1, porLetras("T"),
     Dominio::Licitacao, kPARTICIPANTE_PROC_LICIT_CERTID},
    {"PPA"_L1, "PPA"_L1, porLetras("O, M"), Dominio::Planejamento, kPPA},
    {"PPA_EXECUCAO"_L1, "PPA_EXECUCAO"_L1, porLetras("M"), Dominio::Planejamento, kPPA_EXECUCAO},
    {"PRESTACAO_CONTAS_ADIANTAMENTO"_L1, "PRESTACAO_CONTAS_ADIANTAMENTO"_L1, porLetras("M"),
     Dominio::Adiantamento, kPRESTACAO_CONTAS_ADIANTAMENTO},
    {"PRESTACAO_CONTAS_ADIANT_DOC"_L1, "PRESTACAO_CONTAS_ADIANT_DOC"_L1, porLetras("M"),
     Dominio::Adiantamento, kPRESTACAO_CONTAS_ADIANT_DOC},
    {"PRESTACAO_CONTAS_CONVENIO"_L1, "PRESTACAO_CONTAS_CONVENIO"_L1, porLetras("M"), Dominio::Contrato,
     kPRESTACAO_CONTAS_CONVENIO},
    {"PREVIDENCIA_BENEFICIO"_L1, "Previdencia_Beneficio"_L1, porLetras("M"), Dominio::Controle,
     kPREVIDENCIA_BENEFICIO},
    {"PREVIDENCIA_CONTRIBUICAO"_L1, "Previdencia_Contribuicao"_L1, porLetras("M"), Dominio::Controle,
     kPREVIDENCIA_CONTRIBUICAO},
    {"PREVIDENCIA_FOLHA_SEGURADO"_L1, "Previdencia_Folha_Segurado"_L1, porLetras("M"), Dominio::Controle,
     kPREVIDENCIA_FOLHA_SEGURADO},
    {"PREVIDENCIA_ORIGEM_RECURSO"_L1, "Previdencia_Origem_Recurso"_L1, porLetras("M"), Dominio::Controle,
     kPREVIDENCIA_ORIGEM_RECURSO},
    {"PREVISAO_RECEITA"_L1, "PREVISAO_RECEITA"_L1, porLetras("O, M"), Dominio::Planejamento,
     kPREVISAO_RECEITA},
    {"PROCESSO_LICITATORIO"_L1, "Processo_Licitatorio"_L1, porLetras("T"), Dominio::Licitacao,
     kPROCESSO_LICITATORIO},
    {"PROCESSO_LICITATORIO_DOCUMENTO"_L1, "PROCESSO_LICITATORIO_DOCUMENTO"_L1, porLetras("T"),
     Dominio::Licitacao, kPROCESSO_LICITATORIO_DOCUMENTO},
    {"PROCESSO_LICITATORIO_DOTACAO"_L1, "Processo_Licitatorio_Dotacao"_L1, porLetras("T"), Dominio::Licitacao,
     kPROCESSO_LICITATORIO_DOTACAO},
    {"PROCESSO_LICITATORIO_SITUACAO"_L1, "Processo_Licitatorio_Situacao"_L1, porLetras("T"),
     Dominio::Licitacao, kPROCESSO_LICITATORIO_SITUACAO},
    {"PROC_LICIT_ABERTURA_RETIFIC"_L1, "Proc_Licit_Abertura_Retific"_L1, porLetras("T"), Dominio::Licitacao,
     kPROC_LICIT_ABERTURA_RETIFIC},
    {"PROC_LICIT_LOTE"_L1, "PROC_LICIT_LOTE"_L1, porLetras("T"), Dominio::Licitacao, kPROC_LICIT_LOTE},
    {"PRODUTO_UNIDADE_MEDIDA"_L1, "PRODUTO_UNIDADE_MEDIDA"_L1, porLetras("O, M"), Dominio::Cadastro,
     kPRODUTO_UNIDADE_MEDIDA},
    {"PROGRAMA"_L1, "PROGRAMA"_L1, porLetras("O, M"), Dominio::Planejamento, kPROGRAMA},
    {"PROJETO_ATIVIDADE"_L1, "PROJETO_ATIVIDADE"_L1, porLetras("O, M"), Dominio::Planejamento,
     kPROJETO_ATIVIDADE},
    {"PUBLICACAO_CONTRATO"_L1, "Publicacao_Contrato"_L1, porLetras("M"), Dominio::Contrato,
     kPUBLICACAO_CONTRATO},
    {"PUBLICACAO_CONVENIO"_L1, "Publicacao_Convenio"_L1, porLetras("M"), Dominio::Contrato,
     kPUBLICACAO_CONVENIO},
    {"REAVALIACAO_BENS"_L1, "Reavaliacao_Bens"_L1, porLetras("M"), Dominio::Patrimonio, kREAVALIACAO_BENS},
    {"RECEITA_ARRECADADA_BCO"_L1, "RECEITA_ARRECADADA_BCO"_L1, porLetras("M"), Dominio::Receita,
     kRECEITA_ARRECADADA_BCO},
    {"RECEITA_ARRECADADA_OUTROS"_L1, "RECEITA_ARRECADADA_OUTROS"_L1, porLetras("M"), Dominio::Receita,
     kRECEITA_ARRECADADA_OUTROS},
    {"RECEITA_RESSARCIMENTO"_L1, "RECEITA_RESSARCIMENTO"_L1, porLetras("M"), Dominio::Receita,
     kRECEITA_RESSARCIMENTO},
    {"RECIBO_PAGTO_EVENTUAL"_L1, "RECIBO_PAGTO_EVENTUAL"_L1, porLetras("M"), Dominio::Despesa,
     kRECIBO_PAGTO_EVENTUAL},
    {"REMUNERACAO_RESPONSAVEL"_L1, "REMUNERACAO_RESPONSAVEL"_L1, porLetras("I, M"), Dominio::Cadastro,
     kREMUNERACAO_RESPONSAVEL},
    {"RESPONSAVEL"_L1, "RESPONSAVEL"_L1, porLetras("M"), Dominio::Cadastro, kRESPONSAVEL},
    {"RESPONSAVEL_DECLARACAO_BEM"_L1, "RESPONSAVEL_DECLARACAO_BEM"_L1, porLetras("M"), Dominio::Cadastro,
     kRESPONSAVEL_DECLARACAO_BEM},
    {"RESPONSAVEL_PERIODO_ATIVIDADE"_L1, "RESPONSAVEL_PERIODO_ATIVIDADE"_L1, porLetras("M"),
     Dominio::Cadastro, kRESPONSAVEL_PERIODO_ATIVIDADE},
    {"RESPONSAVEL_SALDO_DIVIDA"_L1, "RESPONSAVEL_SALDO_DIVIDA"_L1, porLetras("M"), Dominio::Cadastro,
     kRESPONSAVEL_SALDO_DIVIDA},
    {"REUNIAO_CONSELHO_MUNICIPAL"_L1, "Reuniao_Conselho_Municipal"_L1, porLetras("M"), Dominio::Controle,
     kREUNIAO_CONSELHO_MUNICIPAL},
    {"SEGURO_OBRIGATORIO_VEICULO"_L1, "SEGURO_OBRIGATORIO_VEICULO"_L1, porLetras("M"), Dominio::Patrimonio,
     kSEGURO_OBRIGATORIO_VEICULO},
    {"SOLICITACAO"_L1, "SOLICITACAO"_L1, porLetras("M"), Dominio::Adiantamento, kSOLICITACAO},
    {"SUBCONTRATACAO_PROC_LICIT"_L1, "SUBCONTRATACAO_PROC_LICIT"_L1, porLetras("T"), Dominio::Licitacao,
     kSUBCONTRATACAO_PROC_LICIT},
    {"TRANSFERENCIA_BANCARIA"_L1, "TRANSFERENCIA_BANCARIA"_L1, porLetras("M"), Dominio::Receita,
     kTRANSFERENCIA_BANCARIA},
    {"TRANSFERENCIA_FINANCEIRA_PRVST"_L1, "TRANSFERENCIA_FINANCEIRA_PRVST"_L1, porLetras("O"),
     Dominio::Receita, kTRANSFERENCIA_FINANCEIRA_PRVST},
    {"TRANSFERENCIA_FINANCEIRA_RLZD"_L1, "TRANSFERENCIA_FINANCEIRA_RLZD"_L1, porLetras("M"), Dominio::Receita,
     kTRANSFERENCIA_FINANCEIRA_RLZD},
    {"UG_DESPESA"_L1, "UG_DESPESA"_L1, porLetras("M"), Dominio::Receita, kUG_DESPESA},
    {"UG_RECEITA"_L1, "UG_RECEITA"_L1, porLetras("M"), Dominio::Receita, kUG_RECEITA},
    {"UNIDADE_ORCAMENTARIA"_L1, "UNIDADE_ORCAMENTARIA"_L1, porLetras("I, O, M"), Dominio::Cadastro,
     kUNIDADE_ORCAMENTARIA},
    {"USO_MENSAL_VEICULO"_L1, "Uso_Mensal_Veiculo"_L1, porLetras("M"), Dominio::Patrimonio,
     kUSO_MENSAL_VEICULO},
    {"VEICULO"_L1, "Veiculo"_L1, porLetras("I, M"), Dominio::Patrimonio, kVEICULO},
};
// clang-format on

// Datasets declared in the data module for types that no generator fills.
constexpr Dataset kDeclarados[] = {
    {"Empenho_Obra"_L1, {}},
    {"Publicacao_Proc_Licit"_L1, {}},
    {"Prorrogacao_Cancel_Proc_Licit"_L1, {}},
    {"Engenheiro"_L1, {}},
    {"Obra"_L1, {}},
    {"Obra_Engenheiro_Inicio"_L1, {}},
    {"Obra_Engenheiro_Fim"_L1, {}},
    {"Obra_Historico"_L1, {}},
    {"Obra_item"_L1, {}},
    {"Previdencia_Despesa_Realizada"_L1, {}},
};

// Programmes and actions of the plan as they stand at a date (guideline and plan changes).
constexpr Campo kXMLProg[] = {I("CODPROG"),     I("CODLEI"), S("PROGRAMA", 4), S("PPA", 1),
                              S("JUSTIF", 255), S("LDO", 1), I("CODLEI_LDO"),  S("TIPO_LANC", 2)};

// This is the only layout in the file that uses R, so it is the only source of real columns.
// tabelaValida checks it together with kXMLProg, although neither belongs to kLayouts.
constexpr Campo kXmlAcao[] = {
    I("CODPROG"),    I("CODACAO"),    I("EMPRESA"),   S("FUNCAO", 2), S("SUBFUNCAO", 3), S("TIPO_LANC", 2),
    R("ANO1_INI"),   R("ANO1_ALT"),   R("ANO1_FIM"),  R("ANO2_INI"),  R("ANO2_ALT"),     R("ANO2_FIM"),
    R("ANO3_INI"),   R("ANO3_ALT"),   R("ANO3_FIM"),  R("ANO4_INI"),  R("ANO4_ALT"),     R("ANO4_FIM"),
    R("META1_INI"),  R("META1_ALT"),  R("META1_FIM"), R("META2_INI"), R("META2_ALT"),    R("META2_FIM"),
    R("META3_INI"),  R("META3_ALT"),  R("META3_FIM"), R("META4_INI"), R("META4_ALT"),    R("META4_FIM"),
    S("CODLEI", 20), S("PROJATIV", 4)};

// Working datasets; those without fields take them from a query or a loaded file.
constexpr Dataset kTrabalho[] = {
    {"CdsGeral"_L1, {}},         {"CdsTemp"_L1, {}},
    {"CdsVer"_L1, {}},           {"CdsVer2"_L1, {}},
    {"CdsXMLProg"_L1, kXMLProg}, {"CdsXmlAcao"_L1, kXmlAcao},
    {"cdsItens"_L1, {}},         {"Participacao_Proc_Licit_Item_TEMP"_L1, {}},
};

// Compile-time checks of the table: what a slip of the keyboard would break.

constexpr char maiuscula(char c)
{
    // Upper-cases only the ASCII letters a to z and passes every other byte, including '_' and
    // digits, through unchanged. For example, 'e' becomes 'E' and '_' stays '_'.
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// Equality that ignores ASCII case, usable at compile time. For example, "Emp_Numero" and
// "EMP_NUMERO" compare equal, while "EMP_Numero" and "EMP_Numer" do not.
constexpr bool mesmoNome(QLatin1StringView a, QLatin1StringView b)
{
    // Names of different length can never match, and returning here also keeps the loop below from
    // reading past the end of b.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        // Each byte pair is compared after folding, and the first mismatch ends the comparison.
        if (maiuscula(a.data()[i]) != maiuscula(b.data()[i]))
            return false;
    }
    return true;
}

// Checks one field list: it must not be empty, each name must be non-empty, text fields and only
// text fields must have a positive width, and no two names may match regardless of case.
constexpr bool camposValidos(std::span<const Campo> campos)
{
    // An empty list fails, so every entry of kLayouts must have at least one field. The field-less
    // entries in kDeclarados and kTrabalho are never passed here.
    if (campos.empty())
        return false;
    for (std::size_t i = 0; i < campos.size(); ++i) {
        const Campo &c = campos[i];
        // The type and width must agree both ways. S("X", 0) fails because it is text without a
        // width, and an integer field given width 5 would fail because it is not text yet has a
        // width.
        if (c.nome.isEmpty() || (c.tipo == Tipo::Texto) != (c.largura > 0))
            return false;
        // Compares each name with every later one, so every pair is tested exactly once. The cost
        // grows with the square of the field count but is paid only at compile time.
        for (std::size_t j = i + 1; j < campos.size(); ++j) {
            // Uses the case-folding comparison, so "CG_Identificacao" and "CG_IDENTIFICACAO" in
            // the same array count as a repeat.
            if (mesmoNome(c.nome, campos[j].nome))
                return false;
        }
    }
    return true;
}

// Strict byte order of two names.
constexpr bool antes(QLatin1StringView a, QLatin1StringView b)
{
    // Compares bytes up to the shorter length, and the first differing byte decides the order. For
    // example, "PROCESSO_LICITATORIO" comes before "PROC_LICIT_ABERTURA_RETIFIC" because at index
    // 4 'E' is less than '_', which matches the order of kLayouts.
    for (qsizetype i = 0; i < a.size() && i < b.size(); ++i) {
        if (a.data()[i] != b.data()[i])
            return a.data()[i] < b.data()[i];
    }
    // When one name is a prefix of the other, the shorter comes first, so "CONTRATO" sorts before
    // "CONTRATO_APOSTILAMENTO". Equal names give false, which makes a repeated file name fail the
    // strict-order check.
    return a.size() < b.size();
}

// Checks the whole table: each entry's own contents, the strict ascending byte order of the file
// names, uniqueness of those names regardless of case, and the field lists of the two working
// layouts that have fields.
constexpr bool tabelaValida()
{
    for (std::size_t i = 0; i < std::size(kLayouts); ++i) {
        const Layout &l = kLayouts[i];
        // Each entry needs a group value that tests true, a non-empty dataset name and a field
        // list that camposValidos accepts.
        if (!l.grupos || l.dataset.isEmpty() || !camposValidos(l.campos))
            return false;
        // Each file name must be strictly greater than the one before it. A new entry must
        // therefore be placed at its byte-order position; for example, "LIQUIDACAO_EMPENHO" must
        // come before "LIQUIDACAO_EMPENHO_FONTE_REC".
        if (i > 0 && !antes(kLayouts[i - 1].arquivo, l.arquivo))
            return false;
        // Byte order alone lets names that differ only in case, such as "Lei" and "LEI", sit
        // apart. This pairwise case-folding check rejects them anyway, matching the
        // case-insensitive lookup in porArquivo.
        for (std::size_t j = i + 1; j < std::size(kLayouts); ++j) {
            if (mesmoNome(l.arquivo, kLayouts[j].arquivo))
                return false;
        }
    }
    // Only the working layouts kXMLProg and kXmlAcao are checked here. Dataset names are not
    // checked for uniqueness anywhere.
    return camposValidos(kXMLProg) && camposValidos(kXmlAcao);
}

// Pins the number of file types. Adding or removing an entry in kLayouts stops the build until
// this count is changed to match.
static_assert(std::size(kLayouts) == 160, "the court takes 160 generated file types");
// Any failed rule in tabelaValida stops compilation. The message lists every possible cause,
// because the check cannot say which entry failed.
static_assert(tabelaValida(), "file out of order, repeated file or field name, empty layout or bad width");

// Returns the name without a trailing ".XML" suffix, matched regardless of case, or the name
// unchanged when it has no such suffix.
QAnyStringView semExtensao(QAnyStringView nome)
{
    // visit hands the lambda the view's own encoding (Latin-1, UTF-8 or UTF-16), so slicing needs
    // no conversion. The result refers to the caller's characters and must not outlive them.
    return nome.visit([](auto s) -> QAnyStringView {
        // The length guard keeps last(4) in range. For example, "empenho.xml" becomes "empenho",
        // "EMPENHO" and "XML" are returned unchanged, and "A.XML.XML" loses only one suffix,
        // giving "A.XML".
        if (s.size() >= 4 && QAnyStringView::compare(s.last(4), u".XML", Qt::CaseInsensitive) == 0)
            return s.chopped(4);
        return s;
    });
}

} // namespace

// Maps a field type to its type token: "string" for text, "i4" for integers and "r8" for reals.
QLatin1StringView tipoPacote(Tipo tipo)
{
    switch (tipo) {
    case Tipo::Texto:
        return "string"_L1;
    case Tipo::Inteiro:
        return "i4"_L1;
    case Tipo::Real:
        return "r8"_L1;
    }
    // Reached only for a Tipo value outside the three named cases, in which case it returns an
    // empty view.
    return {};
}

// Maps each domain to its lower-case name. Every enumerator listed in the switch has its own
// string.
QLatin1StringView nomeDominio(Dominio dominio)
{
    switch (dominio) {
    case Dominio::Cadastro:
        return "cadastro"_L1;
    case Dominio::Planejamento:
        return "planejamento"_L1;
    case Dominio::Despesa:
        return "despesa"_L1;
    case Dominio::Receita:
        return "receita"_L1;
    case Dominio::Contabil:
        return "contabil"_L1;
    case Dominio::Licitacao:
        return "licitacao"_L1;
    case Dominio::Contrato:
        return "contrato"_L1;
    case Dominio::Patrimonio:
        return "patrimonio"_L1;
    case Dominio::Divida:
        return "divida"_L1;
    case Dominio::Controle:
        return "controle"_L1;
    case Dominio::Adiantamento:
        return "adiantamento"_L1;
    case Dominio::Legislacao:
        return "legislacao"_L1;
    }
    // Reached only for a Dominio value outside the listed cases, in which case it returns an empty
    // view.
    return {};
}

// Builds the file name from arquivo, not from the dataset name. For example, the entry whose
// dataset is "Empenho" yields "EMPENHO.XML", and porArquivo accepts that result back.
QString Layout::nomeArquivo() const
{
    return arquivo + ".XML"_L1;
}

// Searches this layout's fields in order, ignoring case, and returns the position of the match or
// -1 if none matches. The compile-time checks allow at most one match. For example, "emp_numero"
// on EMPENHO gives 2, after ORG_Codigo at 0 and UNOR_Codigo at 1.
int Layout::indiceCampo(QAnyStringView nome) const
{
    for (std::size_t i = 0; i < campos.size(); ++i) {
        // The position returned is the same as the column index in the dataset that criarDataSet
        // builds, because definicoes keeps the field order.
        if (QAnyStringView::compare(nome, campos[i].nome, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

// Returns every file layout in ascending byte order of the file name, as enforced at compile time.
// The span refers to static data and stays valid for the whole run.
std::span<const Layout> todos()
{
    return kLayouts;
}

// Finds a layout by file name, with or without a .XML suffix and regardless of case; it returns a
// pointer into the static table, or nullptr if nothing matches.
const Layout *porArquivo(QAnyStringView nome)
{
    const QAnyStringView tipo = semExtensao(nome);
    // The scan is linear and does not use the table's sorted order. The result would stay the same
    // if the order rule were removed.
    for (const Layout &l : kLayouts) {
        // Only arquivo is compared, never the dataset name. For example, "contrato.xml" finds the
        // CONTRATO entry, but "Contratos", that entry's dataset name, gives nullptr.
        if (QAnyStringView::compare(tipo, l.arquivo, Qt::CaseInsensitive) == 0)
            return &l;
    }
    return nullptr;
}

// Turns a field list into FieldDef entries, one per field and in the same order. Each Latin-1 name
// is converted to a QString, and only text fields pass on their width.
QList<FieldDef> definicoes(std::span<const Campo> campos)
{
    QList<FieldDef> defs;
    // Reserving the full count up front avoids the list growing again as entries are appended.
    defs.reserve(qsizetype(campos.size()));
    for (const Campo &c : campos) {
        switch (c.tipo) {
        case Tipo::Texto:
            // The width comes straight from the table. S guarantees it is positive for every entry
            // that passed the compile-time checks.
            defs.append(FieldDef::text(QString(c.nome), c.largura));
            break;
        case Tipo::Inteiro:
            // Integer and real fields carry width 0 in the table, so no width is passed to their
            // FieldDef.
            defs.append(FieldDef::integer(QString(c.nome)));
            break;
        case Tipo::Real:
            defs.append(FieldDef::real(QString(c.nome)));
            break;
        }
    }
    return defs;
}

// Builds a DataSet whose columns are exactly this layout's fields, in file order, so a column
// index equals what indiceCampo returns for that name.
DataSet criarDataSet(const Layout &layout)
{
    return DataSet(definicoes(layout.campos));
}

// Returns the datasets that are declared but that no generator fills. Each has an empty field
// list, and they are not part of the compile-time checks.
std::span<const Dataset> declaradosSemArquivo()
{
    return kDeclarados;
}

// Returns the working datasets. Most of them have no fields and take their columns from a query or
// a loaded file; only CdsXMLProg and CdsXmlAcao have fixed fields.
std::span<const Dataset> trabalho()
{
    return kTrabalho;
}

// Finds a working dataset by exact, case-sensitive name and returns a pointer into the static
// table, or nullptr if nothing matches. Unlike porArquivo it does not fold case: "CdsXMLProg" is
// found but "cdsxmlprog" is not. It searches kTrabalho only, never kLayouts or kDeclarados.
const Dataset *datasetTrabalho(QLatin1StringView nome)
{
    for (const Dataset &d : kTrabalho) {
        if (d.nome == nome)
            return &d;
    }
    return nullptr;
}

} // namespace Layouts
