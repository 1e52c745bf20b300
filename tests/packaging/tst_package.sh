#!/usr/bin/env bash
# Builds the Debian package (scripts/package.sh, release preset), unpacks it and checks what it installs:
# every file, the package's fields, lintian, the desktop entry, the AppStream metadata, the manual pages,
# the bash completion and the unpacked programs themselves.
set -euo pipefail
cd "$1"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
check() { # check <description> <command...>
    local what=$1
    shift
    "$@" || fail "$what"
}

start=$SECONDS
deb=$(./scripts/package.sh)
echo "built $deb in $((SECONDS - start)) s"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
dpkg-deb -x "$deb" "$root"

# --- the package's fields --------------------------------------------------------------------------------
version=$(sed -n 's/^project(VarnelTester VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
field() { dpkg-deb -f "$deb" "$1"; }
check "file name" test "$(basename "$deb")" = "varnel-tester_${version}_$(dpkg --print-architecture).deb"
check "Package field" test "$(field Package)" = varnel-tester
check "Version field" test "$(field Version)" = "$version"
check "Section field" test "$(field Section)" = net
check "Maintainer field" grep -q '@' <<<"$(field Maintainer)"
for library in libc6 libqt6core6 libqt6network6 libqt6widgets6; do
    check "Depends names $library (from the binaries)" grep -q "$library" <<<"$(field Depends)"
done
check "Description" grep -q 'Varnel-C' <<<"$(field Description)"

# --- every installed file ----------------------------------------------------------------------------------
id=com.kelvora.VarnelTester
expected=(
    usr/bin/varnel-tester usr/bin/varnelctl usr/bin/varnel-sim
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$id.svg"
    "usr/share/icons/hicolor/48x48/apps/$id.png"
    "usr/share/icons/hicolor/128x128/apps/$id.png"
    "usr/share/icons/hicolor/256x256/apps/$id.png"
    usr/share/man/man1/varnel-tester.1.gz usr/share/man/man1/varnelctl.1.gz usr/share/man/man1/varnel-sim.1.gz
    usr/share/bash-completion/completions/varnelctl
    usr/share/doc/varnel-tester/copyright usr/share/doc/varnel-tester/changelog.gz
)
for file in "${expected[@]}"; do
    check "installs /$file" test -s "$root/$file"
done
for program in varnel-tester varnelctl varnel-sim; do
    check "$program is executable" test -x "$root/usr/bin/$program"
    check "$program is stripped" bash -c "! readelf -S '$root/usr/bin/$program' | grep -q '\.symtab'"
done
for size in 48 128 256; do
    png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$png" ] && check "$size px icon is $size x $size" test \
        "$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' "$png")" \
        = "${size}x${size}"
done

# --- one version everywhere ----------------------------------------------------------------------------------
check "changelog's newest entry is $version" \
    grep -q "^varnel-tester ($version)" <(gzip -dc "$root/usr/share/doc/varnel-tester/changelog.gz" | head -n 1)
check "metainfo's newest release is $version" \
    test "$(grep -o '<release version="[^"]*"' "$root/usr/share/metainfo/$id.metainfo.xml" | head -n 1)" = \
    "<release version=\"$version\""
check "copyright names the license" grep -q '^License: Expat' "$root/usr/share/doc/varnel-tester/copyright"
check "metainfo names the license" grep -q '<project_license>MIT</project_license>' \
    "$root/usr/share/metainfo/$id.metainfo.xml"

# --- the unpacked programs ---------------------------------------------------------------------------------
# No display: --version and --help must not need one.
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }
check "varnelctl --version" test "$(run "$root/usr/bin/varnelctl" --version)" = "varnelctl $version"
check "varnel-sim --version" test "$(run "$root/usr/bin/varnel-sim" --version)" = "varnel-sim $version"
check "varnel-tester --version" test "$(run "$root/usr/bin/varnel-tester" --version)" = "Varnel-C Test Tool $version"
sim_help=$(run "$root/usr/bin/varnel-sim" --help) || fail "varnel-sim --help exit status"
check "varnel-sim --help" grep -q -- '--address' <<<"$sim_help"
tester_help=$(run "$root/usr/bin/varnel-tester" --help) || fail "varnel-tester --help exit status"
check "varnel-tester --help" grep -q -- '--version' <<<"$tester_help"
# The window starts and keeps running until it is stopped: a crash at start ends it long before. It runs in
# a network of its own with no interface up, so its discovery search sends nothing anywhere.
netns=(unshare --net)
[ "$(id -u)" -ne 0 ] && netns+=(--map-root-user)
status=0
"${netns[@]}" env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" \
    timeout 10 "$root/usr/bin/varnel-tester" >"$work/tester.log" 2>&1 || status=$?
check "varnel-tester starts and runs (exit status $status, 124 when stopped): $(cat "$work/tester.log")" \
    test "$status" -eq 124

# --- validators ----------------------------------------------------------------------------------------------
check "desktop-file-validate" desktop-file-validate "$root/usr/share/applications/$id.desktop"
desktop=$root/usr/share/applications/$id.desktop
# One main category, so menus list the tool once; the window's class (the application name, as --version
# prints it) is the one the entry names, so task bars link the running window to its launcher.
main_categories=$(sed -n 's/^Categories=//p' "$desktop" | tr ';' '\n' |
                  grep -cxE 'AudioVideo|Audio|Video|Development|Education|Game|Graphics|Network|Office|Science|Settings|System|Utility' || true)
check "the desktop entry names one main category (found $main_categories)" test "$main_categories" -eq 1
check "the desktop entry's main category is Network" grep -qE '^Categories=Network;' "$desktop"
window_class=$(QT_QPA_PLATFORM=offscreen "$root/usr/bin/varnel-tester" --version | sed 's/ [^ ]*$//')
check "StartupWMClass is the window's class ($window_class)" grep -qx "StartupWMClass=$window_class" "$desktop"
# Chinese needs a CJK font and Qt's own dialogs need Qt's translations: both come with the package.
check "Recommends a CJK font" grep -q 'fonts-noto-cjk' <<<"$(field Recommends)"
check "Depends on Qt's translations" grep -q 'qt6-translations-l10n' <<<"$(field Depends)"
check "appstreamcli validate" appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"
for page in "$root"/usr/share/man/man1/*.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    check "$(basename "$page") has no groff warnings: $warnings" test -z "$warnings"
done

# Every command of varnelctl has its section in the manual page and is offered by the completion.
commands=$(run "$root/usr/bin/varnelctl" --help | sed -n '/^Commands:/,/^$/p' | sed -n 's/^  \([a-z][a-z0-9-]*\).*/\1/p' |
           sort -u)
check "varnelctl lists its commands" test -n "$commands"
page=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$root/usr/share/man/man1/varnelctl.1.gz" 2>/dev/null)
for command in $commands; do
    check "varnelctl.1 describes '$command'" grep -Eq "^   $command( |$)" <<<"$page"
done

completion=$root/usr/share/bash-completion/completions/varnelctl
check "completion is valid bash" bash -n "$completion"
complete_line() { # the completions bash offers for the last word of a varnelctl command line
    (cd "$work" && bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _varnelctl
                           printf "%s\n" "${COMPREPLY[@]}"' bash "$completion" varnelctl "$@")
}
offers() { # offers <words expected> -- <command line words>
    local expected=() word
    while [ "$1" != -- ]; do
        expected+=("$1")
        shift
    done
    shift
    local got
    got=$(complete_line "$@")
    for word in "${expected[@]}"; do
        grep -qx -- "$word" <<<"$got" || {
            fail "completing 'varnelctl $*' offers $word (got: $(echo $got))"
            return
        }
    done
}
offers $commands -- ""
# It offers only what the help lists: every option offered for a command appears in that command's help.
for words in "" $commands "ir convert" "ir batch" "log show"; do
    # shellcheck disable=SC2086 # the words of a command, split on purpose
    help=$(run "$root/usr/bin/varnelctl" $words --help)
    # shellcheck disable=SC2086
    for option in $(complete_line $words --); do
        grep -q -- "$option\b" <<<"$help" ||
            fail "completing 'varnelctl $words --' offers $option, which its help does not list"
    done
done
offers --version --help -- --
offers convert batch -- ir ""
offers --timeout --json -- discover --
offers --port --connect-timeout --wait -- send 127.0.0.1 --
offers open close status -- relay 127.0.0.1 2 ""
touch "$work/Living Room.txt"
offers "Living Room.txt" -- ir batch Liv
offers "Living Room.txt" -- ir batch codes.txt -o Liv
offers --output --port -- ir batch codes.txt --

# --- lintian -------------------------------------------------------------------------------------------------
lintian_start=$SECONDS
lintian_output=$(lintian --fail-on error "$deb" 2>&1) || fail "lintian reports errors"
echo "lintian (${lintian_output:+warnings below; }$((SECONDS - lintian_start)) s):"
echo "${lintian_output:-  nothing to report}"

echo "package test: $((SECONDS - start)) s in all"
[ "$failures" -eq 0 ] || {
    echo "$failures check(s) failed"
    exit 1
}
echo "every check passed"
