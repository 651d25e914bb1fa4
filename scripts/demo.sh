#!/usr/bin/env bash
# Builds the libraries and the sample host, and runs the host on the sample
# data in a scratch copy of data/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$root" -B "$root/build" -DMORPH_WERROR=ON >/dev/null
cmake --build "$root/build" -j"$(nproc)" --target morph >/dev/null
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cp -r "$root/data/." "$scratch/"
cd "$scratch"
"$root/build/bin/morph" demo
