#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
# Usage: scripts/demo.sh [build-dir]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}

bash scripts/install-deps.sh
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD" --parallel "$(nproc)"

"$BUILD/app/tcemt-cli" versao
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$BUILD/app/tcemt"
else
  echo "Sem tela disponível: a janela não foi aberta (defina DISPLAY para usá-la)."
fi
