#!/bin/bash
# Builds Qt 6.4 for 64-bit Windows from Debian's own qt6-base source, with Debian's MinGW-w64
# compilers, and installs it into a cache folder outside the checkout. Debian's installed Qt
# serves as the host tools (moc, rcc, uic, Linguist). A second run with the cache present does
# nothing; delete the cache folder to build again.
#
#   scripts/windows/build-qt.sh            (about 45 minutes on 2 cores the first time)
#
# Environment: VARNEL_WIN_CACHE (default ~/.cache/varnel-c), JOBS (default: number of cores).
set -euo pipefail

QT_VERSION=6.4.2
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
cache=${VARNEL_WIN_CACHE:-$HOME/.cache/varnel-c}
prefix=$cache/qt-$QT_VERSION-mingw64
stamp=$prefix/.varnel-qt-complete
jobs=${JOBS:-$(nproc)}

if [ -f "$stamp" ]; then
    echo "Qt $QT_VERSION for Windows is already installed in $prefix"
    exit 0
fi

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

# Source entries: if the machine has none, add deb-src lines for the Debian archive it already
# uses (same addresses, suites and components), so apt-get source fetches the matching version.
if ! grep -Eqs '^[[:space:]]*(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
        /etc/apt/sources.list.d/*.sources; then
    src_list=/etc/apt/sources.list.d/varnel-deb-src.sources
    echo "Adding source entries for the Debian archive in $src_list"
    tmp=$(mktemp)
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        grep -q 'debian\.org' "$f" || continue
        sed -E 's/^Types:.*/Types: deb-src/' "$f" >> "$tmp"
        echo >> "$tmp"
    done
    if [ -f /etc/apt/sources.list ]; then
        grep -E '^[[:space:]]*deb[[:space:]].*debian\.org' /etc/apt/sources.list \
            | sed -E 's/^([[:space:]]*)deb[[:space:]]/\1deb-src /' > "$tmp.list" || true
        [ -s "$tmp.list" ] && as_root install -m 644 "$tmp.list" /etc/apt/sources.list.d/varnel-deb-src.list
        rm -f "$tmp.list"
    fi
    [ -s "$tmp" ] && as_root install -m 644 "$tmp" "$src_list"
    rm -f "$tmp"
    as_root apt-get -o DPkg::Lock::Timeout=900 update
fi

as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y --no-install-recommends \
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 \
    cmake ninja-build perl dpkg-dev ccache \
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools

mkdir -p "$cache"
src_parent=$cache/src
if [ ! -f "$src_parent/.complete" ]; then
    rm -rf "$src_parent" && mkdir -p "$src_parent"
    # The Debian version that goes with the host Qt, so host tools and target libraries agree.
    deb_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    case $deb_version in
        $QT_VERSION*) ;;
        *) echo "The host Qt is $deb_version; this script builds $QT_VERSION" >&2; exit 1 ;;
    esac
    (cd "$src_parent" && apt-get source "qt6-base=$deb_version")
    touch "$src_parent/.complete"
fi
src=$(ls -d "$src_parent"/qt6-base-$QT_VERSION*/ | head -n 1)
build=$cache/build-qt-$QT_VERSION-mingw64

launcher=()
if command -v ccache >/dev/null; then
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

# The configure line. Release only; only what the tester uses (Core, Gui, Widgets, Network, Test
# and the windows and offscreen platforms); no OpenGL, D-Bus, SQL or printing. Debian's repack
# drops the bundled wintab headers, so tablet events are off; with Direct2D off, the DirectWrite 3
# font database has to go too (qwindows.dll would not link). The other third-party libraries are
# used as bundled: the Windows sysroot has none of its own.
cmake -G Ninja -S "$src" -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/toolchains/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake \
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++ \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${launcher[@]}" \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_pkg_config=OFF \
    -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF \
    -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_openssl=OFF -DFEATURE_icu=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_textmarkdownreader=OFF

cmake --build "$build" --parallel "$jobs"
rm -rf "$prefix"
cmake --install "$build" --strip
touch "$stamp"
echo "Qt $QT_VERSION for Windows installed in $prefix ($(du -sh "$prefix" | cut -f1))"
