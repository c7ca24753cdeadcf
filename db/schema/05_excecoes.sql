/*
 * Exceptions raised by the suite's own checks. Their texts are what the save-error handling of
 * the program looks for: a value below what was already annulled, and a database locked for
 * maintenance (CADCLI.BLOQBANCO = 'S').
 */

CREATE EXCEPTION VALOR_MENOR_ANULADO 'O valor não pode ficar menor que o valor já anulado.';

CREATE EXCEPTION BANCO_BLOQUEADO 'Operação não permitida, banco de dados bloqueado!';
