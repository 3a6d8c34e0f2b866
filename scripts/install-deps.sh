#!/usr/bin/env bash
# Installs the Debian packages the library needs, only those that are missing.
#   scripts/install-deps.sh            build and run (library, gallery, tests)
#   scripts/install-deps.sh --bench    also the benchmark library and the Qt peer
set -euo pipefail

packages=(cmake g++ make pkg-config python3
          libcairo2-dev libpango1.0-dev libfontconfig-dev libpng-dev libjpeg62-turbo-dev libgif-dev
          libx11-dev libxext-dev libxtst-dev libcurl4-openssl-dev
          libgtest-dev libgmock-dev
          fonts-noto-core
          xvfb xdotool)
if [ "${1:-}" = "--bench" ]; then
  packages+=(libbenchmark-dev qtbase5-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
