#!/usr/bin/env bash
# Fails when a source file of the programs, their tests or the fuzz targets, other than a platform file
# (src/platform/), reaches for an interface that only some systems have: POSIX or Windows headers, signal
# handling, or the Linux /proc and /sys trees. Such a call belongs in a platform file with a portable
# fallback, so that the tests build and run on Windows too. Left out: the tests of the platform files
# themselves (tests/platform/), which compare them with the system's own calls; the test of discovery
# across network namespaces, and the benchmarks' helpers (tests/support/Bench*), which are about Linux
# and built on Linux only; the tests of the local serial ports, which play a serial program with the system's
# terminal calls and are built only where pseudo-terminals exist; and /dev/full, which tests look for before
# they use it.
set -uo pipefail
cd "$1"

headers='sys/|unistd\.h|fcntl\.h|signal\.h|csignal|arpa/|netinet/|netdb\.h|net/if|ifaddrs\.h|poll\.h|termios\.h'
headers+='|dirent\.h|pwd\.h|grp\.h|dlfcn\.h|pthread\.h|syslog\.h|spawn\.h|windows\.h|winsock2?\.h|ws2tcpip\.h|io\.h'
headers+='|direct\.h|process\.h|CoreFoundation/|Carbon/'

folders=(src sim cli tests fuzz)
exempt='^(src/platform/|tests/platform/|tests/support/Bench|tests/discovery/tst_discovery_networks\.cpp:'
exempt+='|tests/serial/tst_serialbridge\.cpp:|tests/panel/tst_panelserialbridge\.cpp:|tests/cli/tst_varnelctl_bridge\.cpp:)'
found=$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*<($headers)" "${folders[@]}" --include='*.cpp' --include='*.h' |
        grep -Ev "$exempt")
paths=$(grep -rnE '"/(proc|sys|dev)/' "${folders[@]}" --include='*.cpp' --include='*.h' | grep -Ev "$exempt" |
        grep -Ev '^tests/.*"/dev/full"')

if [ -n "$found$paths" ]; then
    echo "Platform-specific interfaces outside src/platform/ (move them into a platform file with a portable fallback):"
    printf '%s\n' "$found" "$paths" | sed '/^$/d'
    exit 1
fi
echo "No platform-specific interface outside src/platform/."
