#!/usr/bin/env bash
# Regenerates the user's guide's pictures (docs/guide/*.png): the gallery
# writes one picture per section and the first program one of itself. They
# are made by the Debug build that scripts/test.sh uses, the build whose
# pictures the guide's test compares them with. Never edit them by hand.
#   scripts/guide-pictures.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/install-deps.sh

build=build/test
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DORVA_BUILD_TESTS=ON -DORVA_BUILD_EXAMPLES=ON >/dev/null
cmake --build "$build" -j"${JOBS:-$(nproc)}" --target gallery first_program
export ORVA_FONTCONFIG_CACHE="$PWD/$build/fontconfig-cache"
export ORVA_BACKEND=headless

out=docs/guide
rm -rf "$out"
"$build/examples/gallery/gallery" --snapshot-dir "$out"
"$build/examples/first_program" --snapshot "$out/first-program.png"
echo "guide pictures written to $out"
