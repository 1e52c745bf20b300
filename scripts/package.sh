#!/usr/bin/env bash
# Builds the Debian package from the release preset and prints its path:
#   build/release/varnel-tester_<version>_<architecture>.deb
# Only the three programs and their installed files are built, not the tests.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/deps.sh
cmake --preset release >/dev/null
# Built twice: a build that regenerates a form's header does not recompile the files that include it until
# the next build, and the package must not mix objects made from an old and a new form.
cmake --build --preset release -j "$(nproc)" >&2
cmake --build --preset release -j "$(nproc)" --target package >&2
version=$(sed -n 's/^project(VarnelTester VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb="$PWD/build/release/varnel-tester_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "package.sh: $deb was not made" >&2; exit 1; }
echo "$deb"
