#!/usr/bin/env bash
# Runs a scaled demo generation and prints the ratio of total time to database time.
# Usage: bench/run.sh [escala] [build-dir]        (defaults: 10, build)
# Also runs the data-packet writer benchmark when it was built.
set -euo pipefail
cd "$(dirname "$0")/.."
ESCALA=${1:-10}
BUILD=${2:-build}
DIR=$(mktemp -d /tmp/tcemt-bench.XXXXXX)
trap 'rm -rf "$DIR"' EXIT

"$BUILD/app/tcemt-cli" demo --pasta "$DIR/inst" --escala "$ESCALA" >/dev/null
mkdir -p "$DIR/saida"
inicio=$(date +%s%N)
set +e
"$BUILD/app/tcemt-cli" --pasta-programa "$DIR/inst" gerar --grupos carga-inicial,orcamento,mensal --mes 12 \
  --saida "$DIR/saida" --perfil >"$DIR/saida.txt" 2>&1
rc=$?
set -e
fim=$(date +%s%N)
echo "gerar (escala $ESCALA): saída $rc, $(( (fim - inicio) / 1000000 )) ms de relógio"
grep '^perfil;TOTAL;' "$DIR/saida.txt" | awk -F';' '{
  banco=$3; programa=$4; total=$5;
  printf "banco %.1f ms, programa %.1f ms, total %.1f ms, razão total/banco %.2f\n", banco, programa, total,
         (banco > 0 ? total / banco : 0) }'
grep '^perfil;' "$DIR/saida.txt" | grep -v TOTAL | sort -t';' -k5 -g -r | head -5 |
  awk -F';' '{ printf "  %-40s banco %8.1f ms  programa %8.1f ms\n", $2, $3, $4 }'

if [ -x "$BUILD/bench/bench_packet" ]; then
  echo
  "$BUILD/bench/bench_packet"
fi
