#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs; quick when they are present.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev
  swi-prolog-nox
  lttoolbox lttoolbox-dev apertium-por-cat libxml2-dev libicu-dev wbrazilian nettle-dev
  googletest libgtest-dev libbenchmark-dev
  fonts-wine fonts-liberation
  xvfb xauth x11-utils imagemagick hyperfine
  dpkg-dev lintian desktop-file-utils appstream librsvg2-bin
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Instalando pacotes: ${missing[*]}"
  SUDO=""
  if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get -o DPkg::Lock::Timeout=600 update -qq
  $SUDO apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
fi
