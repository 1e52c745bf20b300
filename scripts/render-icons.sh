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
# The Windows icon (programs, installer, Start menu) holds the same sizes and the small ones Windows lists use.
if command -v convert >/dev/null; then
    convert 256/com.kelvora.VarnelTester.png 128/com.kelvora.VarnelTester.png 48/com.kelvora.VarnelTester.png \
        \( 48/com.kelvora.VarnelTester.png -resize 32x32 \) \( 48/com.kelvora.VarnelTester.png -resize 16x16 \) \
        ../windows/varnel-tester.ico
else
    echo "convert (Debian: imagemagick) is missing: packaging/windows/varnel-tester.ico not renewed" >&2
fi
