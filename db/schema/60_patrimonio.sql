/*
 * Permanent assets: the register (PT_CADPAT), movements (acquisition 'A', write-off 'B',
 * revaluation 'R'), sectors and destinations, commitments that bought an asset, write-off
 * reasons, commissions (revaluation, depreciation, inventory) and their members.
 *
 * The asset class comes from BALCO_PAT: '3311...' movable goods, '3312...' real estate.
 * ORIG_PAT: 'C' purchase, 'D' donation, 'F' own production, 'P' exchange, 'I' balance
 * incorporation, 'O' loan for use (ORIGTIPO_PAT 'CEDIDO' or 'RECEBIDO').
 */

CREATE TABLE PT_CADPATD (
    CODIGO_DES  INTEGER NOT NULL,
    EMPRESA_DES INTEGER,
    ORGAO_DES   VARCHAR(2),
    UNIDADE_DES VARCHAR(2),
    CONSTRAINT PK_PT_CADPATD PRIMARY KEY (CODIGO_DES)
);

CREATE TABLE PT_CADPATS (
    CODIGO_SET     INTEGER NOT NULL,
    CODIGO_DES_SET INTEGER,
    NOSET_SET      VARCHAR(120),              /* sector name */
    CONSTRAINT PK_PT_CADPATS PRIMARY KEY (CODIGO_SET)
);

CREATE TABLE PT_CADBAI (
    CODIGO_BAI    INTEGER NOT NULL,
    DESCRICAO_BAI VARCHAR(60),                /* 'VENDA', 'DOAÇÃO', 'FURTO', ... */
    CONSTRAINT PK_PT_CADBAI PRIMARY KEY (CODIGO_BAI)
);

CREATE TABLE PT_COMISSAO_REAV (
    CODIGO_COM     INTEGER NOT NULL,
    PORTARIA_COM   VARCHAR(20),
    DTPORTARIA_COM DATE,
    CONSTRAINT PK_PT_COMISSAO_REAV PRIMARY KEY (CODIGO_COM)
);

CREATE TABLE PT_MEMBRO_COM_REAV (
    CODIGO_COM_MEM INTEGER,
    MATRIC_MEM     VARCHAR(20)
);

CREATE TABLE PT_CADPAT (
    CODIGO_PAT         INTEGER NOT NULL,
    EMPRESA_PAT        INTEGER,
    CODIGO_GRU_PAT     INTEGER,               /* group */
    CHAPA_PAT          VARCHAR(10),           /* plate */
    DISCR_PAT          VARCHAR(1000),
    PROPRI_PAT         VARCHAR(120),          /* location (real estate) */
    OBS_PAT            VARCHAR(1000),
    DATAE_PAT          DATE,                  /* acquired */
    ORIG_PAT           VARCHAR(1),
    ORIGTIPO_PAT       VARCHAR(20),
    BALCO_PAT          VARCHAR(15),
    DTPAG_PAT          DATE,                  /* written off */
    CODIGO_BAI_PAT     INTEGER,
    CPFCNPJ_DOACAO_PAT VARCHAR(18),
    NOME_DOACAO_PAT    VARCHAR(60),
    LEI_PAT            VARCHAR(10),           /* law or loan term '00012/2013' */
    DATA_LEI_PAT       DATE,
    DTPRAZOCOM_PAT     DATE,                  /* end of the loan for use */
    NEMPG_PAT          INTEGER,
    NOTA_PAT           VARCHAR(10),           /* invoice */
    CODIGO_CAR_PAT     INTEGER,               /* registry office (DESFOR) */
    CODIGO_FOR_PAT     INTEGER,               /* supplier (DESFOR) */
    CODIGO_SET_PAT     INTEGER,
    CONSTRAINT PK_PT_CADPAT PRIMARY KEY (CODIGO_PAT)
);
CREATE INDEX IX_PT_CADPAT_DATAE ON PT_CADPAT (DATAE_PAT);

CREATE TABLE PT_MOVBEM (
    CODIGO_PAT_MOV         INTEGER,
    TIPO_MOV               VARCHAR(1),
    DATA_MOV               DATE,
    VALOR_MOV              NUMERIC(15,2),
    CODIGO_COM_MOV         INTEGER,
    CODIGO_BAI_MOV         INTEGER,
    PROCLIC_MOV            VARCHAR(9),
    NUMLIC_MOV             VARCHAR(9),
    DOCUMENTO_MOV          VARCHAR(10),       /* law of the write-off */
    BOLETIM_OCORRENCIA_MOV VARCHAR(20),
    PROC_ADM_MOV           VARCHAR(16)
);
CREATE INDEX IX_PT_MOVBEM_PAT ON PT_MOVBEM (CODIGO_PAT_MOV);
CREATE INDEX IX_PT_MOVBEM_DATA ON PT_MOVBEM (DATA_MOV);

CREATE TABLE PT_CADPAT_EMPEN (
    CODIGO_PAT_PTE INTEGER,
    PKEMP_PTE      INTEGER,
    NEMPG_PTE      INTEGER,
    ANOEMP_PTE     VARCHAR(4)
);
CREATE INDEX IX_PT_CADPAT_EMPEN_PAT ON PT_CADPAT_EMPEN (CODIGO_PAT_PTE);
