#!/usr/bin/env bash
# Checks that C++ sources follow the repository's .clang-format.
# Usage: scripts/formato.sh [base]
#   without base: every tracked .h/.cpp file (the whole tree is kept formatted, so this holds on
#                 a fresh clone with no remote and no history to compare with);
#   with base:    only the .h/.cpp files changed since the merge-base of base and HEAD, plus
#                 those changed in the working tree (quick check before a commit).
# Fails listing the files to pass through `clang-format -i`.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null; then
  echo "formato: clang-format não encontrado (apt-get install clang-format)" >&2
  exit 1
fi

if [ $# -gt 0 ]; then
  base=$(git merge-base "$1" HEAD)
  mapfile -d '' files < <({ git diff -z --name-only --diff-filter=ACMR "$base" -- '*.h' '*.cpp'
                            git ls-files -z --others --exclude-standard -- '*.h' '*.cpp'; } | sort -zu)
else
  mapfile -d '' files < <(git ls-files -z -- '*.h' '*.cpp')
fi

if [ ${#files[@]} -eq 0 ]; then
  echo "formato: nenhum arquivo a verificar"
  exit 0
fi

bad=()
for f in "${files[@]}"; do
  [ -f "$f" ] || continue
  if ! clang-format --dry-run -Werror "$f" >/dev/null 2>&1; then
    bad+=("$f")
  fi
done

if [ ${#bad[@]} -gt 0 ]; then
  echo "formato: ${#bad[@]} arquivo(s) fora do .clang-format; corrija com:" >&2
  echo "  clang-format -i ${bad[*]}" >&2
  exit 1
fi
echo "formato: ${#files[@]} arquivo(s) conferido(s)"
