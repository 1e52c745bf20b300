#!/bin/bash
# Runs the Windows build (scripts/windows/build.sh) under Wine, inside a private network namespace with
# loopback only: the test suites, the command-line tool against the simulator, and the window program
# under a virtual X display, ending with a screenshot (build/windows/windows.png).
#
#   scripts/windows/test.sh
#
# Environment: VARNEL_WIN_CACHE (default ~/.cache/varnel-c; the Wine prefix is kept there).
set -euo pipefail

QT_VERSION=6.4.2
TRIPLE=x86_64-w64-mingw32
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
cache=${VARNEL_WIN_CACHE:-$HOME/.cache/varnel-c}
qt=$cache/qt-$QT_VERSION-mingw64
build=$repo/build/windows

# Suites that do not run here, and why. Everything else must pass.
excluded=(
    # They move themselves into network namespaces of their own, a Linux feature.
    tst_discovery_networks
    # The platform-call check reads the sources with Linux tools; it does not depend on the system the
    # programs are built for and runs in the Linux build.
    tst_platformcalls
)

if [ -z "${VARNEL_WIN_IN_NAMESPACE:-}" ]; then
    if [ ! -f "$build/CMakeCache.txt" ]; then
        echo "No Windows build in $build: run scripts/windows/build.sh first" >&2
        exit 1
    fi
    as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }
    missing=()
    command -v wine >/dev/null || missing+=(wine wine64)
    [ -d /usr/share/wine/fonts ] || missing+=(fonts-wine)
    [ -d /usr/share/fonts/truetype/dejavu ] || missing+=(fonts-dejavu-core)
    command -v Xvfb >/dev/null || missing+=(xvfb)
    command -v xdotool >/dev/null || missing+=(xdotool)
    command -v import >/dev/null || missing+=(imagemagick)
    if [ ${#missing[@]} -gt 0 ]; then
        as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y \
            --no-install-recommends "${missing[@]}"
    fi
    ns=(unshare --net)
    [ "$(id -u)" -ne 0 ] && ns+=(--map-root-user)
    exec "${ns[@]}" env VARNEL_WIN_IN_NAMESPACE=1 "$0" "$@"
fi

# A private network with loopback only; the discovery probe's multicast goes to loopback too.
ip link set lo up
ip route add 224.0.0.0/4 dev lo src 127.0.0.1

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

windows_path() { echo "Z:${1//\//\\}"; }
gcc_runtime=$(dirname "$(${TRIPLE}-g++-posix -print-libgcc-file-name)")
export WINEDEBUG=-all
export WINEPREFIX=$cache/wine
export WINEARCH=win64
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPATH="$(windows_path "$qt/bin");$(windows_path "$gcc_runtime");$(windows_path /usr/$TRIPLE/lib)"
# Wine hands Qt's variables to Windows programs under these names only.
export WINEQT_QPA_PLATFORM=offscreen
# Qt Test on Windows writes to the debugger, not standard output, unless a console is attached or this
# is set; with it, ctest shows why a suite failed.
export WINEQT_FORCE_STDERR_LOGGING=1
export WINEQT_PLUGIN_PATH="$(windows_path "$qt/plugins")"
# The offscreen platform on Windows reads fonts from one folder only, and has none of its own: give it the
# fonts the Linux suites draw with, so that text has its real size there too.
export WINEQT_QPA_FONTDIR="$(windows_path /usr/share/fonts/truetype/dejavu)"

# Wine creates no window unless its first program starts with a display.
exec 3<> "$work/display"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n 1 "$work/display")
# A Wine program's sockets are made by the wineserver, in the network namespace it started in: one left
# running from outside this namespace would put every test on the machine's own network.
wineserver -k 2>/dev/null || true
wineboot --init > /dev/null 2>&1 || true

status=0
step() { echo; echo "== $*"; }

step "test suites"
exclude=$(IFS='|'; echo "^(${excluded[*]})\$")
echo "left out: ${excluded[*]}"
ctest --test-dir "$build" --output-on-failure --timeout 300 -E "$exclude" || status=1

# The suites above run offscreen; the programs below run as a user starts them, with no Qt variables set
# (varnelctl picks its own platform for PDF reports, one that finds Windows' fonts).
unset WINEQT_QPA_PLATFORM
# A simulator a suite left behind would hold the gateway's ports: end every Wine program first.
wineserver -k 2>/dev/null || true
sleep 1

ctl() { wine "$build/cli/varnelctl.exe" "$@"; }

step "varnelctl --version, ir convert and ir batch"
ctl --version || status=1
# A Pronto code typed by hand, converted to the gateway's emit command.
converted=$(ctl ir convert "0000 006D 0000 0002 0060 0018 0030 03E8" --port 2) || status=1
echo "$converted"
[ "$converted" = '$IREMIT 2 9470,1,1,60,18,30,3E8' ] || { echo "ir convert gave the wrong command"; status=1; }
cp "$repo/tests/data/ir/korbit_two_codes.txt" "$work/codes.txt"
if ctl ir batch "$(windows_path "$work/codes.txt")" -o "$(windows_path "$work/ir.out")" --port 1; then
    cat "$work/ir.out"
else
    status=1
fi

step "varnelctl against varnel-sim.exe on 127.0.0.1"
wine "$build/sim/varnel-sim.exe" --address 127.0.0.1 > "$work/sim.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do grep -q "control port" "$work/sim.log" && break; sleep 0.2; done
cat "$work/sim.log"
ctl send 127.0.0.1 '$VERSION\x0D' || status=1
ctl relay 127.0.0.1 1 close || status=1
ctl relay 127.0.0.1 1 status || status=1
ctl com 127.0.0.1 1 --send 'hello\x0D\x0A' || status=1
ctl check 127.0.0.1 --installer "Wine" --site "Loopback" --report "$(windows_path "$work/report.pdf")" || status=1
# The report's text must be real glyphs: a PDF drawn without fonts has none embedded.
if command -v pdffonts >/dev/null && [ -f "$work/report.pdf" ]; then
    pdffonts "$work/report.pdf"
    [ "$(pdffonts "$work/report.pdf" | tail -n +3 | wc -l)" -gt 0 ] || { echo "the PDF report has no fonts"; status=1; }
fi

step "the installer: a silent install into Program Files, the Start menu entry, and a clean uninstall"
setup=$(ls "$build"/varnel-tester-*-win64-setup.exe | head -n 1)
installed="$WINEPREFIX/drive_c/Program Files/Varnel-C Test Tool"
menu_entry="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Varnel-C Test Tool.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Varnel-C Test Tool'
if wine "$setup" /S; then
    for file in varnel-tester.exe varnelctl.exe varnel-sim.exe platforms/qwindows.dll qt.conf Uninstall.exe; do
        [ -f "$installed/$file" ] || { echo "not installed: $file"; status=1; }
    done
    [ -f "$menu_entry" ] || { echo "no Start menu entry"; status=1; }
    wine reg query "$uninstall_key" /v DisplayVersion /reg:64 2>/dev/null | grep -q DisplayVersion \
        || { echo "no entry in Apps & features"; status=1; }
    wine "$installed/varnelctl.exe" --version || status=1
    # The uninstaller copies itself elsewhere and goes on from there: wait for the folder to go.
    wine "$installed/Uninstall.exe" /S
    for _ in $(seq 100); do [ -e "$installed" ] || break; sleep 0.2; done
    if [ -e "$installed" ]; then echo "left behind by the uninstaller:"; find "$installed"; status=1; fi
    [ -e "$menu_entry" ] && { echo "the Start menu entry is still there"; status=1; }
    wine reg query "$uninstall_key" /reg:64 >/dev/null 2>&1 && { echo "the Apps & features entry is still there"; status=1; }
    [ $status = 0 ] && echo "installed, started and uninstalled without a trace"
else
    echo "the installer failed"; status=1
fi

step "varnel-tester.exe under X, connected to the simulator"
# Qt's own font engine draws no text in line edits under Wine; FreeType does.
WINEQT_QPA_PLATFORM="windows:fontengine=freetype" wine "$build/src/varnel-tester.exe" > "$work/tester.log" 2>&1 &
pids+=($!)
window=""
for _ in $(seq 150); do
    window=$(xdotool search --name "Varnel" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.2
done
if [ -z "$window" ]; then
    echo "the window did not appear"; cat "$work/tester.log"; status=1
else
    # The window opens with the find sheet searching; the simulator is the one gateway, so it is selected,
    # and Return (the sheet's default button, Connect) connects to it. With no window manager the sheet
    # has the keyboard only once it is given the focus.
    for _ in $(seq 100); do grep -q "answered a discovery probe" "$work/sim.log" && break; sleep 0.2; done
    sleep 1
    sheet=$(xdotool search --onlyvisible --name '^Varnel-C$' 2>/dev/null | head -n 1 || true)
    [ -n "$sheet" ] && xdotool windowfocus --sync "$sheet" 2>/dev/null
    sleep 0.5
    xdotool key Return 2>/dev/null
    # Connected, the window opens the control port and then the six COM ports: all seven show here (Wine's
    # sockets are the namespace's own).
    connected=no
    for _ in $(seq 100); do
        [ "$(ss -Htn state established '( dport >= :7500 and dport <= :7506 )' | wc -l)" -eq 7 ] && { connected=yes; break; }
        sleep 0.2
    done
    # The window's own panel answers only while connected: the focus is on Disconnect, three Tabs reach
    # Get Version on the IP Configuration tab, and Space sends it.
    versions_before=$(grep -c '<- \$VERSION' "$work/sim.log" || true)
    sleep 1
    xdotool key Tab Tab Tab 2>/dev/null
    sleep 0.5
    xdotool key space 2>/dev/null
    asked=no
    for _ in $(seq 50); do
        [ "$(grep -c '<- \$VERSION' "$work/sim.log" || true)" -gt "$versions_before" ] && { asked=yes; break; }
        sleep 0.2
    done
    sleep 1
    import -window "$window" "$build/windows.png"
    if [ $connected = no ]; then echo "the window did not connect to the simulator"; status=1; fi
    if [ $asked = no ]; then echo "the connected window did not send Get Version"; status=1; fi
    tail -n 2 "$work/sim.log"
    echo "screenshot: $build/windows.png"
fi

echo
[ $status = 0 ] && echo "All Windows tests passed." || echo "Some Windows tests FAILED."
exit $status
