#!/usr/bin/env bash
# Generation benchmark: the same run on two demo installations a factor 4 apart in size, so that
# a cost growing faster than the data shows at once.
#
# Usage: bench/run.sh [--servidor] [--build DIR] [ESCALA]
#   ESCALA      the smaller size (default 50); the larger one is 4 x ESCALA
#   --build     the build folder holding app/tcemt-cli (default: build)
#   --servidor  also run against a Firebird server on localhost (needs root; started and
#               stopped through scripts/firebird-server.sh)
#
# Per size and mode it prints the wall time, the time in the database and in the program (from
# `gerar --perfil`), the ratio total/database, the peak memory, and the five files that cost most;
# then the growth ratio of the larger size's time over the smaller's (the aim: at most 4.4).
# Also runs the data-packet writer benchmark when it was built.
set -euo pipefail
cd "$(dirname "$0")/.."

ESCALA=50
BUILD=build
SERVIDOR=0
while [ $# -gt 0 ]; do
  case "$1" in
  --servidor) SERVIDOR=1 ;;
  --build) BUILD=$2; shift ;;
  *) ESCALA=$1 ;;
  esac
  shift
done
CLI="$BUILD/app/tcemt-cli"
[ -x "$CLI" ] || { echo "bench: $CLI not found (build first)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "bench: /usr/bin/time not found (package time)" >&2; exit 1; }

DIR=$(mktemp -d /tmp/tcemt-bench.XXXXXX)
chmod 755 "$DIR"
servidor_iniciado=0
limpar() {
  [ "$servidor_iniciado" = 1 ] && bash scripts/firebird-server.sh stop || true
  rm -rf "$DIR"
}
trap limpar EXIT

# One generation: prints "wall_ms db_ms program_ms peak_kb exit" and keeps the profile lines.
gerar() {
  local inst=$1 saida=$2 perfil=$3
  shift 3
  rm -rf "$saida"
  mkdir -p "$saida"
  local inicio fim rc
  inicio=$(date +%s%N)
  set +e
  /usr/bin/time -f '%M' -o "$perfil.mem" "$CLI" --pasta-programa "$inst" gerar "$@" --saida "$saida" \
    --perfil >"$perfil" 2>&1
  rc=$?
  set -e
  fim=$(date +%s%N)
  awk -F';' -v wall=$(((fim - inicio) / 1000000)) -v mem="$(tail -n 1 "$perfil.mem")" -v rc=$rc \
    '/^perfil;TOTAL;/ { banco = $3; programa = $4 } END { printf "%d %.0f %.0f %d %d\n", wall, banco, programa, mem, rc }' \
    "$perfil"
}

declare -A WALL
medir() {
  local modo=$1 escala=$2 inst=$3
  local nome
  for nome in mensal tempestivos; do
    local args
    if [ "$nome" = mensal ]; then
      args=(--grupos carga-inicial,orcamento,mensal --mes 12)
    else
      args=(--grupos tempestivos --data "$DATA_TEMPESTIVO")
    fi
    local r
    r=$(gerar "$inst" "$DIR/saida-$modo-$escala-$nome" "$DIR/perfil-$modo-$escala-$nome.txt" "${args[@]}")
    read -r wall banco programa mem rc <<<"$r"
    WALL[$modo-$escala-$nome]=$wall
    printf '%-9s escala %-5s %-12s saída %d  relógio %7d ms  banco %7d ms  programa %7d ms  total/banco %5s  pico %7d KiB\n' \
      "$modo" "$escala" "$nome" "$rc" "$wall" "$banco" "$programa" \
      "$(awk -v b="$banco" -v p="$programa" 'BEGIN { if (b > 0) printf "%.2f", (b + p) / b; else print "-" }')" "$mem"
    grep '^perfil;' "$DIR/perfil-$modo-$escala-$nome.txt" | grep -v ';TOTAL;' | sort -t';' -k5 -g -r | awk 'NR <= 5' |
      awk -F';' '{ printf "      %-40s banco %8.1f ms  programa %8.1f ms\n", $2, $3, $4 }'
  done
}

# The demo's tempestive upload date (TCEMT_BENCH_DATA gives another).
DATA_TEMPESTIVO=${TCEMT_BENCH_DATA:-14/06/2013}

GRANDE=$((ESCALA * 4))
for escala in "$ESCALA" "$GRANDE"; do
  inicio=$(date +%s)
  "$CLI" demo --pasta "$DIR/inst-$escala" --escala "$escala" >/dev/null
  echo "demo escala $escala criada em $(($(date +%s) - inicio)) s"
done

crescimento() {
  local modo=$1 nome
  for nome in mensal tempestivos; do
    awk -v a="${WALL[$modo-$ESCALA-$nome]}" -v b="${WALL[$modo-$GRANDE-$nome]}" -v m="$modo" -v n="$nome" \
      'BEGIN { if (a > 0) printf "%-9s %-12s crescimento x4 dados: x%.2f tempo (alvo <= x4.4)\n", m, n, b / a }'
  done
}

for escala in "$ESCALA" "$GRANDE"; do medir embutido "$escala" "$DIR/inst-$escala"; done
crescimento embutido

if [ "$SERVIDOR" = 1 ]; then
  bash scripts/firebird-server.sh start
  servidor_iniciado=1
  for escala in "$ESCALA" "$GRANDE"; do
    inst="$DIR/inst-$escala"
    # The server opens the database itself: it is told where the year folders are on its
    # side, and the files are handed to its user.
    raiz=$(tr -d '\r' <"$inst/ZUNA.INI" | sed -n 's/^Caminho_Base_Dados=//Ip')
    sed -i '/^Servidor=/Id; /^SO_Servidor=/Id; /^Diretorio_Servidor=/Id' "$inst/ZUNA.INI"
    printf 'Servidor=localhost\r\nSO_Servidor=LINUX\r\nDiretorio_Servidor=%s\r\n' "$raiz" >>"$inst/ZUNA.INI"
    chown -R firebird:firebird "$inst"
    medir servidor "$escala" "$inst"
  done
  crescimento servidor
fi

if [ -x "$BUILD/bench/bench_packet" ]; then
  echo
  "$BUILD/bench/bench_packet"
fi
