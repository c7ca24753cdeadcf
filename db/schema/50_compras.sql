/*
 * Purchasing: cost centres, products and units, tenders (licitações) with their items, lots,
 * sessions, participants, proposals, bids, final result, opinions, commission, printed
 * documents and publications; stock requisitions and purchase orders; the vehicle fleet and
 * its gate log.
 *
 * A tender is CADLIC.NUMLIC; PROCLIC is its number as the suite shows it ('000012/13'),
 * NUMLICMOD its number by modality. The tempestive run takes the tenders whose DTENVIO_TCE
 * equals the reference date; the tender selection window writes that column.
 */

CREATE TABLE CENTROCUSTO (
    CODCCUSTO   INTEGER NOT NULL,
    EMPRESA     INTEGER,
    ORGAO       VARCHAR(2),
    UNIDADE     VARCHAR(2),
    PLACA       VARCHAR(10),                  /* vehicle of the cost centre */
    CONSTRAINT PK_CENTROCUSTO PRIMARY KEY (CODCCUSTO)
);

/* Units of measure, with the court's unit code. */
CREATE TABLE CADUNIMEDIDA (
    SIGLA       VARCHAR(10) NOT NULL,
    TCEMT_COD   VARCHAR(2),
    CONSTRAINT PK_CADUNIMEDIDA PRIMARY KEY (SIGLA)
);

/* Products. TIPOPRO: 'S' service, 'C' fuel, 'M' material, ... */
CREATE TABLE CADEST (
    CADPRO      VARCHAR(20) NOT NULL,
    DISC1       VARCHAR(255),
    UNID1       VARCHAR(10),
    TIPOPRO     VARCHAR(1),
    CONSTRAINT PK_CADEST PRIMARY KEY (CADPRO)
);

CREATE TABLE CADLIC (
    NUMLIC           INTEGER NOT NULL,
    EMPRESA          INTEGER,
    CODCCUSTO        INTEGER,
    PROCLIC          VARCHAR(9),
    NUMLICMOD        VARCHAR(7),
    NUMPRO           INTEGER,                 /* process number */
    LICIT            VARCHAR(60),             /* modality text: 'MAT / SERV - CONVITE', 'PREGÃO PRESENCIAL', ... */
    ESPECIETCE       VARCHAR(2),              /* the court's modality, when set */
    DATAE            DATE,                    /* notice date */
    DTPUB            DATE,
    DTENV            DATE,                    /* deadline for proposals */
    DTENC            DATE,                    /* judgement of proposals */
    DTADJ            DATE,                    /* adjudication */
    DTHOM            DATE,                    /* homologation */
    COMP             INTEGER,                 /* 0 started, 1 open, 2 classified, 3 closed, 4 annulled */
    DISCR            VARCHAR(1000),           /* object */
    DISCR7           VARCHAR(40),             /* judging criterion: 'Menor Preco Global', ... */
    REGISTROPRECO    VARCHAR(1),
    MICROEMPRESA     VARCHAR(1),              /* '0', '1', ... */
    TLANCE           VARCHAR(1),              /* '%': bids by percentage */
    VALOR            NUMERIC(15,2),           /* estimated value */
    PARECERRESP      VARCHAR(60),             /* legal adviser */
    PARECERRESPTPDOC VARCHAR(5),              /* adviser's document type: 'O' OAB */
    PARECERRESPDOC   VARCHAR(20),
    DTENVIO_TCE      DATE,                    /* date sent to the court */
    CONSTRAINT PK_CADLIC PRIMARY KEY (NUMLIC)
);
CREATE INDEX IX_CADLIC_DTENVIO_TCE ON CADLIC (DTENVIO_TCE);
CREATE INDEX IX_CADLIC_PROCLIC ON CADLIC (PROCLIC);

/* Tender numbering by modality; contracts point to NLICITACAO. */
CREATE TABLE CADLICITACAO (
    NLICITACAO  INTEGER NOT NULL,
    NUMLIC      INTEGER,
    LICITACAO   VARCHAR(20),
    CONSTRAINT PK_CADLICITACAO PRIMARY KEY (NLICITACAO)
);
CREATE INDEX IX_CADLICITACAO_NUMLIC ON CADLICITACAO (NUMLIC);

/* Publications of a tender; SITUACAOTCE is the court's situation code (1 to 12). */
CREATE TABLE PUBLICLIC (
    NUMLIC      INTEGER,
    DTPUB       DATE,
    HORPUB      VARCHAR(5),
    SITUACAOTCE INTEGER,
    NOMPUBL     VARCHAR(100)                 /* vehicle of communication */
);
CREATE INDEX IX_PUBLICLIC_NUMLIC ON PUBLICLIC (NUMLIC);

CREATE TABLE CADLOTELIC (
    NUMLIC       INTEGER NOT NULL,
    LOTELIC      VARCHAR(10) NOT NULL,
    DESCR        VARCHAR(255),
    MICROEMPRESA VARCHAR(1),
    CONSTRAINT PK_CADLOTELIC PRIMARY KEY (NUMLIC, LOTELIC)
);

/* Items of a tender; ITEM_AG is the item number when items are grouped. */
CREATE TABLE CADPROLIC (
    NUMLIC       INTEGER NOT NULL,
    ITEM         INTEGER NOT NULL,
    ITEM_AG      INTEGER,
    LOTELIC      VARCHAR(10),
    CADPRO       VARCHAR(20),
    ELEMENTO     VARCHAR(2),
    DESDOBRO     VARCHAR(2),
    BALCO_TCE    VARCHAR(15),
    MICROEMPRESA VARCHAR(1),
    QUAN1        NUMERIC(15,3),
    VAMED1       NUMERIC(15,4),               /* estimated unit value */
    NUMORC       INTEGER,                     /* budget request and its item (ICADORC_FIC) */
    ITEMORC      INTEGER,
    FICHA        INTEGER,
    CODCCUSTO    INTEGER,
    CONSTRAINT PK_CADPROLIC PRIMARY KEY (NUMLIC, ITEM)
);

/* Allocation of each item of a budget request. */
CREATE TABLE ICADORC_FIC (
    NUMORC      INTEGER NOT NULL,
    ITEM        INTEGER NOT NULL,
    FICHA       INTEGER,
    CONSTRAINT PK_ICADORC_FIC PRIMARY KEY (NUMORC, ITEM)
);

CREATE TABLE CADLIC_SESSAO (
    NUMLIC      INTEGER NOT NULL,
    SESSAO      INTEGER NOT NULL,
    CONSTRAINT PK_CADLIC_SESSAO PRIMARY KEY (NUMLIC, SESSAO)
);

/* Participants of a tender, and per session (STATUS 'A' qualified). */
CREATE TABLE PROLIC (
    NUMLIC      INTEGER NOT NULL,
    CODIF       INTEGER NOT NULL,
    CONSTRAINT PK_PROLIC PRIMARY KEY (NUMLIC, CODIF)
);
CREATE INDEX IX_PROLIC_CODIF ON PROLIC (CODIF);

CREATE TABLE PROLICS (
    NUMLIC      INTEGER NOT NULL,
    SESSAO      INTEGER NOT NULL,
    CODIF       INTEGER NOT NULL,
    STATUS      VARCHAR(1),
    CONSTRAINT PK_PROLICS PRIMARY KEY (NUMLIC, SESSAO, CODIF)
);

/* Certificates presented by a participant in a session. */
CREATE TABLE DESFORCRC_LIC (
    NUMLIC      INTEGER NOT NULL,
    SESSAO      INTEGER NOT NULL,
    CODIF       INTEGER NOT NULL,
    CODCRC      INTEGER NOT NULL,
    CONSTRAINT PK_DESFORCRC_LIC PRIMARY KEY (NUMLIC, SESSAO, CODIF, CODCRC)
);

/* Proposals per session, proposal values, bids per round, acceptance per item. */
CREATE TABLE CADPRO_PROPOSTA (
    NUMLIC      INTEGER NOT NULL,
    SESSAO      INTEGER NOT NULL,
    CODIF       INTEGER NOT NULL,
    ITEMP       INTEGER NOT NULL,
    ITEM        INTEGER,                      /* CADPROLIC.ITEM */
    LOTELIC     VARCHAR(10),
    QUAN1       NUMERIC(15,3),
    CONSTRAINT PK_CADPRO_PROPOSTA PRIMARY KEY (NUMLIC, SESSAO, CODIF, ITEMP)
);

CREATE TABLE CADPRO (
    NUMLIC      INTEGER NOT NULL,
    CODIF       INTEGER NOT NULL,
    ITEMP       INTEGER NOT NULL,
    ULT_SESSAO  INTEGER,
    CADPRO      VARCHAR(20),                  /* product */
    PERC        NUMERIC(15,2),
    VATO1       NUMERIC(15,2),
    VAUN1       NUMERIC(15,4),
    SUBEM       VARCHAR(1),                   /* '1': winner */
    CONSTRAINT PK_CADPRO PRIMARY KEY (NUMLIC, CODIF, ITEMP)
);

CREATE TABLE CADPRO_LANCE (
    NUMLIC      INTEGER NOT NULL,
    SESSAO      INTEGER NOT NULL,
    CODIF       INTEGER NOT NULL,
    ITEMP       INTEGER NOT NULL,
    RODADA      INTEGER NOT NULL,
    PERCL       NUMERIC(15,2),
    VATOL       NUMERIC(15,2),
    CONSTRAINT PK_CADPRO_LANCE PRIMARY KEY (NUMLIC, SESSAO, CODIF, ITEMP, RODADA)
);

CREATE TABLE CADPRO_STATUS (
    NUMLIC      INTEGER NOT NULL,
    SESSAO      INTEGER NOT NULL,
    ITEMP       INTEGER NOT NULL,
    ACEITO      VARCHAR(1),                   /* 'F': item failed */
    CONSTRAINT PK_CADPRO_STATUS PRIMARY KEY (NUMLIC, SESSAO, ITEMP)
);

/* Final result per supplier and item (SUBEM '1' winner). */
CREATE TABLE CADPRO_FINAL (
    NUMLIC      INTEGER NOT NULL,
    CODIF       INTEGER NOT NULL,
    ITEMP       INTEGER NOT NULL,
    ULT_SESSAO  INTEGER,
    SUBEM       VARCHAR(1),
    PERCF       NUMERIC(15,2),
    VATOF       NUMERIC(15,2),
    CONSTRAINT PK_CADPRO_FINAL PRIMARY KEY (NUMLIC, CODIF, ITEMP)
);

/* Legal opinions of a session; PARECER 'T' technical. */
CREATE TABLE PARECERLIC (
    NUMLIC           INTEGER NOT NULL,
    SESSAO           INTEGER NOT NULL,
    CODPARECER       INTEGER NOT NULL,
    PARECER          VARCHAR(1),
    PARECERRESP      VARCHAR(60),
    PARECERRESPTPDOC VARCHAR(5),
    PARECERRESPDOC   VARCHAR(20),
    CONSTRAINT PK_PARECERLIC PRIMARY KEY (NUMLIC, SESSAO, CODPARECER)
);

/* Tender commission, its appointment (portaria), tenders and members. */
CREATE TABLE COMISSAO (
    CODCOMISS   INTEGER NOT NULL,
    PORTARIA    VARCHAR(20),
    DATA        DATE,
    CONSTRAINT PK_COMISSAO PRIMARY KEY (CODCOMISS)
);

CREATE TABLE LICITCOMISS (
    CODCOMISS   INTEGER NOT NULL,
    NUMLIC      INTEGER NOT NULL,
    CONSTRAINT PK_LICITCOMISS PRIMARY KEY (CODCOMISS, NUMLIC)
);

CREATE TABLE MEMBROS (
    CODIGO      INTEGER NOT NULL,
    CODCOMISS   INTEGER,
    NOME        VARCHAR(60),
    CPF         VARCHAR(14),
    CARGO       VARCHAR(40),                  /* 'PRESIDENTE', 'SECRETÁRIO', 'PREGOEIRO', ... */
    CONSTRAINT PK_MEMBROS PRIMARY KEY (CODIGO)
);

/* Documents printed for a tender; TIPO is the model (MODELO_RTF.CODIGO), 6 and 7 invitations
   whose NUMERO holds the invited supplier's code. */
CREATE TABLE DOCUMENTOS_RTF (
    NUMLIC      INTEGER,
    TIPO        INTEGER,
    NUMERO      VARCHAR(20),
    DATADOC     DATE
);
CREATE INDEX IX_DOCUMENTOS_RTF_NUMLIC ON DOCUMENTOS_RTF (NUMLIC);

/* Purchasing parameters (ID 1): AGRUPACAO '1' allows grouped item numbers. */
CREATE TABLE PARAMCOPRAS (
    ID          INTEGER NOT NULL,
    AGRUPACAO   VARCHAR(1),
    CONSTRAINT PK_PARAMCOPRAS PRIMARY KEY (ID)
);

/* Purchase orders and their allocation. */
CREATE TABLE FCADPED (
    NUMPED      INTEGER NOT NULL,
    FICHA       INTEGER,
    ELEMENTO    VARCHAR(2),
    DESDOBRO    VARCHAR(2),
    BALCO_TCE   VARCHAR(15),
    CONSTRAINT PK_FCADPED PRIMARY KEY (NUMPED)
);

/* Stock requisitions ('00000' the opening stock) and their items (1 entries, 2 issues). */
CREATE TABLE REQUI (
    REQUI       INTEGER NOT NULL,
    NUM         VARCHAR(5),
    DATAE       DATE,
    NUMPED      INTEGER,
    CODCCUSTO   INTEGER,
    SAID        VARCHAR(1),                   /* 'S': issue */
    CONSTRAINT PK_REQUI PRIMARY KEY (REQUI)
);
CREATE INDEX IX_REQUI_DATAE ON REQUI (DATAE);

CREATE TABLE ICADREQ (
    REQUI       INTEGER,
    CADPRO      VARCHAR(20),
    QUAN1       NUMERIC(15,3),
    VATO1       NUMERIC(15,2),
    QUAN2       NUMERIC(15,3),
    VATO2       NUMERIC(15,2),
    CODCCUSTO   INTEGER,
    PLACA       VARCHAR(10)                  /* vehicle supplied */
);
CREATE INDEX IX_ICADREQ_REQUI ON ICADREQ (REQUI);
CREATE INDEX IX_ICADREQ_PLACA ON ICADREQ (PLACA);

/* Fleet: each vehicle is an asset (CODIGO_BEM_PAR = PT_CADPAT.CODIGO_PAT). */
CREATE TABLE VEICULO (
    PLACA           VARCHAR(10) NOT NULL,
    CODIGO_BEM_PAR  INTEGER,
    MODELO          VARCHAR(120),
    ANO             VARCHAR(4),
    RENAVAM         VARCHAR(11),
    COMBUSTIVEL     VARCHAR(1),               /* 'A', 'D', 'G', 'F' */
    HORIMETRO       VARCHAR(1),               /* 'S': has an odometer */
    CONSMAX         NUMERIC(15,2),
    CODIGO_TIPO_VEI VARCHAR(1),
    DTPAGODPVAT     DATE,                     /* compulsory insurance paid */
    VRPAGODPVAT     NUMERIC(15,2),
    CONSTRAINT PK_VEICULO PRIMARY KEY (PLACA)
);

/* Gate log of vehicle trips. */
CREATE TABLE PORTARIA (
    PLACA       VARCHAR(10),
    SAIDA       TIMESTAMP,
    KMINI       INTEGER,
    KMFIM       INTEGER
);
CREATE INDEX IX_PORTARIA_PLACA ON PORTARIA (PLACA);
