#!/usr/bin/env bash
# Renders the application icon's PNG sizes from its SVG (packaging/icons/). Run after changing the SVG and
# commit the PNGs with it: the window and the hicolor theme use them, and builds need no SVG renderer.
set -euo pipefail
cd "$(dirname "$0")/../packaging/icons"
command -v rsvg-convert >/dev/null || { echo "rsvg-convert is missing (Debian: librsvg2-bin)" >&2; exit 1; }
for size in 48 128 256; do
    mkdir -p "$size"
    rsvg-convert -w "$size" -h "$size" com.kelvora.VarnelTester.svg -o "$size/com.kelvora.VarnelTester.png"
done
