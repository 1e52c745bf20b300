#!/usr/bin/env bash
# ./run.sh          build (release) and start the tester on this machine's network
# ./run.sh --demo   the same, in a private network of its own with a simulated gateway on loopback,
#                   so the find sheet lists it and Connect works without hardware; options after --demo
#                   go to the simulator (e.g. --hang-connect: a gateway that never answers a Connect)
set -euo pipefail
cd "$(dirname "$0")"

BIN=build/release

build() {
    ./scripts/deps.sh
    cmake --preset release >/dev/null
    cmake --build --preset release -j "$(nproc)" --target varnel-tester varnel-sim
}

run_tester() {
    "$BIN/src/varnel-tester" "$@"
}

case "${1:-}" in
"")
    build
    run_tester
    ;;
--demo)
    shift
    build
    # The simulator answers discovery on loopback only; a private network namespace routes the tester's
    # multicast probe there and keeps both off the real network.
    ns=(unshare --net)
    [ "$(id -u)" -ne 0 ] && ns+=(--map-root-user)
    exec "${ns[@]}" "$0" --demo-in-namespace "$@"
    ;;
--demo-in-namespace)
    shift
    ip link set lo up
    ip route add 224.0.0.0/4 dev lo src 127.0.0.1
    "$BIN/sim/varnel-sim" --quiet "$@" &
    SIM_PID=$!
    trap 'kill "$SIM_PID" 2>/dev/null || true; wait "$SIM_PID" 2>/dev/null || true' EXIT INT TERM
    sleep 0.5
    run_tester
    ;;
*)
    echo "usage: $0 [--demo [simulator options]]" >&2
    exit 2
    ;;
esac
