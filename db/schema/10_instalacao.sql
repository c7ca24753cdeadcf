/*
 * Installation: the suite's client record, the definitions version, the entities and the logo.
 *
 * CADCLI has exactly one row: the financial year of this database (MEXER), the client's name,
 * address and city, the main entity, the maintenance lock that the save-error handling reads,
 * and the module's three settings (detail level, bank-account form, tender-number form).
 * The generators read the year in SQL as (SELECT CADCLI.MEXER FROM CADCLI); the health lines
 * of the LRF export use CADCLI as a one-row table.
 * VERSAO tells which definitions script the database has reached; the program refuses to
 * start below its minimum.
 * TABEMPRESA is the register of entities (prefeitura, câmara, funds, ...): identification,
 * court code, kind, and the five officials printed on the annexes and sent in the court files;
 * the entity screen edits it.
 */

CREATE TABLE CADCLI (
    MEXER              INTEGER NOT NULL,      /* financial year (2013); the program keeps it as the text "2013" */
    CLNT1              VARCHAR(60),           /* client name, printed in report headers */
    ENDERE             VARCHAR(60),           /* address */
    CID                VARCHAR(40),           /* city: origin of daily allowances, place of the term */
    CGC                VARCHAR(18),           /* CNPJ, masked */
    EMPRESA            INTEGER,               /* the client's own entity */
    BLOQBANCO          VARCHAR(1) DEFAULT 'N',/* 'S': database locked for maintenance */
    BLOQNOME           VARCHAR(60),           /* who locked it */
    BLOQMSG            VARCHAR(255),          /* message left by who locked it */
    TCEMT_NIVELDETALHA VARCHAR(1),            /* approved detail level: 'M' modality, 'E' element */
    TCEMT_CONTA        VARCHAR(1),            /* bank account sent as 'R' reduced or 'C' complete */
    TCEMT_NUMLIC       VARCHAR(1)             /* tender number 'S' sequential or 'M' by modality */
);

CREATE TABLE VERSAO (
    NROSCRIPT   INTEGER NOT NULL             /* last definitions script applied */
);

CREATE TABLE TABEMPRESA (
    EMPRESA            INTEGER NOT NULL,
    NOME               VARCHAR(60),
    MNOME              VARCHAR(1),            /* 'T': report headers print this entity's own name */
    CGC                VARCHAR(18),           /* CNPJ, masked */
    ENDERECO           VARCHAR(60),
    BAIRRO             VARCHAR(40),
    CEP                VARCHAR(9),
    FONE               VARCHAR(20),
    FAX                VARCHAR(20),
    COD_TCE            VARCHAR(7),            /* the entity's code at the court */
    TIPO               INTEGER,               /* kind: 1 prefeitura, 2 câmara, 7 and 9 managing units */
    RESP_LIQUIDA       VARCHAR(10),           /* registration of the liquidation officer */
    /* the authority (mayor, president of the chamber, ...) */
    NOME_AUTORID       VARCHAR(60),
    CPF_AUTORID        VARCHAR(14),
    RG_AUTORID         VARCHAR(20),
    END_AUTORID        VARCHAR(60),
    FONE_AUTORID       VARCHAR(20),
    FILIACAO_AUTORID   VARCHAR(120),
    EMAIL_AUTORID      VARCHAR(70),
    CARGO_AUTORID      VARCHAR(60),
    INIMANDATO_AUTORID DATE,
    FIMMANDATO_AUTORID DATE,
    /* the accountant */
    NOME_CONT          VARCHAR(60),
    CPF_CONT           VARCHAR(14),
    RG_CONT            VARCHAR(20),
    FONE_CONT          VARCHAR(20),
    END_CONT           VARCHAR(60),
    FILIACAO_CONT      VARCHAR(120),
    EMAIL_CONT         VARCHAR(70),
    INIMANDATO_CONT    DATE,
    FIMMANDATO_CONT    DATE,
    CRC_CONT           VARCHAR(16),
    UF_CRC_CONT        VARCHAR(2),
    /* the treasurer */
    NOME_TESOU         VARCHAR(60),
    CPF_TESOU          VARCHAR(14),
    RG_TESOU           VARCHAR(20),
    FONE_TESOU         VARCHAR(20),
    END_TESOU          VARCHAR(60),
    FILIACAO_TESOU     VARCHAR(120),
    EMAIL_TESOU        VARCHAR(70),
    CARGO_TESOU        VARCHAR(60),
    INIMANDATO_TESOU   DATE,
    FIMMANDATO_TESOU   DATE,
    /* the expense authoriser */
    NOME_ORDENA        VARCHAR(60),
    CPF_ORDENA         VARCHAR(14),
    RG_ORDENA          VARCHAR(20),
    FONE_ORDENA        VARCHAR(20),
    END_ORDENA         VARCHAR(60),
    FILIACAO_ORDENA    VARCHAR(120),
    EMAIL_ORDENA       VARCHAR(70),
    CARGO_ORDENA       VARCHAR(60),
    INIMANDATO_ORDENA  DATE,
    FIMMANDATO_ORDENA  DATE,
    MATR_ORDENA        VARCHAR(10),           /* registration, sent with depreciations */
    /* the finance secretary */
    NOME_FINAN         VARCHAR(60),
    CPF_FINAN          VARCHAR(14),
    RG_FINAN           VARCHAR(20),
    FONE_FINAN         VARCHAR(20),
    END_FINAN          VARCHAR(60),
    FILIACAO_FINAN     VARCHAR(120),
    EMAIL_FINAN        VARCHAR(70),
    CARGO_FINAN        VARCHAR(60),
    INIMANDATO_FINAN   DATE,
    FIMMANDATO_FINAN   DATE,
    CONSTRAINT PK_TABEMPRESA PRIMARY KEY (EMPRESA)
);

/* The client's logo, printed on the reports. */
CREATE TABLE LOGO (
    LOGO        BLOB SUB_TYPE BINARY
);
