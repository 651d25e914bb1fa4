#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time on the
# committed seed corpus. A crash, a sanitizer report or a leak fails the
# script. FUZZ_SECONDS sets the time per target (default 45); further
# arguments go to every target as libFuzzer options.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${FUZZ_SECONDS:-45}"

# Warnings are checked by the gcc builds; here only crashes count.
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMORPH_FUZZ=ON -DMORPH_TESTS=OFF -DMORPH_BENCH=OFF -DMORPH_WERROR=OFF >/dev/null
targets="lexparse_tokens lexparse_data stressmark_input stressmark_data inflector_input inflector_data"
cmake --build "$build" -j"$(nproc)" --target $(for t in $targets; do echo "${t}_fuzzer"; done)

# New inputs go to a scratch corpus; the committed seeds are only read. Each
# target starts in a scratch copy of the sample data, where the outside
# stand-ins find their files.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$build/fuzz-artifacts" "$work/data"
cp -r "$root/data/." "$work/data/"
for target in $targets; do
  max_len=4096
  case "$target" in
    *_data) max_len=16384 ;;  # room for several whole data files
  esac
  echo "== fuzzing $target for ${seconds}s"
  mkdir -p "$work/$target"
  (cd "$work/data" && "$build/bin/${target}_fuzzer" "$work/$target" "$root/fuzz/corpus/$target" \
    -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=4096 \
    -artifact_prefix="$build/fuzz-artifacts/${target}-" -print_final_stats=1 "$@")
done
