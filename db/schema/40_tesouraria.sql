/*
 * Treasury: bank and cash accounts, agencies, revenue entries, treasury entries per account,
 * transfers between accounts and between entities, bank reconciliation items, the
 * extra-budgetary accounts.
 *
 * An account whose BALCO begins with '3111' is the cash; '3114' financial investments; the
 * others are bank accounts. CONTA is the reduced account number; CONTAC the complete one.
 */

CREATE TABLE DESCON (
    CONTA         INTEGER NOT NULL,
    EMPRESA       INTEGER,
    NOME          VARCHAR(60),                /* denomination */
    BANCO         VARCHAR(3),                 /* '000' for no bank */
    AGENCIA       VARCHAR(10),
    CONTAC        VARCHAR(20),
    BALCO         VARCHAR(15),
    BALCO_TCE     VARCHAR(15),
    CLASSPI       INTEGER,                    /* account type set by the user; 0 unclassified */
    DTLAN         DATE,                       /* opening date */
    DATA_ENCERRA  DATE,                       /* closing date */
    CONSTRAINT PK_DESCON PRIMARY KEY (CONTA)
);

CREATE TABLE AGENCIA (
    AGENCIA     VARCHAR(10) NOT NULL,
    NOMEAGENCIA VARCHAR(60),
    CONSTRAINT PK_AGENCIA PRIMARY KEY (AGENCIA)
);

/*
 * Revenue entries, budgetary and extra-budgetary (withholdings, which carry the sub-commitment
 * PKEMP/NUMSUB). An annulment has a negative VAREC and NLANC_ANULA = the entry annulled.
 */
CREATE TABLE RECEIT (
    NLANC          INTEGER NOT NULL,
    FICHA          INTEGER,                   /* RECDIS.FICHA */
    DTLAN          DATE,
    VAREC          NUMERIC(15,2),
    CONTA          INTEGER,                   /* DESCON.CONTA */
    NLANC_ANULA    INTEGER,
    HISTO          VARCHAR(255),
    PKEMP          INTEGER,
    NUMSUB         INTEGER,
    CONVENIO       INTEGER,                   /* revenue of an agreement */
    TRANSFENTIDADE INTEGER,                   /* transfer received from another entity */
    CONSTRAINT PK_RECEIT PRIMARY KEY (NLANC)
);
CREATE INDEX IX_RECEIT_FICHA ON RECEIT (FICHA);
CREATE INDEX IX_RECEIT_DTLAN ON RECEIT (DTLAN);
CREATE INDEX IX_RECEIT_SUB ON RECEIT (PKEMP, NUMSUB);

/* Treasury entries per account; the balance of an account is SUM(CREDI) - SUM(DEBIT). */
CREATE TABLE ORDCAI (
    CONTA       INTEGER,
    DTLAN       DATE,
    DEBIT       NUMERIC(15,2),
    CREDI       NUMERIC(15,2)
);
CREATE INDEX IX_ORDCAI_CONTA ON ORDCAI (CONTA, DTLAN);

/* Transfers between accounts of the entity (TRANSFERENCIA_BANCARIA). */
CREATE TABLE TRANSFERENCIA (
    NTRANSF      INTEGER NOT NULL,
    CONTAORIGEM  INTEGER,
    CONTADESTINO INTEGER,
    DTLAN        DATE,
    VALOR        NUMERIC(15,2),
    CONSTRAINT PK_TRANSFERENCIA PRIMARY KEY (NTRANSF)
);

/* Financial transfers between entities (TRANSFERENCIA_FINANCEIRA_RLZD, annexes IV and V). */
CREATE TABLE TRANSFENTIDADE (
    TRANSFENTIDADE  INTEGER NOT NULL,
    ENTIDADEORIGEM  INTEGER,
    ENTIDADEDESTINO INTEGER,
    DTLAN           DATE,
    VALOR           NUMERIC(15,2),
    HISTO           VARCHAR(255),
    CONSTRAINT PK_TRANSFENTIDADE PRIMARY KEY (TRANSFENTIDADE)
);

/*
 * Items of the bank reconciliation of an account, pending from DTLAN until DTBAIXA (cleared).
 * GRUPO: '1' cheques issued and not yet cleared, '2' deposits not yet credited by the bank,
 * '3' bank debits not yet entered, '4' bank credits not yet entered. Groups 1 and 4 carry
 * their amount in CREDI, groups 2 and 3 in DEBIT. Only the body of CONCILIA reads it: the module
 * reads the procedure's result, never this table.
 */
CREATE TABLE CONCILIACAO (
    ID          INTEGER NOT NULL,
    CONTA       INTEGER,
    DTLAN       DATE,
    GRUPO       VARCHAR(1),
    CHEQN       VARCHAR(20),
    DEBIT       NUMERIC(15,2),
    CREDI       NUMERIC(15,2),
    HISTO       VARCHAR(60),
    DTBAIXA     DATE,
    CONSTRAINT PK_CONCILIACAO PRIMARY KEY (ID)
);
CREATE INDEX IX_CONCILIACAO_CONTA ON CONCILIACAO (CONTA);

/* Extra-budgetary accounts of the court's chart (annex VI). */
CREATE TABLE EXTRA (
    BALCO_TCE   VARCHAR(15) NOT NULL,
    CONSTRAINT PK_EXTRA PRIMARY KEY (BALCO_TCE)
);
