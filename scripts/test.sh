#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test with CTest.
# Usage: scripts/test.sh [build-dir]     (default: build)
# As root it also starts a Firebird server on localhost for the server-mode tests and stops it
# at the end; without root those tests report themselves skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}

bash scripts/install-deps.sh
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD" --parallel "$(nproc)"

if [ "$(id -u)" -eq 0 ] && bash scripts/firebird-server.sh start; then
  trap 'bash scripts/firebird-server.sh stop' EXIT
  export TCEMT_TESTE_SERVIDOR=localhost
fi
ctest --test-dir "$BUILD" --output-on-failure --parallel "$(nproc)"
