#!/usr/bin/env bash
# Fails when a source file of the programs, other than a platform file (src/platform/), reaches for an
# interface that only some systems have: POSIX or Windows headers, signal handling, or the Linux /proc and
# /sys trees. Such a call belongs in a platform file with a portable fallback.
set -uo pipefail
cd "$1"

headers='sys/|unistd\.h|fcntl\.h|signal\.h|csignal|arpa/|netinet/|netdb\.h|net/if|ifaddrs\.h|poll\.h|termios\.h'
headers+='|dirent\.h|pwd\.h|grp\.h|dlfcn\.h|pthread\.h|syslog\.h|spawn\.h|windows\.h|winsock2?\.h|ws2tcpip\.h|io\.h'
headers+='|direct\.h|process\.h|CoreFoundation/|Carbon/'

found=$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*<($headers)" src sim cli --include='*.cpp' --include='*.h' |
        grep -v '^src/platform/')
paths=$(grep -rnE '"/(proc|sys|dev)/' src sim cli --include='*.cpp' --include='*.h' | grep -v '^src/platform/')

if [ -n "$found$paths" ]; then
    echo "Platform-specific interfaces outside src/platform/ (move them into a platform file with a portable fallback):"
    printf '%s\n' "$found" "$paths" | sed '/^$/d'
    exit 1
fi
echo "No platform-specific interface outside src/platform/."
