/*
 * Views and procedures of the suite that the module reads, and the suite's value check on
 * commitments.
 *
 * VIEWVAPAG: payments of each sub-commitment per date (receipt date check, receipts of occasional
 * payments).
 * VIEWLIQ: the liquidations (rows of DESSUB that are a liquidation or its annulment) with the
 * amount paid against each (VAPAG): every liquidation file, the remainders, the public debt,
 * annexes VII and VIII, the LRF export.
 * CONCILIA(date): the bank reconciliation of every bank account at a date (CONCILIACAO_BANCARIA,
 * annex XXVIII).
 */

CREATE VIEW VIEWVAPAG (PKEMP, NUMSUB, DTPAG, VAPAG) AS
SELECT R.PKEMP, R.NUMSUB, R.DTLAN, SUM(R.VALOR)
FROM RATEIO_PAGAMENTO R
GROUP BY R.PKEMP, R.NUMSUB, R.DTLAN;

CREATE VIEW VIEWLIQ (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, VAPAG, DOC, PRODU, VENCI, DTPAG) AS
SELECT D.PKEMP, D.NUMSUB, D.NUMSUBA, D.DATAE, D.VADEM,
       COALESCE((SELECT SUM(R.VALOR)
                 FROM DESSUB P
                 INNER JOIN RATEIO_PAGAMENTO R ON R.PKEMP = P.PKEMP AND R.NUMSUB = P.NUMSUB
                 WHERE P.PKEMP = D.PKEMP AND COALESCE(P.NUMLIQ, P.NUMSUB) = D.NUMSUB), 0),
       D.DOC, D.PRODU, D.VENCI, D.DTPAG
FROM DESSUB D
WHERE D.NUMLIQ IS NULL OR D.NUMLIQ = D.NUMSUB;

SET TERM ^ ;

/*
 * For each bank account (not the cash, opened on or before the date), in account order:
 * GRUPO '0' the book balance at the date (SUM(CREDI) - SUM(DEBIT) of ORDCAI up to the date);
 * then the reconciliation items pending at the date, groups '1' to '4' (CONCILIACAO);
 * then GRUPO '5' the bank balance: the book balance plus the items of groups 1 and 4
 * (CREDI - DEBIT) minus those of groups 2 and 3 (DEBIT - CREDI), in SALDO and SALDOBANCO.
 * Balance rows have DTLAN = the date, DEBIT and CREDI 0 and the account's name in NOME;
 * items carry their own date, cheque, amounts and history.
 */
CREATE PROCEDURE CONCILIA (DATA DATE)
RETURNS (
    CONTA      INTEGER,
    DTLAN      DATE,
    GRUPO      VARCHAR(1),
    CHEQN      VARCHAR(20),
    DEBIT      NUMERIC(15,2),
    CREDI      NUMERIC(15,2),
    SALDO      NUMERIC(15,2),
    SALDOBANCO NUMERIC(15,2),
    NOME       VARCHAR(60))
AS
DECLARE VARIABLE CONTABIL NUMERIC(15,2);
DECLARE VARIABLE BANCARIO NUMERIC(15,2);
DECLARE VARIABLE NOMECONTA VARCHAR(60);
DECLARE VARIABLE HISTO VARCHAR(60);
BEGIN
    FOR SELECT C.CONTA, C.NOME
        FROM DESCON C
        WHERE C.BALCO NOT LIKE '3111%' AND (C.DTLAN IS NULL OR C.DTLAN <= :DATA)
        ORDER BY C.CONTA
        INTO :CONTA, :NOMECONTA
    DO
    BEGIN
        SELECT COALESCE(SUM(O.CREDI), 0) - COALESCE(SUM(O.DEBIT), 0)
        FROM ORDCAI O
        WHERE O.CONTA = :CONTA AND O.DTLAN <= :DATA
        INTO :CONTABIL;

        DTLAN = DATA;
        GRUPO = '0';
        CHEQN = NULL;
        DEBIT = 0;
        CREDI = 0;
        SALDO = CONTABIL;
        SALDOBANCO = 0;
        NOME = NOMECONTA;
        SUSPEND;

        BANCARIO = CONTABIL;
        FOR SELECT I.DTLAN, I.GRUPO, I.CHEQN, COALESCE(I.DEBIT, 0), COALESCE(I.CREDI, 0), I.HISTO
            FROM CONCILIACAO I
            WHERE I.CONTA = :CONTA AND I.DTLAN <= :DATA
              AND (I.DTBAIXA IS NULL OR I.DTBAIXA > :DATA)
              AND I.GRUPO IN ('1', '2', '3', '4')
            ORDER BY I.DTLAN, I.ID
            INTO :DTLAN, :GRUPO, :CHEQN, :DEBIT, :CREDI, :HISTO
        DO
        BEGIN
            IF (GRUPO IN ('1', '4')) THEN
                BANCARIO = BANCARIO + CREDI - DEBIT;
            ELSE
                BANCARIO = BANCARIO - (DEBIT - CREDI);
            SALDO = 0;
            SALDOBANCO = 0;
            NOME = COALESCE(HISTO, NOMECONTA);
            SUSPEND;
        END

        DTLAN = DATA;
        GRUPO = '5';
        CHEQN = NULL;
        DEBIT = 0;
        CREDI = 0;
        SALDO = BANCARIO;
        SALDOBANCO = BANCARIO;
        NOME = NOMECONTA;
        SUSPEND;
    END
END^

/* A commitment's value may not fall below what was already annulled of it. */
CREATE TRIGGER DESPES_VALOR_ANULADO FOR DESPES
ACTIVE BEFORE UPDATE POSITION 0
AS
BEGIN
    IF (COALESCE(NEW.ANULA, 0) > 0 AND COALESCE(NEW.VADEM, 0) < NEW.ANULA) THEN
        EXCEPTION VALOR_MENOR_ANULADO;
END^

SET TERM ; ^
