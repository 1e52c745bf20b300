#!/usr/bin/env bash
# Fuzzing campaigns on the libFuzzer build (cmake --preset fuzz && cmake --build --preset fuzz).
#
#   fuzz/campaign.sh run TARGET [libFuzzer options or extra seed folders...]
#       Fuzzes TARGET at the lowest CPU priority, starting from its kept corpus (fuzz/corpus/TARGET) and
#       a working corpus (build/fuzz/work/TARGET) that grows as it runs; uses fuzz/TARGET.dict when there
#       is one. Inputs that fail land in build/fuzz/artifacts/.
#   fuzz/campaign.sh merge TARGET
#       Replaces fuzz/corpus/TARGET with the smallest set of inputs, from it and the working corpus, that
#       keeps all their coverage (libFuzzer's -merge=1); edges only, without hit counts, when that would
#       keep more than 300 inputs.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
    sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
}
[ $# -ge 2 ] || usage
command=$1
target=$2
shift 2

binary=build/fuzz/fuzz/$target
kept=fuzz/corpus/$target
work=build/fuzz/work/$target
[ -x "$binary" ] || { echo "$binary not built (cmake --build --preset fuzz --target $target)" >&2; exit 1; }
mkdir -p "$kept" "$work" build/fuzz/artifacts

# AddressSanitizer records a stack for every allocation; unwinding through the Qt libraries, built without
# frame pointers, gives traces that rarely repeat, so a long campaign's record of them would grow by
# gigabytes. The caller's frame alone keeps it bounded; replaying an artifact shows the full stacks.
export ASAN_OPTIONS=${ASAN_OPTIONS:-malloc_context_size=1}

case $command in
run)
    options=(-artifact_prefix=build/fuzz/artifacts/"$target"- -print_final_stats=1)
    [ -f fuzz/"$target".dict ] && options+=(-dict=fuzz/"$target".dict)
    exec nice -n 19 "$binary" "${options[@]}" "$work" "$kept" "$@"
    ;;
merge)
    merged=$(mktemp -d build/fuzz/merge-XXXXXX)
    nice -n 19 "$binary" -merge=1 "$merged" "$kept" "$work" "$@"
    # Hit counts of loops make many inputs look new; past a few hundred inputs, keep one per edge.
    if [ "$(find "$merged" -type f | wc -l)" -gt 300 ]; then
        rm -rf "$merged"
        merged=$(mktemp -d build/fuzz/merge-XXXXXX)
        nice -n 19 "$binary" -merge=1 -use_counters=0 "$merged" "$kept" "$work" "$@"
    fi
    rm -rf "$kept"
    mv "$merged" "$kept"
    chmod 755 "$kept"
    echo "$kept: $(find "$kept" -type f | wc -l) inputs"
    ;;
*)
    usage
    ;;
esac
