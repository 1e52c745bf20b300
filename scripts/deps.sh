#!/usr/bin/env bash
# Installs the Debian packages the project needs; does nothing when all are present.
set -euo pipefail

PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev libqt6opengl6-dev libxkbcommon-dev qt6-tools-dev
          qt6-l10n-tools clang clang-format libclang-rt-14-dev libbenchmark-dev iproute2 xvfb xauth xdotool
          imagemagick fonts-dejavu-core fonts-wqy-microhei qt6-translations-l10n netcat-openbsd poppler-utils)
# Serial programs that test the serial bridge as its users' programs would use it.
PACKAGES+=(python3-serial socat picocom)
# The Debian package and its checks: manual pages and completion are made with Python, the rest are validators.
PACKAGES+=(python3 dpkg-dev lintian desktop-file-utils appstream man-db)

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
