/*
 * Accounting in the court's chart: the chart (CONPLA_TCE), the journal translated to it
 * (CONDIA_TCE, kept by the suite's routine entries), the monthly balances per account
 * (CONPLA_TCE_MES, annexes II, III and VI), and the suite's own chart (CONPLA, titles).
 *
 * The court's accounts have 11 digits. CONDIA_TCE.IE is the kind of entry: below 4 opening
 * entries, 4, 10, 32, 33 and 34 entries of the period, 34 the closing entries.
 */

CREATE TABLE CONPLA_TCE (
    BALCO       VARCHAR(11) NOT NULL,
    TITCO       VARCHAR(120),                 /* title */
    D_C         VARCHAR(1),                   /* nature: 'D' debit, 'C' credit */
    TIPO        VARCHAR(1),                   /* 'S' summary, 'A' analytic */
    GRUPO       VARCHAR(1),                   /* 'F' financial, 'O' budgetary, ... */
    CONSTRAINT PK_CONPLA_TCE PRIMARY KEY (BALCO)
);

CREATE TABLE CONDIA_TCE (
    UG          INTEGER,                      /* entity */
    SEQUENCIA   INTEGER,                      /* entry number */
    DATAE       DATE,
    BALCO       VARCHAR(11),
    DEBIT       NUMERIC(15,2),
    CREDI       NUMERIC(15,2),
    IE          INTEGER,
    EVENTO      VARCHAR(10),                  /* '01.01', '01.02': budget approval */
    DISCRI      VARCHAR(255),                 /* entry text */
    CONTA       INTEGER                      /* DESCON.CONTA of bank entries */
);
CREATE INDEX IX_CONDIA_TCE_UG ON CONDIA_TCE (UG, DATAE);
CREATE INDEX IX_CONDIA_TCE_BALCO ON CONDIA_TCE (BALCO);
CREATE INDEX IX_CONDIA_TCE_DATAE ON CONDIA_TCE (DATAE);

/* Balances and movement per entity, account and month (MES 1 to 12; 0 the opening). */
CREATE TABLE CONPLA_TCE_MES (
    UG            INTEGER NOT NULL,
    BALCO         VARCHAR(11) NOT NULL,
    MES           INTEGER NOT NULL,
    SALDO_INICIAL NUMERIC(15,2),
    DEBIT         NUMERIC(15,2),
    CREDI         NUMERIC(15,2),
    SALDO_FINAL   NUMERIC(15,2),
    CONSTRAINT PK_CONPLA_TCE_MES PRIMARY KEY (UG, BALCO, MES)
);

/* The suite's own chart of accounts (titles on annexes IV and V). */
CREATE TABLE CONPLA (
    BALCO       VARCHAR(15) NOT NULL,
    TITCO       VARCHAR(120),
    CONSTRAINT PK_CONPLA PRIMARY KEY (BALCO)
);
