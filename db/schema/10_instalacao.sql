/*
 * Installation: the suite's client record, the definitions version, the entities and the logo.
 *
 * CADCLI has one row: the financial year of this database (MEXER), the client's name and
 * address, the main entity, the maintenance lock read when a save fails, and the module's
 * three settings (detail level, bank-account form, tender-number form).
 * VERSAO tells which definitions script the database has reached; the program refuses to
 * start below its minimum.
 * TABEMPRESA is the register of entities (prefeitura, câmara, funds, ...): identification,
 * court code, and the five officials printed on the annexes and sent in the court files.
 */

CREATE TABLE CADCLI (
    MEXER              VARCHAR(4) NOT NULL,   /* financial year, four digits */
    CLNT1              VARCHAR(60),           /* client (entity) name */
    ENDERE             VARCHAR(60),
    CID                VARCHAR(40),           /* city */
    UF                 VARCHAR(2),
    CGC                VARCHAR(18),           /* CNPJ */
    EMPRESA            INTEGER,               /* main entity */
    BLOQBANCO          VARCHAR(1) DEFAULT 'N',   /* 'S': database locked for maintenance */
    BLOQNOME           VARCHAR(60),
    BLOQMSG            VARCHAR(255),
    TCEMT_NIVELDETALHA VARCHAR(1),               /* 'M' modality, 'E' element */
    TCEMT_CONTA        VARCHAR(1),               /* 'R' reduced account, 'C' complete account */
    TCEMT_NUMLIC       VARCHAR(1)                /* 'S' sequential, 'M' by modality */
);

CREATE TABLE VERSAO (
    NROSCRIPT   INTEGER NOT NULL,
    DATA        DATE
);

CREATE TABLE TABEMPRESA (
    EMPRESA            INTEGER NOT NULL,
    NOME               VARCHAR(60),
    MNOME              VARCHAR(20),           /* short name */
    CGC                VARCHAR(18),
    ENDERECO           VARCHAR(60),
    BAIRRO             VARCHAR(40),
    CEP                VARCHAR(9),
    FONE               VARCHAR(20),
    FAX                VARCHAR(20),
    COD_TCE            VARCHAR(7),            /* the entity's code at the court */
    TIPO               INTEGER,               /* kind of entity; 7 and 9 are managing units */
    RESP_LIQUIDA       VARCHAR(10),           /* registration of the liquidation officer */
    NOME_AUTORID       VARCHAR(60),
    CPF_AUTORID        VARCHAR(14),
    RG_AUTORID         VARCHAR(20),
    END_AUTORID        VARCHAR(60),
    FONE_AUTORID       VARCHAR(20),
    FILIACAO_AUTORID   VARCHAR(100),
    EMAIL_AUTORID      VARCHAR(70),
    CARGO_AUTORID      VARCHAR(60),
    INIMANDATO_AUTORID DATE,
    FIMMANDATO_AUTORID DATE,
    NOME_CONT          VARCHAR(60),
    CPF_CONT           VARCHAR(14),
    RG_CONT            VARCHAR(20),
    FONE_CONT          VARCHAR(20),
    END_CONT           VARCHAR(60),
    FILIACAO_CONT      VARCHAR(100),
    EMAIL_CONT         VARCHAR(70),
    INIMANDATO_CONT    DATE,
    FIMMANDATO_CONT    DATE,
    CRC_CONT           VARCHAR(16),
    UF_CRC_CONT        VARCHAR(2),
    NOME_TESOU         VARCHAR(60),
    CPF_TESOU          VARCHAR(14),
    RG_TESOU           VARCHAR(20),
    FONE_TESOU         VARCHAR(20),
    END_TESOU          VARCHAR(60),
    FILIACAO_TESOU     VARCHAR(100),
    EMAIL_TESOU        VARCHAR(70),
    CARGO_TESOU        VARCHAR(60),
    INIMANDATO_TESOU   DATE,
    FIMMANDATO_TESOU   DATE,
    NOME_ORDENA        VARCHAR(60),
    CPF_ORDENA         VARCHAR(14),
    RG_ORDENA          VARCHAR(20),
    FONE_ORDENA        VARCHAR(20),
    END_ORDENA         VARCHAR(60),
    FILIACAO_ORDENA    VARCHAR(100),
    EMAIL_ORDENA       VARCHAR(70),
    CARGO_ORDENA       VARCHAR(60),
    INIMANDATO_ORDENA  DATE,
    FIMMANDATO_ORDENA  DATE,
    MATR_ORDENA        VARCHAR(10),
    NOME_FINAN         VARCHAR(60),
    CPF_FINAN          VARCHAR(14),
    RG_FINAN           VARCHAR(20),
    FONE_FINAN         VARCHAR(20),
    END_FINAN          VARCHAR(60),
    FILIACAO_FINAN     VARCHAR(100),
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
