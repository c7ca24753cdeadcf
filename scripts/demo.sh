#!/usr/bin/env bash
# Installs what is missing, builds, creates the demonstration installation in ./demo and
# starts the program on it (the window when a display is available).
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
else
  echo "Sem tela disponível: a janela não foi aberta."
  echo "Para abri-la: $BUILD/app/tcemt --pasta-programa $DEMO"
fi
