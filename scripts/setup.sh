#!/usr/bin/env bash
# Installs every Debian package Brontel needs to build, test and run; skips what is present.
set -euo pipefail

packages=(
  g++ clang libclang-rt-14-dev clang-format clang-tidy cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev
  libjpeg62-turbo-dev libpng-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-arphic-uming fonts-wqy-microhei
  xvfb xauth xdotool x11-utils imagemagick util-linux
  dpkg-dev desktop-file-utils shared-mime-info
  chromium nodejs
  python3-jsonschema
  libgtk-4-dev aapt
  qml-qt6 qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-window qml6-module-qtqml-workerscript
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

# npm comes with some builds of nodejs and as its own package with Debian's.
command -v npm >/dev/null || missing+=(npm)

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The web skin's test drives Chromium through puppeteer-core, pinned by the lock file.
web_tests="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/web"
if [[ ! -d "$web_tests/node_modules/puppeteer-core" ]]; then
  echo "setup: installing the web test driver"
  npm ci --prefix "$web_tests" --no-audit --no-fund
fi
