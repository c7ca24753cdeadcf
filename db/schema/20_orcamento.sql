/*
 * Budget and planning: the expenditure classification tables, the multi-year plan (PPA) and
 * the guidelines (LDO), the approved budget, the allocations (fichas) and their credit changes,
 * the revenue classification, forecast and allocations.
 *
 * Classification codes are texts of fixed width, zero-padded, because the generators compare
 * them with texts ('3211%', '00') and join them into resumed codes with '.':
 * PODER 2, ORGAO 2, UNIDADE 2, FUNCAO 2, SUBFUNCAO 3, PROGRAMA 4, PROJATIV 4, CATEGORIA 1,
 * GRUPO 1, MODALIDADE 2, ELEMENTO 2, DESDOBRO 2. Composite codes: CODLO (budget unit, poder +
 * orgao + unidade + digit, 7), CFPRO (function.subfunction.programme.project '04.122.0001.2001'),
 * CATEC (economic category '3.3.90.30.00'). Revenue codes CODRE '9999.99.99.99' (13).
 */

/* Organs; organ-type mapping screen writes CODAUDESP (ORGAO and ORGAO_TIPO files). */
CREATE TABLE TABORGAO (
    PODER       VARCHAR(2) NOT NULL,
    ORGAO       VARCHAR(2) NOT NULL,
    NOME        VARCHAR(120),
    CODAUDESP   INTEGER,                      /* the court's organ type */
    CONSTRAINT PK_TABORGAO PRIMARY KEY (PODER, ORGAO)
);

/* Budget units; the unit-law screen writes LEI_NUMERO and DT_LEI (UNIDADE_ORCAMENTARIA). */
CREATE TABLE TABUNIDADE (
    CODLO       VARCHAR(7) NOT NULL,
    PODER       VARCHAR(2),
    ORGAO       VARCHAR(2),
    UNIDADE     VARCHAR(2),
    NOME        VARCHAR(60),
    LEI_NUMERO  INTEGER,                      /* law that created the unit */
    DT_LEI      DATE,
    CONSTRAINT PK_TABUNIDADE PRIMARY KEY (CODLO)
);
CREATE INDEX IX_TABUNIDADE_ORGAO ON TABUNIDADE (ORGAO, UNIDADE);

/* Programmes (PROGRAMA file). */
CREATE TABLE TABPROGRAMA (
    PROGRAMA    VARCHAR(4) NOT NULL,
    NOME        VARCHAR(120),
    OBJETIVO    VARCHAR(1000),
    CONSTRAINT PK_TABPROGRAMA PRIMARY KEY (PROGRAMA)
);

/* Projects and activities (PROJETO_ATIVIDADE, PRODUTO_UNIDADE_MEDIDA). */
CREATE TABLE TABPROJATIV (
    PROJATIV    VARCHAR(4) NOT NULL,
    NOME        VARCHAR(120),
    TIPO        VARCHAR(1),                   /* '1' project, '2' activity, other: special operation */
    INDICADOR   VARCHAR(255),                 /* product of the action */
    UNIDADE     VARCHAR(10),                  /* unit symbol of the product (CADUNIMEDIDA.SIGLA) */
    CONSTRAINT PK_TABPROJATIV PRIMARY KEY (PROJATIV)
);

/* Economic categories (receipts of occasional payments). */
CREATE TABLE TABCATEC (
    CATEC       VARCHAR(15) NOT NULL,
    NOME        VARCHAR(120),
    CONSTRAINT PK_TABCATEC PRIMARY KEY (CATEC)
);

/* Expense authoriser of each budget unit (liquidation files). */
CREATE TABLE TABAUTORIZADOR (
    PODER         VARCHAR(2) NOT NULL,
    ORGAO         VARCHAR(2) NOT NULL,
    UNIDADE       VARCHAR(2) NOT NULL,
    MATRICULA_TCE VARCHAR(10),
    CONSTRAINT PK_TABAUTORIZADOR PRIMARY KEY (PODER, ORGAO, UNIDADE)
);

/* Laws of the plan and of the guidelines: 'NV' as approved, 'IN' later changing laws. */
CREATE TABLE PPA_CADASTRO (
    CODLEI      INTEGER NOT NULL,
    MODULO      VARCHAR(3),                   /* 'PPA' or 'LDO' */
    LEI         VARCHAR(10),                  /* law number, digits */
    DTLEI       DATE,
    DTAPROV     DATE,
    ANOINI      INTEGER,                      /* first year covered */
    TIPO_LANC   VARCHAR(2),                   /* 'NV' approved, 'IN' inclusion */
    DTINIALT    DATE,                         /* a changing law takes effect from this date */
    CONSTRAINT PK_PPA_CADASTRO PRIMARY KEY (CODLEI)
);

/* Programmes of the plan and of the guidelines. */
CREATE TABLE PPA_PROGRAMA (
    CODPROG     INTEGER NOT NULL,
    PROGRAMA    VARCHAR(4),
    JUSTIF      VARCHAR(1000),
    PPA         VARCHAR(1),                   /* 'S': belongs to the plan */
    LDO         VARCHAR(1),                   /* 'S': belongs to the guidelines */
    TIPO_LANC   VARCHAR(2),
    CODLEI      INTEGER,
    CODLEI_LDO  INTEGER,
    CONSTRAINT PK_PPA_PROGRAMA PRIMARY KEY (CODPROG)
);

/* Actions of the plan: financial (ANOn) and physical (METAn) targets per plan year. */
CREATE TABLE PPA_ACOES (
    CODACAO     INTEGER NOT NULL,
    CODPROG     INTEGER,
    CODLEI      INTEGER,
    EMPRESA     INTEGER,
    PODER       VARCHAR(2),
    ORGAO       VARCHAR(2),
    UNIDADE     VARCHAR(2),
    FUNCAO      VARCHAR(2),
    SUBFUNCAO   VARCHAR(3),
    PROJATIV    VARCHAR(4),
    TIPO_LANC   VARCHAR(2),
    ANO1        NUMERIC(15,2), ANO2 NUMERIC(15,2), ANO3 NUMERIC(15,2), ANO4 NUMERIC(15,2),
    META1       NUMERIC(15,2), META2 NUMERIC(15,2), META3 NUMERIC(15,2), META4 NUMERIC(15,2),
    CONSTRAINT PK_PPA_ACOES PRIMARY KEY (CODACAO)
);
CREATE INDEX IX_PPA_ACOES_CODPROG ON PPA_ACOES (CODPROG);

/* Programmes and actions changed by a changing law: 'EX' excluded, 'AL' altered. */
CREATE TABLE PPA_PROGALT (
    CODLEI      INTEGER NOT NULL,
    CODPROG     INTEGER NOT NULL,
    SITUACAO    VARCHAR(2),
    CONSTRAINT PK_PPA_PROGALT PRIMARY KEY (CODLEI, CODPROG)
);

CREATE TABLE PPA_ACAOALT (
    CODLEI      INTEGER NOT NULL,
    CODPROG     INTEGER NOT NULL,
    CODACAO     INTEGER NOT NULL,
    SITUACAO    VARCHAR(2),
    ANO1        NUMERIC(15,2), ANO2 NUMERIC(15,2), ANO3 NUMERIC(15,2), ANO4 NUMERIC(15,2),
    META1       NUMERIC(15,2), META2 NUMERIC(15,2), META3 NUMERIC(15,2), META4 NUMERIC(15,2),
    CONSTRAINT PK_PPA_ACAOALT PRIMARY KEY (CODLEI, CODPROG, CODACAO)
);

/* Parameters of the planning module. */
CREATE TABLE PPA_PARAMETRO (
    LDO_ZERO    VARCHAR(1)                    /* 'S': actions without targets stay in the LDO */
);

/* Budget parameters (one row): the budget law, supplementary-credit percentage, publication. */
CREATE TABLE PARAMORC (
    LEI              VARCHAR(10),
    DTLEI            DATE,
    PERCE            NUMERIC(15,2),
    DECABERTURA      VARCHAR(10),
    DATAABERTURA     DATE,
    DTPUBLICACAO     DATE,
    LOCAL_PUBLICACAO VARCHAR(255)
);

/* The budget as approved, by allocation (DOTACAO "Orçamento", ORGAO, PROGRAMA, schedule). */
CREATE TABLE DESORC (
    FICHA       INTEGER NOT NULL,
    EMPRESA     INTEGER,
    PODER       VARCHAR(2),
    ORGAO       VARCHAR(2),
    UNIDADE     VARCHAR(2),
    FUNCAO      VARCHAR(2),
    SUBFUNCAO   VARCHAR(3),
    PROGRAMA    VARCHAR(4),
    PROJATIV    VARCHAR(4),
    CATEGORIA   VARCHAR(1),
    GRUPO       VARCHAR(1),
    MODALIDADE  VARCHAR(2),
    ELEMENTO    VARCHAR(2),
    DESDOBRO    VARCHAR(2),
    DOTAC       NUMERIC(15,2),
    CONSTRAINT PK_DESORC PRIMARY KEY (FICHA)
);
CREATE INDEX IX_DESORC_EMPRESA ON DESORC (EMPRESA);

/*
 * Expenditure allocations (fichas): budgetary (EXTRA 'N') and extra-budgetary (EXTRA 'S', among
 * them the remainders payable, BALCO '3211...'). The expense-source mapping screen writes
 * GRUPO_TCE. Read by every expenditure file, the annexes and the LRF export.
 */
CREATE TABLE DESDIS (
    FICHA       INTEGER NOT NULL,
    EMPRESA     INTEGER,
    PODER       VARCHAR(2),
    ORGAO       VARCHAR(2),
    UNIDADE     VARCHAR(2),
    FUNCAO      VARCHAR(2),
    SUBFUNCAO   VARCHAR(3),
    PROGRAMA    VARCHAR(4),
    PROJATIV    VARCHAR(4),
    CATEGORIA   VARCHAR(1),
    GRUPO       VARCHAR(1),
    MODALIDADE  VARCHAR(2),
    ELEMENTO    VARCHAR(2),
    DESDOBRO    VARCHAR(2),
    CODLO       VARCHAR(7),
    CFPRO       VARCHAR(20),
    CATEC       VARCHAR(15),
    TIPO        VARCHAR(2),                   /* kind: 'EF', 'EI' education, 'SD' health, 'FM' fund, ... */
    CREDITO     VARCHAR(2),                   /* 'OR' ordinary, 'ES' special, 'EX' extraordinary */
    EXTRA       VARCHAR(1),                   /* 'N' budgetary, 'S' extra-budgetary */
    BALCO       VARCHAR(15),                  /* suite's ledger account */
    BALCO_TCE   VARCHAR(15),                  /* account in the court's chart */
    RPROC       VARCHAR(1),                   /* remainders: 'S' processed */
    GRUPO_TCE   VARCHAR(3),                   /* the court's source of funds */
    FONGRUPO    VARCHAR(1),
    FONCODIGO   VARCHAR(2),
    FONINDUSO   VARCHAR(1),
    DOTAC       NUMERIC(15,2),                /* approved amount */
    CONSTRAINT PK_DESDIS PRIMARY KEY (FICHA)
);
CREATE INDEX IX_DESDIS_EMPRESA ON DESDIS (EMPRESA);
CREATE INDEX IX_DESDIS_CODLO ON DESDIS (CODLO);

/* Decrees opening credits. */
CREATE TABLE CADDECRETO (
    DECRETO     INTEGER NOT NULL,
    DTLAN       DATE,                         /* date of the decree */
    LEI         VARCHAR(10),                  /* authorising law */
    DTLEI       DATE,
    CONSTRAINT PK_CADDECRETO PRIMARY KEY (DECRETO)
);

/* Credit changes of the allocations; IE is the kind of change (1 annulment, 8, 9, ...). */
CREATE TABLE DESALD (
    FICHA       INTEGER,
    DTLAN       DATE,
    DECRETO     INTEGER,
    VALOR       NUMERIC(15,2),
    IE          INTEGER
);
CREATE INDEX IX_DESALD_FICHA ON DESALD (FICHA);
CREATE INDEX IX_DESALD_DTLAN ON DESALD (DTLAN);

/* Revenue classification. CODRENUMERO: the code's digits as in the court's chart without '4'. */
CREATE TABLE RECTAB (
    CODRE       VARCHAR(13) NOT NULL,
    CODRENUMERO VARCHAR(10),
    NOMRE       VARCHAR(120),
    CONSTRAINT PK_RECTAB PRIMARY KEY (CODRE)
);

/* Revenue budget per entity (forecast filter, LRF deductions). */
CREATE TABLE RECORC (
    CODRE       VARCHAR(13) NOT NULL,
    EMPRESA     INTEGER NOT NULL,
    TOTOR       NUMERIC(15,2),
    CONSTRAINT PK_RECORC PRIMARY KEY (CODRE, EMPRESA)
);

/* Monthly revenue forecast per code (PREVISAO_RECEITA, LRF_META_ARRECADACAO); the entity's
   codes are those of RECORC. */
CREATE TABLE PREREC (
    CODRE       VARCHAR(13) NOT NULL,
    VJANEIRO    NUMERIC(15,2), VFEVEREIRO NUMERIC(15,2), VMARCO NUMERIC(15,2),
    VABRIL      NUMERIC(15,2), VMAIO NUMERIC(15,2), VJUNHO NUMERIC(15,2),
    VJULHO      NUMERIC(15,2), VAGOSTO NUMERIC(15,2), VSETEMBRO NUMERIC(15,2),
    VOUTUBRO    NUMERIC(15,2), VNOVEMBRO NUMERIC(15,2), VDEZEMBRO NUMERIC(15,2),
    TOTAL       NUMERIC(15,2),
    CONSTRAINT PK_PREREC PRIMARY KEY (CODRE)
);

/*
 * Revenue allocations (fichas), budgetary ('N') and extra-budgetary ('S', the withholdings).
 * The revenue-source mapping screen writes GRUPO_TCE.
 */
CREATE TABLE RECDIS (
    FICHA       INTEGER NOT NULL,
    EMPRESA     INTEGER,
    CODRE       VARCHAR(13),
    NOMRE       VARCHAR(120),
    EXTRA       VARCHAR(1),
    BALCO       VARCHAR(15),
    BALCO_TCE   VARCHAR(15),
    TOTOR       NUMERIC(15,2),                /* budgeted amount */
    GRUPO_TCE   VARCHAR(3),
    FONGRUPO    VARCHAR(1),
    FONCODIGO   VARCHAR(2),
    FONINDUSO   VARCHAR(1),
    CONSTRAINT PK_RECDIS PRIMARY KEY (FICHA)
);
CREATE INDEX IX_RECDIS_CODRE ON RECDIS (CODRE);
CREATE INDEX IX_RECDIS_EMPRESA ON RECDIS (EMPRESA);

/* Changes of the revenue budget (updated forecast of the LRF export). */
CREATE TABLE RECALP (
    FICHA       INTEGER,
    DTLAN       DATE,
    VALOR       NUMERIC(15,2)
);
CREATE INDEX IX_RECALP_FICHA ON RECALP (FICHA);

/* Schedule of financial transfers between entities (TRANSFERENCIA_FINANCEIRA_PRVST). */
CREATE TABLE CROTRAN (
    EMPRESA     INTEGER,
    STATUS      VARCHAR(20),                  /* 'À REPASSAR' granted, otherwise received */
    TOTAL       NUMERIC(15,2)
);
