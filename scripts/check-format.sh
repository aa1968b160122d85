#!/usr/bin/env bash
# Checks that the C++ sources follow .clang-format; prints what differs.
#   scripts/check-format.sh [file...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh clang-format-14

files=("$@")
[ ${#files[@]} -gt 0 ] || mapfile -t files < <(git ls-files '*.cpp' '*.h')
clang-format-14 --dry-run -Werror "${files[@]}"
