#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer + UndefinedBehaviorSanitizer, checks formatting,
# and runs every test inside a private network namespace (multicast never leaves it).
set -euo pipefail
cd "$(dirname "$0")"

./scripts/deps.sh

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc)"
cmake --build --preset asan --target format-check

NETNS=(unshare --net)
[ "$(id -u)" -ne 0 ] && NETNS=(unshare --net --map-root-user)

export QT_QPA_PLATFORM=offscreen
set +e
"${NETNS[@]}" bash -c '
    set -e
    ip link set lo up
    ip route add 224.0.0.0/4 dev lo src 127.0.0.1
    cd build/asan
    ctest --output-on-failure -j "$(nproc)" "$@"
' bash "$@"
status=$?
exit $status
