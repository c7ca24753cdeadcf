/*
 * Expenditure execution: creditors, commitments (empenhos), liquidations and their parts,
 * payment orders and their apportionment by account, withholdings, invoices, advances and
 * their rendering of accounts, daily allowances, year-end remainders.
 *
 * A commitment is identified by PKEMP; its number NEMPG and date DATAE form the court's
 * NNNNNN/AAAA. TPEM: 'OR', 'GL', 'ES' commitments, 'AN' annulment, 'AD' advance, 'DA' refund of
 * an advance, 'RD' never reported. Liquidations are rows of DESSUB (see VIEWLIQ).
 */

/* Creditors and suppliers (CADASTRO_GERAL and every file that names a CPF/CNPJ). */
CREATE TABLE DESFOR (
    CODIF             INTEGER NOT NULL,
    NOME              VARCHAR(60),
    INSMF             VARCHAR(18),            /* CPF or CNPJ, masked */
    CODTIP            VARCHAR(2),             /* '01' company, '02' person */
    TIPO_EMPRESA_TCE  VARCHAR(1),
    TIPO_EMPRESA      VARCHAR(3),             /* 'ME', 'EPP', ... */
    SIMPLESNACIONAL   VARCHAR(1),
    NACIONALIDADE     VARCHAR(20),
    ENDER             VARCHAR(50),
    NUMERO            VARCHAR(10),
    COMPL             VARCHAR(20),
    BAIRRO            VARCHAR(30),
    CEPCI             VARCHAR(40),            /* city name */
    CODCIDADE         VARCHAR(7),             /* municipality code */
    UF                VARCHAR(2),
    CEP               VARCHAR(9),
    TELEF             VARCHAR(20),
    FAX               VARCHAR(20),
    EMAIL             VARCHAR(70),
    INSCIM            VARCHAR(20),            /* municipal registration */
    INEST             VARCHAR(20),            /* state registration */
    MATRICULA         VARCHAR(20),            /* registration of an official (advances) */
    DTCAD             DATE,                   /* registration date */
    CONSTRAINT PK_DESFOR PRIMARY KEY (CODIF)
);
CREATE INDEX IX_DESFOR_INSMF ON DESFOR (INSMF);

/* Municipalities (supplier's municipality code by city name). */
CREATE TABLE TABMUNICIPIO (
    CODIGO      VARCHAR(7) NOT NULL,
    NOMECIDADE  VARCHAR(40),
    UF          VARCHAR(2),
    CONSTRAINT PK_TABMUNICIPIO PRIMARY KEY (CODIGO)
);

/* Partners of a supplier (CADASTRO_GERAL_SOCIO). */
CREATE TABLE DESFOR_SOCIOS (
    CODIF          INTEGER NOT NULL,
    CODIF_SOCIO    INTEGER NOT NULL,
    DT_JUNTACOMER  DATE,
    CONSTRAINT PK_DESFOR_SOCIOS PRIMARY KEY (CODIF, CODIF_SOCIO)
);

/* Sanctions of suppliers (FORNECEDOR_SANCAO). */
CREATE TABLE DESFOR_BLOQUEIOHIS (
    CODIGO         INTEGER NOT NULL,
    CODIF          INTEGER,
    CODPENALIDADE  INTEGER,                   /* the court's sanction type */
    DATA_BLOQ      DATE,
    DATA_BLOQ_FIM  DATE,
    CONSTRAINT PK_DESFOR_BLOQUEIOHIS PRIMARY KEY (CODIGO)
);

/* Registration certificates of suppliers (tender participants, contractors, agreements). */
CREATE TABLE DESFORCRC (
    CODCRC        INTEGER NOT NULL,
    CODIF         INTEGER,
    DOCNUMCRC     VARCHAR(25),
    TIPOCERT_TCE  VARCHAR(2),
    DATAEMICRC    DATE,
    DATAFIM       DATE,
    CONSTRAINT PK_DESFORCRC PRIMARY KEY (CODCRC)
);
CREATE INDEX IX_DESFORCRC_CODIF ON DESFORCRC (CODIF);

/* Commitments and the entries that reduce them. */
CREATE TABLE DESPES (
    PKEMP           INTEGER NOT NULL,
    PKEMPA          INTEGER,                  /* annulment: the commitment annulled */
    NEMPG           INTEGER,                  /* commitment number */
    DATAE           DATE,
    TPEM            VARCHAR(2),
    FICHA           INTEGER,
    CODIF           INTEGER,
    VADEM           NUMERIC(15,2),            /* value (negative for annulments) */
    ANULA           NUMERIC(15,2),            /* amount annulled (daily allowances) */
    DTPAG           DATE,                     /* payment date (daily allowances) */
    PRODU           VARCHAR(1000),            /* history */
    CATEC           VARCHAR(15),
    CATEGORIA       VARCHAR(1),
    GRUPO           VARCHAR(1),
    MODALIDADE      VARCHAR(2),
    ELEMENTO        VARCHAR(2),
    DESDOBRO        VARCHAR(2),
    BALCO_TCE       VARCHAR(15),
    LICIT           VARCHAR(60),              /* tender modality text */
    PROCLIC         VARCHAR(9),               /* tender number '000012/13' */
    NUMLICMOD       VARCHAR(7),               /* tender number by modality */
    TIPO_FUNDMT     VARCHAR(1),               /* ground of a direct purchase */
    CONTRATO        VARCHAR(7),
    CONVENIO        INTEGER,
    CODOBRA         INTEGER,
    TCEMT_TIPOENG   VARCHAR(2),               /* engineering service type */
    TCEMT_CODGOBRAS VARCHAR(20),              /* works code at the court */
    TCEMT_DIVIDA    INTEGER,                  /* public debt paid (TCEMT_DIVIDAPUBLICA.CODIGO) */
    /* remainders: classification of the year the commitment was made */
    CODLO_ANT       VARCHAR(7),
    CFPRO_ANT       VARCHAR(20),
    CATEC_ANT       VARCHAR(15),
    GRUPO_TCE       VARCHAR(5),               /* remainder-source mapping screen writes it */
    CONSTRAINT PK_DESPES PRIMARY KEY (PKEMP)
);
CREATE INDEX IX_DESPES_FICHA ON DESPES (FICHA);
CREATE INDEX IX_DESPES_DATAE ON DESPES (DATAE);
CREATE INDEX IX_DESPES_NEMPG ON DESPES (NEMPG, DATAE);
CREATE INDEX IX_DESPES_PKEMPA ON DESPES (PKEMPA);
CREATE INDEX IX_DESPES_CONVENIO ON DESPES (CONVENIO);

/*
 * Liquidations of a commitment (sub-commitments). A liquidation row has NUMLIQ equal to NUMSUB
 * (or null); a part of a liquidation paid separately has NUMLIQ = the liquidation it pays.
 * A liquidation annulment has a negative VADEM and NUMSUBA = the liquidation annulled.
 * VADEM, DOC, PRODU and VENCI are what VIEWLIQ shows of a liquidation.
 */
CREATE TABLE DESSUB (
    PKEMP          INTEGER NOT NULL,
    NUMSUB         INTEGER NOT NULL,
    NUMLIQ         INTEGER,
    NUMSUBA        INTEGER,
    DATAE          DATE,
    VADEM          NUMERIC(15,2),
    DOC            VARCHAR(60),               /* document: 'NOTA FISCAL', 'RECIBO', ... */
    PRODU          VARCHAR(1000),
    VENCI          DATE,                      /* due date */
    DTPAG          DATE,                      /* payment date */
    PARCELA_DIVIDA INTEGER,                   /* instalment of the public debt paid */
    CONSTRAINT PK_DESSUB PRIMARY KEY (PKEMP, NUMSUB)
);
CREATE INDEX IX_DESSUB_DATAE ON DESSUB (DATAE);

/* Payment orders. */
CREATE TABLE ORDPAG (
    ORDPG       INTEGER NOT NULL,
    ORDPGSEQ    INTEGER,                      /* receipt number */
    DATAE       DATE,
    DTPAG       DATE,
    VALOR       NUMERIC(15,2),
    COMP        VARCHAR(1),                   /* 'S' complete */
    PRODU       VARCHAR(1000),
    CONSTRAINT PK_ORDPAG PRIMARY KEY (ORDPG)
);
CREATE INDEX IX_ORDPAG_DTPAG ON ORDPAG (DTPAG);

/* Sub-commitments in a payment order. */
CREATE TABLE SUBORD (
    PKEMP       INTEGER NOT NULL,
    NUMSUB      INTEGER NOT NULL,
    ORDPG       INTEGER NOT NULL,
    VALOR       NUMERIC(15,2),
    CONSTRAINT PK_SUBORD PRIMARY KEY (PKEMP, NUMSUB, ORDPG)
);
CREATE INDEX IX_SUBORD_ORDPG ON SUBORD (ORDPG);

/* Payments by account and cheque (payment files, remainders, public debt). */
CREATE TABLE RATEIO_PAGAMENTO (
    ID          INTEGER NOT NULL,
    PKEMP       INTEGER,
    NUMSUB      INTEGER,
    ORDPG       INTEGER,
    DTLAN       DATE,
    VALOR       NUMERIC(15,2),                /* negative: payment annulled */
    CONTA       INTEGER,                      /* DESCON.CONTA */
    CHEQN       VARCHAR(20),
    CONSTRAINT PK_RATEIO_PAGAMENTO PRIMARY KEY (ID)
);
CREATE INDEX IX_RATEIO_PAGAMENTO_SUB ON RATEIO_PAGAMENTO (PKEMP, NUMSUB);
CREATE INDEX IX_RATEIO_PAGAMENTO_DTLAN ON RATEIO_PAGAMENTO (DTLAN);
CREATE INDEX IX_RATEIO_PAGAMENTO_ORDPG ON RATEIO_PAGAMENTO (ORDPG);

/* Withholdings of a sub-commitment, received by a revenue allocation (FICHA of RECDIS). */
CREATE TABLE DESCSUB (
    PKEMP       INTEGER NOT NULL,
    NUMSUB      INTEGER NOT NULL,
    FICHA       INTEGER NOT NULL,
    VALOR       NUMERIC(15,2),
    CONSTRAINT PK_DESCSUB PRIMARY KEY (PKEMP, NUMSUB, FICHA)
);

/* Invoices of liquidations (NOTA_FISCAL). */
CREATE TABLE NOTA (
    PKEMP            INTEGER,
    NUMSUB           INTEGER,
    SERIE            VARCHAR(3),
    NOTA             VARCHAR(12),
    DTLAN            DATE,
    VALOR            NUMERIC(15,2),
    MODELO_NF        VARCHAR(20),             /* 'NFS-E (ISS)', 'NF-E (ICMS)', ... */
    COD_VERIF_ISS    VARCHAR(20),
    NFE_CHAVE_ACESSO VARCHAR(44),
    NUMERO_COMPROV   VARCHAR(9),
    NOTAFISCAL_PDF   VARCHAR(60)
);
CREATE INDEX IX_NOTA_SUB ON NOTA (PKEMP, NUMSUB);

/* Rendering of accounts of an advance and its documents. */
CREATE TABLE DESPESAD (
    PKEMP       INTEGER NOT NULL,
    NUMSUB      INTEGER NOT NULL,
    DTPRESTACAO DATE,
    MATRICULA   VARCHAR(20),
    CONSTRAINT PK_DESPESAD PRIMARY KEY (PKEMP, NUMSUB)
);

CREATE TABLE DESPESADDOC (
    PKEMP       INTEGER,
    NUMSUB      INTEGER,
    DOCUM       VARCHAR(44),
    NOME        VARCHAR(80),
    PRODU       VARCHAR(255),
    TOTAL       NUMERIC(15,2)
);
CREATE INDEX IX_DESPESADDOC_SUB ON DESPESADDOC (PKEMP, NUMSUB);

/* Rendering of accounts of agreement payments and its documents (PRESTACAO_CONTAS_CONVENIO). */
CREATE TABLE DESPESPRESTACAO (
    PRESTACAO   INTEGER NOT NULL,
    PKEMP       INTEGER,
    NUMSUB      INTEGER,
    CONSTRAINT PK_DESPESPRESTACAO PRIMARY KEY (PRESTACAO)
);

CREATE TABLE DESPESPRESTACAODOC (
    PRESTACAO   INTEGER,
    ORIGEM      VARCHAR(1),                   /* origin of the resources */
    DOCUM       VARCHAR(20),                  /* protocol number */
    TOTAL       NUMERIC(15,2)
);

/* Daily allowances, entered in the accounting module at liquidation (DIARIA, annex X). */
CREATE TABLE TCMCE_DIARIA (
    PKEMP               INTEGER,
    CPF                 VARCHAR(14),
    MATRICULA           VARCHAR(20),
    TIPO_IDENTIF        VARCHAR(1),           /* '1' registration, '2' CPF */
    DT_SAIDA            DATE,
    DT_CHEGADA          DATE,
    VLR_TOTAL           NUMERIC(15,2),
    QTD                 NUMERIC(15,1),
    TIPODIARIA          VARCHAR(30),
    NATUREZADIARIA      VARCHAR(30),
    CARGO_CODIGO        VARCHAR(10),
    DATADOCUMENTODIARIA DATE,
    CARGOLEICRIACAO     VARCHAR(10),
    CIDADE              VARCHAR(50),
    UF                  VARCHAR(2),
    MOTIVO              VARCHAR(255)
);
CREATE INDEX IX_TCMCE_DIARIA_PKEMP ON TCMCE_DIARIA (PKEMP);

/* Year-end registration of remainders payable (INSCRICAO_RESTO_PAGAR in December). */
CREATE TABLE FRESPA (
    EMPRESA     INTEGER,
    PKEMP       INTEGER,
    NEMPG       INTEGER,
    DATAE       DATE,
    CODIF       INTEGER,
    CODLO_ANT   VARCHAR(7),
    CFPRO_ANT   VARCHAR(20),
    CFPRO       VARCHAR(20),
    PROCESSADO  NUMERIC(15,2),
    NPROCESSADO NUMERIC(15,2)
);
