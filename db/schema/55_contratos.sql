/*
 * Contracts and agreements: the contract register with its amendments, apostilles and
 * allocations; the agreement (convênio) register with its amendments; works.
 *
 * A contract code is '0012/13' (number and two-digit year); amendment terms are '00003/13'.
 * The contract and agreement files number them for the court (eleven digits, '/', year).
 */

CREATE TABLE CONTRATOS (
    CODIGO      VARCHAR(7) NOT NULL,
    EMPRESA     INTEGER,
    CODIF       INTEGER,                      /* contractor */
    TIPOCO      VARCHAR(2),                   /* the court's contract type */
    DTASSI      DATE,                         /* signed */
    VIGENI      DATE,                         /* in force from */
    VIGENF      DATE,                         /* in force until */
    OBJETI      VARCHAR(1000),                /* objective */
    OBJETO      VARCHAR(1000),                /* object, as the contract lookup searches it */
    RESPON      VARCHAR(60),                  /* legal adviser */
    CPFLEG      VARCHAR(18),                  /* CPF of who supervises the contract */
    VALCON      NUMERIC(15,2),
    NUMLIC      INTEGER,                      /* CADLICITACAO.NLICITACAO */
    NUMLICMOD   VARCHAR(7),
    PROCLIC     VARCHAR(9),
    FLEGAL      VARCHAR(60),                  /* legal ground: 'DISPENSA...', 'INEXIGIBILIDADE...' */
    MODALI      VARCHAR(60),                  /* modality text */
    DTPUBL      DATE,
    VEICPUB     VARCHAR(255),
    CONSTRAINT PK_CONTRATOS PRIMARY KEY (CODIGO)
);

/* Amendments; TIPOHIST's first character is the kind ('2' to '7'). */
CREATE TABLE CONTRATOSADITAMENTO (
    CONTRATO         VARCHAR(7),
    TERMO            VARCHAR(10),
    TIPOHIST         VARCHAR(30),
    DTLAN            DATE,
    DATAENCERRAMENTO DATE,
    DATAINSC         DATE,
    DTPUBLICACAO     DATE,
    MOTIVO           VARCHAR(1000),
    VALOR            NUMERIC(15,2)
);
CREATE INDEX IX_CONTRATOSADITAMENTO_CONT ON CONTRATOSADITAMENTO (CONTRATO);

CREATE TABLE CONTRATOSAPOSTILAMENTO (
    CONTRATO    VARCHAR(7),
    TERMO       VARCHAR(10),
    DTLAN       DATE,
    VALOR       NUMERIC(15,2)
);
CREATE INDEX IX_CONTRATOSAPOSTILAMENTO_CONT ON CONTRATOSAPOSTILAMENTO (CONTRATO);

/* Allocations a contract commits: CODLO, CFPRO and CATEC in the suite's composite forms. */
CREATE TABLE CONTRATOS_DOTACAO (
    CONTRATO    VARCHAR(7),
    CODLO       VARCHAR(7),
    CFPRO       VARCHAR(20),
    CATEC       VARCHAR(15),
    VALOR       NUMERIC(15,2)
);
CREATE INDEX IX_CONTRATOS_DOTACAO_CONT ON CONTRATOS_DOTACAO (CONTRATO);

/*
 * Agreements. TIPO '4', '5', '6' are granted aids, subsidies and contributions (accounts
 * rendered); TIPOFAVOREC/TIPOCONC begin with the kind of party (1 federal, 2 state,
 * 3 municipal, 4 non-governmental); LEGISLACAONUM holds the law at characters 5-9 and its
 * two-digit year at 11-12 ('LEI 00123/13').
 */
CREATE TABLE CADCONV (
    CONVENIO      INTEGER NOT NULL,
    EMPRESA       INTEGER,
    NUMCONV       VARCHAR(20),
    ANO           VARCHAR(4),
    NUMERO        VARCHAR(7),                 /* contract code of the agreement */
    TIPO          VARCHAR(2),
    MODALIDADE    VARCHAR(30),
    TIPOFAVOREC   VARCHAR(30),
    TIPOCONC      VARCHAR(30),
    PARTICFAVOR   NUMERIC(15,2),              /* beneficiary's share, percent */
    PARTICCONC    NUMERIC(15,2),              /* grantor's share, percent */
    CODIF         INTEGER,                    /* beneficiary */
    CODIF_CONC    INTEGER,                    /* grantor */
    DATA          DATE,                       /* signed */
    DTVENC        DATE,                       /* ends */
    DTPUB         DATE,
    ESPECIF       VARCHAR(1000),              /* objective */
    VALOR         NUMERIC(15,2),
    NUMPARCELA    INTEGER,
    TIPOPRES      VARCHAR(30),                /* rendering of accounts: code and deadline */
    CONTA         INTEGER,                    /* DESCON.CONTA */
    LEGISLACAONUM VARCHAR(20),
    NUMOBRA       INTEGER,
    FUNCAO        VARCHAR(2),                 /* area of application */
    CONSTRAINT PK_CADCONV PRIMARY KEY (CONVENIO)
);

CREATE TABLE CADCONVADITAMENTO (
    CONVENIO         INTEGER,
    TERMO            VARCHAR(10),
    DTLAN            DATE,
    DATAENCERRAMENTO DATE,
    VALOR            NUMERIC(15,2),
    DESCRICAO        VARCHAR(1000)
);
CREATE INDEX IX_CADCONVADITAMENTO_CONV ON CADCONVADITAMENTO (CONVENIO);

/* Works. */
CREATE TABLE CADOBRA (
    NUMERO      INTEGER NOT NULL,
    CONSTRAINT PK_CADOBRA PRIMARY KEY (NUMERO)
);
