#!/usr/bin/env bash
# Installs what is missing, builds the library and the gallery (Release) and
# runs it: a real window when a display is present, otherwise it writes a PNG
# snapshot and says where.
#   scripts/gallery.sh                 open the gallery (or snapshot without a display)
#   scripts/gallery.sh --snapshot F    write the snapshot to F and exit
#   scripts/gallery.sh --snapshot-dir D  write one picture per section into D and exit
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/install-deps.sh

build=build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DORVA_BUILD_TESTS=OFF -DORVA_BUILD_EXAMPLES=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target gallery
export ORVA_FONTCONFIG_CACHE="$PWD/$build/fontconfig-cache"

if [ $# -gt 0 ]; then
  exec "$build/examples/gallery/gallery" "$@"
fi
if [ -n "${DISPLAY:-}" ]; then
  exec "$build/examples/gallery/gallery"
fi
out="$PWD/build/gallery.png"
"$build/examples/gallery/gallery" --snapshot "$out"
echo "no display: the gallery was written to $out"
