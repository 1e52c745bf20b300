#!/usr/bin/env bash
# Fails when a file in a src/ folder includes a file of a folder above its own. The order is the one of the
# README's Layout block, lowest first: a folder may include itself and the folders listed before it. A
# folder the Layout does not list fails too, so a new folder gets its place there before it is used.
set -uo pipefail
cd "$1"

order=$(awk '/^## Layout/ { in_section = 1; next }
             in_section && /^```/ { if (in_block) exit; in_block = 1; next }
             in_block && $1 ~ /^src\/[a-z]+$/ { sub(/^src\//, "", $1); print $1 }' README.md)
if [ -z "$order" ]; then
    echo "README.md has no src/ folders in its Layout block."
    exit 1
fi

declare -A rank
n=0
for folder in $order; do
    rank[$folder]=$n
    n=$((n + 1))
done

status=0
for dir in src/*/; do
    folder=$(basename "$dir")
    if [ -z "${rank[$folder]+set}" ]; then
        echo "src/$folder is not in the README's Layout."
        status=1
    fi
done

while IFS=: read -r file line text; do
    own=${file#src/}
    own=${own%%/*}
    used=$(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([a-z]+)\/.*/\1/p' <<<"$text")
    [ -z "$used" ] || [ "$used" = "$own" ] && continue
    if [ -z "${rank[$used]+set}" ] || [ -z "${rank[$own]+set}" ]; then
        continue
    fi
    if [ "${rank[$used]}" -gt "${rank[$own]}" ]; then
        echo "$file:$line: src/$own includes src/$used, which the Layout puts above it: $text"
        status=1
    fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z]+/' src --include='*.cpp' --include='*.h')

[ $status -eq 0 ] && echo "Every src/ folder includes only itself and the folders below it."
exit $status
