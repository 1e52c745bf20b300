#!/bin/bash
# Builds the three programs for 64-bit Windows against the Qt of scripts/windows/build-qt.sh and packs
# them: build/windows/varnel-tester-<version>-win64.zip and varnel-tester-<version>-win64-setup.exe.
#
#   scripts/windows/build.sh
#
# Environment: VARNEL_WIN_CACHE (default ~/.cache/varnel-c), JOBS (default: number of cores).
set -euo pipefail

QT_VERSION=6.4.2
TRIPLE=x86_64-w64-mingw32
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
cache=${VARNEL_WIN_CACHE:-$HOME/.cache/varnel-c}
qt=$cache/qt-$QT_VERSION-mingw64
build=$repo/build/windows
jobs=${JOBS:-$(nproc)}

if [ ! -f "$qt/.varnel-qt-complete" ]; then
    echo "No Qt for Windows in $qt: run scripts/windows/build-qt.sh first" >&2
    exit 1
fi

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }
missing=()
command -v makensis >/dev/null || missing+=(nsis)
command -v zip >/dev/null || missing+=(zip)
command -v ${TRIPLE}-objdump >/dev/null || missing+=(binutils-mingw-w64-x86-64)
[ -f /usr/share/qt6/translations/qtbase_de.qm ] || missing+=(qt6-translations-l10n)
if [ ${#missing[@]} -gt 0 ]; then
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y --no-install-recommends \
        "${missing[@]}"
fi

cmake --preset windows -S "$repo" -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake"
cmake --build "$build" --parallel "$jobs"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=varnel-tester-$version-win64
stage=$build/package/$name
rm -rf "$stage" && mkdir -p "$stage"

# The programs, then every DLL they need that is not part of Windows itself: Qt's and MinGW's runtime
# (C++ library, GCC support, POSIX threads), found by following each file's import table.
cp "$build/src/varnel-tester.exe" "$build/cli/varnelctl.exe" "$build/sim/varnel-sim.exe" "$stage/"
mkdir -p "$stage/platforms" "$stage/styles"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
# The native look of Windows 10 and 11 dialogs and controls.
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"

# Qt's own texts (file dialogs, standard buttons) in the tester's languages, the same catalogues Debian's
# package uses. qt.conf makes the program's folder Qt's prefix, so they are found in translations/.
mkdir -p "$stage/translations"
for catalogue in qtbase_de qtbase_es qtbase_fr qtbase_pt_BR qtbase_zh_CN; do
    cp "/usr/share/qt6/translations/$catalogue.qm" "$stage/translations/"
done
printf '[Paths]\r\nPrefix = .\r\n' > "$stage/qt.conf"

gcc_runtime=$(dirname "$(${TRIPLE}-g++-posix -print-libgcc-file-name)")
search=("$qt/bin" "$gcc_runtime" "/usr/$TRIPLE/lib")
find_dll() {
    local wanted=$1 dir f
    for dir in "${search[@]}"; do
        for f in "$dir"/*.dll; do
            [ -f "$f" ] || continue
            # Import tables name DLLs in any case; Windows compares names without it.
            if [ "$(basename "${f,,}")" = "${wanted,,}" ]; then
                echo "$f"
                return 0
            fi
        done
    done
    return 1
}
pending=("$stage"/*.exe "$stage"/platforms/*.dll "$stage"/styles/*.dll)
while [ ${#pending[@]} -gt 0 ]; do
    file=${pending[0]}
    pending=("${pending[@]:1}")
    for dll in $(${TRIPLE}-objdump -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p'); do
        [ -f "$stage/$dll" ] && continue
        if found=$(find_dll "$dll"); then
            cp "$found" "$stage/$dll"
            pending+=("$stage/$dll")
        fi
    done
done
# Debian ships the MinGW runtime (libstdc++ above all) with its symbols; users need none of them.
${TRIPLE}-strip --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/platforms/*.dll "$stage"/styles/*.dll

# Licence and a short README, with Windows line ends for Notepad.
sed 's/$/\r/' "$repo/LICENSE" > "$stage/LICENSE.txt"
sed -e "s/@VERSION@/$version/g" -e 's/$/\r/' "$repo/packaging/windows/README.txt" > "$stage/README.txt"
mkdir -p "$stage/licenses"
for licence in LGPL-3 GPL-3; do
    sed 's/$/\r/' "/usr/share/common-licenses/$licence" > "$stage/licenses/$licence.txt"
done

rm -f "$build/$name.zip"
(cd "$build/package" && zip -q -r -9 -X "$build/$name.zip" "$name")

# The installer installs exactly the staged files and its uninstaller removes exactly those.
nsh=$build/package/files.nsh
: > "$nsh"
(cd "$stage" && find . -type d | sort) | while read -r dir; do
    dir=${dir#./}
    if [ "$dir" = . ]; then
        echo 'SetOutPath "$INSTDIR"' >> "$nsh"
    else
        echo "SetOutPath \"\$INSTDIR\\${dir//\//\\}\"" >> "$nsh"
    fi
    (cd "$stage/$dir" && find . -maxdepth 1 -type f | sort) | while read -r f; do
        echo "File \"$stage/${dir#.}/${f#./}\"" | sed 's|//|/|g' >> "$nsh"
    done
done
unnsh=$build/package/unfiles.nsh
: > "$unnsh"
(cd "$stage" && find . -type f | sort) | while read -r f; do
    f=${f#./}
    echo "Delete \"\$INSTDIR\\${f//\//\\}\"" >> "$unnsh"
done
(cd "$stage" && find . -mindepth 1 -type d | sort -r) | while read -r d; do
    d=${d#./}
    echo "RMDir \"\$INSTDIR\\${d//\//\\}\"" >> "$unnsh"
done
makensis -V2 -DVERSION="$version" -DOUTFILE="$build/$name-setup.exe" -DFILES="$nsh" -DUNFILES="$unnsh" \
    -DICON="$repo/packaging/windows/varnel-tester.ico" -DLICENSE="$stage/LICENSE.txt" \
    "$repo/packaging/windows/installer.nsi"

echo "$build/$name.zip ($(du -h "$build/$name.zip" | cut -f1))"
echo "$build/$name-setup.exe ($(du -h "$build/$name-setup.exe" | cut -f1))"
