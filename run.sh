#!/usr/bin/env bash
# ./run.sh          build (release) and start the tester
# ./run.sh --demo   the same, with a simulated gateway on loopback to find and connect to
set -euo pipefail
cd "$(dirname "$0")"

./scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"

BIN=build/release
SIM_PID=""
cleanup() { [ -n "$SIM_PID" ] && kill "$SIM_PID" 2>/dev/null || true; }
trap cleanup EXIT INT TERM

if [ "${1:-}" = "--demo" ]; then
    if [ -x "$BIN/sim/varnel-sim" ]; then
        "$BIN/sim/varnel-sim" &
        SIM_PID=$!
    else
        echo "varnel-sim is not built yet" >&2
    fi
fi

if [ -x "$BIN/src/varnel-tester" ]; then
    "$BIN/src/varnel-tester"
else
    echo "Built. The desktop tester is not part of this build yet." >&2
    [ -n "$SIM_PID" ] && wait "$SIM_PID"
fi
