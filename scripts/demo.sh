#!/usr/bin/env bash
# Installs what is missing, builds, creates the demonstration installation in ./demo and
# starts the program on it: the window when a display is available; otherwise a generation of
# the initial load, the budget and January by tcemt-cli, with the file table and the log PDF.
# Usage: scripts/demo.sh [build-dir]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
DEMO=${TCEMT_DEMO:-$PWD/demo}

bash scripts/install-deps.sh
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD" --parallel "$(nproc)"

"$BUILD/app/tcemt-cli" demo --pasta "$DEMO" --substituir
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$BUILD/app/tcemt" --pasta-programa "$DEMO"
fi

# No display: the program's main job, run by the command line on the same engine — the initial
# load, the budget and January — with the file table, where the files are and the printed log.
SAIDA="$DEMO/SAIDA"
LOG_PDF="$SAIDA/LOG_ERROS.PDF"
echo
echo "Sem tela disponível: a geração de Carga Inicial + Orçamento + Mensal 01 é feita pela linha de comando."
set +e
"$BUILD/app/tcemt-cli" --pasta-programa "$DEMO" gerar --grupos carga-inicial,orcamento,mensal --mes 01 \
  --saida "$SAIDA" --log-pdf "$LOG_PDF"
rc=$?
set -e
echo
echo "Arquivos gerados em: $SAIDA"
echo "Log impresso:        $LOG_PDF"
echo "Para abrir a janela numa sessão com tela: $BUILD/app/tcemt --pasta-programa $DEMO"
# 4: some file types are not available in this version yet; the others were written.
if [ "$rc" -ne 0 ] && [ "$rc" -ne 4 ]; then
  exit "$rc"
fi
