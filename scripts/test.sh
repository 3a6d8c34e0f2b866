#!/usr/bin/env bash
# Installs what is missing, checks that no file includes a header of a layer
# above its own, builds the library and its tests (Debug, ASan and UBSan) and
# runs every test through CTest.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/install-deps.sh
python3 scripts/check-layers.py

build=build/test
jobs=$(nproc)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DORVA_BUILD_TESTS=ON -DORVA_BUILD_EXAMPLES=ON >/dev/null
cmake --build "$build" -j"$jobs"

# Fontconfig keeps its cache inside the build; warm it once so that no test
# pays for the first scan.
export ORVA_FONTCONFIG_CACHE="$PWD/$build/fontconfig-cache"
if [ -x "$build/tests/warm_fonts" ]; then
  "$build/tests/warm_fonts"
fi

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$build" --output-on-failure -j"$jobs"
