#!/usr/bin/env bash
# Compares the benchmarks of an older commit with those of the current tree.
#
#   bench/compare.sh [BASE_REF] [RUNS]
#
# BASE_REF (default 51f6414) is checked out in a git worktree under a scratch
# folder; both trees are built in Release with the current tree's sample
# data, so that both programs read the same files. The benchmark programs of
# both run alternately RUNS times (default 5); the best time of each
# benchmark is kept and printed with the ratio old / new (a benchmark that
# the old program lacks shows "-").
#
# Then the outside calls that the words of BM_analyys_miss make are timed
# alone (stand_in_recorder and stand_in_replay of the current tree): the
# old uncached time divided by theirs is the most any analyser could gain.
#
# Then the sample host `morph` of both analyses one token of "maja" repeated
# to 6,000, 60,000 and 600,000 letters (best of three, one run at 600,000
# letters; an old run that exceeds LONG_TIMEOUT seconds, default 120, is
# shown as such). Its times include starting the process and loading the
# library, shown as the line "load".
#
# With CALLGRIND=1, valgrind's callgrind also counts the instructions per
# call of analyys (and of the switch call that clears the cache before each
# uncached analysis) in the uncached benchmarks: counts that do not depend
# on the load of the machine. The last line of each gives old / stand-ins:
# the gain that the analyser's own work leaves room for.
#
# NEW_BUILD=folder reuses a Release build of the current tree instead of
# building one; JOBS (default 8) is the build's parallelism.
set -euo pipefail

base_ref=${1:-51f6414}
runs=${2:-5}
jobs=${JOBS:-8}
long_timeout=${LONG_TIMEOUT:-120}
root=$(git rev-parse --show-toplevel)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/bench-compare.XXXXXX")

cleanup() {
  git -C "$root" worktree remove --force "$scratch/old-src" >/dev/null 2>&1 || true
  rm -rf "$scratch"
}
trap cleanup EXIT

build() {  # source folder, build folder, further targets
  cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release -DMORPH_TESTS=OFF -DMORPH_BENCH=ON >"$2.log" 2>&1 &&
    cmake --build "$2" -j"$jobs" --target lexparse_bench inflector_bench stressmark_bench morph "${@:3}" >>"$2.log" 2>&1 ||
    { echo "build of $1 failed, see $2.log" >&2; tail -20 "$2.log" >&2; exit 1; }
}

echo "old: $(git -C "$root" rev-parse --short "$base_ref") ($base_ref)   new: current tree of $root"
git -C "$root" worktree add --detach "$scratch/old-src" "$base_ref" >/dev/null 2>&1
# The same sample data for both.
rm -rf "$scratch/old-src/data"
cp -r "$root/data" "$scratch/old-src/data"

echo "building old ..."
build "$scratch/old-src" "$scratch/old"
if [[ -n "${NEW_BUILD:-}" ]]; then
  new_build=$(cd "$NEW_BUILD" && pwd)
else
  echo "building new ..."
  build "$root" "$scratch/new" stand_in_recorder stand_in_replay
  new_build=$scratch/new
fi
old_bin=$scratch/old/bin
new_bin=$new_build/bin

# Prints "name nanoseconds" for each benchmark of a CSV report (CPU time).
csv_times() {
  awk -F, 'NR > 1 && $1 != "" && $10 != "true" {
    name = $1; gsub(/"/, "", name)
    f = $5 == "ns" ? 1 : $5 == "us" ? 1e3 : $5 == "ms" ? 1e6 : 1e9
    printf "%s %.1f\n", name, $4 * f
  }'
}

# Keeps the smaller time per benchmark: best file, new "name ns" lines on stdin.
keep_best() {
  local best=$1
  touch "$best"
  cat "$best" - | awk '{ if (!($1 in t) || $2 < t[$1]) t[$1] = $2 } END { for (n in t) print n, t[n] }' >"$best.tmp"
  mv "$best.tmp" "$best"
}

human() {  # nanoseconds
  awk -v t="$1" 'BEGIN {
    if (t >= 1e9) printf "%.3f s", t / 1e9; else if (t >= 1e6) printf "%.3f ms", t / 1e6;
    else if (t >= 1e3) printf "%.3f us", t / 1e3; else printf "%.1f ns", t }'
}

for prog in lexparse_bench inflector_bench stressmark_bench; do
  # The old program runs the benchmarks that both have, each matched whole;
  # the new one runs all of its own.
  "$old_bin/$prog" --benchmark_list_tests=true | sort >"$scratch/$prog.old.list"
  "$new_bin/$prog" --benchmark_list_tests=true | sort >"$scratch/$prog.new.list"
  comm -12 "$scratch/$prog.old.list" "$scratch/$prog.new.list" >"$scratch/$prog.common"
  [[ -s "$scratch/$prog.common" ]] || continue
  filter="^($(sed 's/[][().*+?^$|\\]/\\&/g' "$scratch/$prog.common" | paste -sd'|'))\$"
  for ((r = 1; r <= runs; ++r)); do
    echo "$prog: run $r of $runs ..." >&2
    "$old_bin/$prog" --benchmark_filter="$filter" --benchmark_format=csv 2>/dev/null | csv_times |
      keep_best "$scratch/$prog.old.best"
    "$new_bin/$prog" --benchmark_format=csv 2>/dev/null | csv_times | keep_best "$scratch/$prog.new.best"
  done
  echo
  printf '%-40s %14s %14s %9s\n' "$prog" old new "old/new"
  while read -r name; do
    o=$(awk -v n="$name" '$1 == n { print $2 }' "$scratch/$prog.old.best")
    n=$(awk -v n="$name" '$1 == n { print $2 }' "$scratch/$prog.new.best")
    [[ -n "$n" ]] || continue
    if [[ -z "$o" ]]; then
      printf '%-40s %14s %14s\n' "$name" "-" "$(human "$n")"
    else
      printf '%-40s %14s %14s %8.2fx\n' "$name" "$(human "$o")" "$(human "$n")" \
        "$(awk -v a="$o" -v b="$n" 'BEGIN { print a / b }')"
    fi
  done <"$scratch/$prog.new.list"
done

# Long tokens through the host, in a copy of the sample data.
mkdir -p "$scratch/run"
cp -r "$root/data/." "$scratch/run/"

# The outside calls that the analyses of BM_analyys_miss make, timed alone:
# the host analyses its words once each with the calls written down, and
# stand_in_replay repeats them (best of RUNS). No analyser, however fast,
# makes the uncached benchmark cheaper than this.
if [[ -x "$new_bin/stand_in_replay" ]]; then
  awk '/kForms = \{/ { p = 1; next } p && /^\};/ { exit } p' "$root/bench/lexparse_bench.cpp" |
    grep -o '"[^"]*"' | sed 's/^"//; s/"$//' | while IFS= read -r w; do printf '%b\n' "$w"; done >"$scratch/words.txt"
  words=$(wc -l <"$scratch/words.txt")
  (cd "$scratch/run" && MORPH_RECORD_CALLS="$scratch/calls.txt" LD_PRELOAD="$new_build/lib/libstand_in_recorder.so" \
    "$new_bin/morph" analyse <"$scratch/words.txt" >/dev/null)
  best=""
  for ((r = 1; r <= runs; ++r)); do
    t=$(cd "$scratch/run" && "$new_bin/stand_in_replay" "$scratch/calls.txt" "$words" | awk '{ print $(NF - 3) }')
    if [[ -z $best ]] || awk -v a="$t" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$t; fi
  done
  old_miss=$(awk '$1 == "BM_analyys_miss" { print $2 }' "$scratch/lexparse_bench.old.best")
  echo
  echo "outside calls of the words of BM_analyys_miss, alone: $(wc -l <"$scratch/calls.txt") calls for $words words"
  printf '%-40s %14s %14s\n' "per word" "" "$(human "$best")"
  printf '%-40s %14s %14s %8s\n' "most for a free analyser (old / that)" "$(human "$old_miss")" "$(human "$best")" \
    "$(awk -v a="$old_miss" -v b="$best" 'BEGIN { printf "%.2fx", a / b }')"
fi
seconds() {  # host folder, input file, timeout: best wall time of the runs, or "timeout"
  local start end
  start=$(date +%s.%N)
  if ! (cd "$scratch/run" && timeout "$3" "$1/morph" analyse <"$2" >/dev/null); then
    echo timeout
    return
  fi
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }'
}
best_seconds() {  # host folder, input file, timeout, runs
  local best="" t
  for ((i = 0; i < $4; ++i)); do
    t=$(seconds "$1" "$2" "$3")
    [[ $t == timeout ]] && { echo "> $3 s"; return; }
    if [[ -z $best ]] || awk -v a="$t" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$t; fi
  done
  echo "$best s"
}
echo
printf '%-40s %14s %14s\n' "morph analyse, one token" old new
echo maja >"$scratch/load.txt"
printf '%-40s %14s %14s\n' "load (the token maja)" "$(best_seconds "$old_bin" "$scratch/load.txt" "$long_timeout" 3)" \
  "$(best_seconds "$new_bin" "$scratch/load.txt" "$long_timeout" 3)"
for letters in 6000 60000 600000; do
  awk -v n="$letters" 'BEGIN { s = ""; while (length(s) < n) s = s "maja"; print substr(s, 1, n) }' >"$scratch/long.txt"
  tries=3
  [[ $letters -ge 600000 ]] && tries=1
  printf '%-40s %14s %14s\n' "maja repeated, $letters letters" \
    "$(best_seconds "$old_bin" "$scratch/long.txt" "$long_timeout" "$tries")" \
    "$(best_seconds "$new_bin" "$scratch/long.txt" "$long_timeout" "$tries")"
done

[[ "${CALLGRIND:-0}" == 1 ]] || exit 0

# Instructions per call of a function in a callgrind profile: the calls and
# their inclusive cost are summed over every place that calls it.
per_call() {  # profile, function name
  awk -v want="$2" '
    /^c?fn=\(/ {
      id = $0; sub(/^c?fn=\(/, "", id); sub(/\).*/, "", id)
      rest = $0; sub(/^c?fn=\([0-9]+\) ?/, "", rest)
      if (rest != "") name[id] = rest
      if ($0 ~ /^cfn=/) callee = id
      next
    }
    /^calls=/ { split(substr($0, 7), c, " "); pending = c[1]; next }
    pending != "" && /^[0-9+*-]/ {
      if (name[callee] == want) { calls += pending; cost += $2 }
      pending = ""
    }
    END { if (calls > 0) printf "%.0f", cost / calls; else printf "-" }' "$1"
}
echo
printf '%-40s %14s %14s %9s\n' "instructions per call (callgrind)" old new "old/new"
for bm in BM_analyys_miss BM_analyys_compounds BM_analyys_long_compound/255; do
  for side in old new; do
    bin=$old_bin
    [[ $side == new ]] && bin=$new_bin
    valgrind --tool=callgrind --callgrind-out-file="$scratch/cg.$side" "$bin/lexparse_bench" \
      --benchmark_filter="^${bm}\$" --benchmark_min_time=0.5 >/dev/null 2>&1
  done
  for side in old new; do
    a=$(per_call "$scratch/cg.$side" analyys)
    s=$(per_call "$scratch/cg.$side" sea_tuletusega)
    c=$(per_call "$scratch/cg.$side" CreateLemma)
    f=$(per_call "$scratch/cg.$side" FindTypes)
    # Per analysis: the switch call before it, and the calls of the stand-ins
    # inside it (each function's instructions per call times its calls per
    # analysis).
    calls() { awk -v want="$2" '
      /^c?fn=\(/ { id = $0; sub(/^c?fn=\(/, "", id); sub(/\).*/, "", id)
        rest = $0; sub(/^c?fn=\([0-9]+\) ?/, "", rest); if (rest != "") name[id] = rest
        if ($0 ~ /^cfn=/) callee = id; next }
      /^calls=/ { split(substr($0, 7), c, " "); if (name[callee] == want) n += c[1] }
      END { print n + 0 }' "$1"; }
    na=$(calls "$scratch/cg.$side" analyys)
    nc=$(calls "$scratch/cg.$side" CreateLemma)
    nf=$(calls "$scratch/cg.$side" FindTypes)
    echo "$side $a $s $(awk -v c="$c" -v nc="$nc" -v f="$f" -v nf="$nf" -v na="$na" \
      'BEGIN { if (na > 0) printf "%.0f", (c * nc + f * nf) / na; else print 0 }')" >>"$scratch/cg.rows"
  done
  read -r _ oa os ostand < <(grep '^old' "$scratch/cg.rows" | tail -1)
  read -r _ na_ ns nstand < <(grep '^new' "$scratch/cg.rows" | tail -1)
  ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2fx", a / b; else print "-" }'; }
  printf '%-40s %14s %14s %8s\n' "$bm: analyys" "$oa" "$na_" "$(ratio "$oa" "$na_")"
  printf '%-40s %14s %14s %8s\n' "$bm: switch call" "$os" "$ns" "$(ratio "$os" "$ns")"
  printf '%-40s %14s %14s %8s\n' "$bm: both" "$((oa + os))" "$((na_ + ns))" "$(ratio $((oa + os)) $((na_ + ns)))"
  printf '%-40s %14s %14s\n' "$bm: stand-ins inside analyys" "$ostand" "$nstand"
  # The stand-ins' share is the same in both: however little the analyser
  # itself cost, old / new could not exceed old / stand-ins.
  printf '%-40s %14s %14s %8s\n' "$bm: most for a free analyser" "$((oa + os))" "$nstand" \
    "$(ratio $((oa + os)) "$nstand")"
done
