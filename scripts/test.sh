#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything and runs every test with CTest.
# Usage: scripts/test.sh [--sanitizers] [build-dir]     (default build dir: build)
#   --sanitizers  a Debug build with AddressSanitizer and UndefinedBehaviorSanitizer
#                 (TCEMT_SANITIZE); any finding fails the test that met it. Leaks inside the Qt
#                 and Firebird libraries themselves are suppressed by scripts/lsan.supp.
# As root it also starts a Firebird server on localhost for the server-mode tests and stops it
# at the end; without root those tests report themselves skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
SANITIZERS=0
if [ "${1:-}" = "--sanitizers" ]; then
  SANITIZERS=1
  shift
fi
BUILD=${1:-build}
# The compiler cache keys on paths relative to the checkout, so clones in other folders (CI's)
# reuse what an earlier build compiled.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export CCACHE_NOHASHDIR=1

bash scripts/install-deps.sh
bash scripts/formato.sh
if [ "$SANITIZERS" -eq 1 ]; then
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTCEMT_SANITIZE=ON
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
else
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$BUILD" --parallel "$(nproc)"

if [ "$(id -u)" -eq 0 ] && bash scripts/firebird-server.sh start; then
  trap 'bash scripts/firebird-server.sh stop' EXIT
  export TCEMT_TESTE_SERVIDOR=localhost
fi
# As root, the package test builds the Debian package of this build, installs, uses and removes
# it (not in the sanitizer build: that package would carry the sanitizers).
if [ "$(id -u)" -eq 0 ] && [ "$SANITIZERS" -eq 0 ]; then
  export TCEMT_TESTE_PACOTE=1
fi
ctest --test-dir "$BUILD" --output-on-failure --parallel "$(nproc)"
