#!/usr/bin/env bash
# The README's install recipe: install the build into a scratch prefix, build
# a C program with the pkg-config flags and run it on a copy of the sample
# data, found once through its run path and once, after the install was
# moved, through LD_LIBRARY_PATH. The installed morph finds its libraries.
# Arguments: cmake, build folder, source folder, C compiler, C++ compiler,
# lib folder of the install.
set -euo pipefail
cmake=$1 build=$2 source=$3 cc=$4 cxx=$5 libdir=$6
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$scratch/prefix" >/dev/null
mkdir "$scratch/data"
cp -r "$source/data/." "$scratch/data/"
program="$source/tests/install/installed_host.c"

# The answers the program prints on the sample data.
check() {
  local out
  out="$("$@")" || fail "$* failed"
  case "$out" in *"maja =maja"*) ;; *) fail "no analysis of maja: $out" ;; esac
  case "$out" in *"v'issi 41_D"*) ;; *) fail "no marks of vissi: $out" ;; esac
  case "$out" in *[1-9]" records"*) ;; *) fail "no paradigm of jalg: $out" ;; esac
}

export PKG_CONFIG_PATH="$scratch/prefix/$libdir/pkgconfig"
"$cc" -std=c11 -Wall -Wextra -Werror "$program" $(pkg-config --cflags --libs lexparse inflector stressmark) \
  -Wl,-rpath,"$scratch/prefix/$libdir" -o "$scratch/with-rpath"
(cd "$scratch/data" && check "$scratch/with-rpath")

# The pkg-config files follow a moved install; C99 and C++98 take the headers.
mv "$scratch/prefix" "$scratch/moved"
export PKG_CONFIG_PATH="$scratch/moved/$libdir/pkgconfig"
"$cc" -std=c99 -Wall -Wextra -Werror "$program" $(pkg-config --cflags --libs lexparse inflector stressmark) \
  -o "$scratch/plain"
"$cxx" -std=c++98 -Wall -Wextra -Werror -fsyntax-only -x c++ "$program" \
  $(pkg-config --cflags lexparse inflector stressmark)
(cd "$scratch/data" && check env LD_LIBRARY_PATH="$scratch/moved/$libdir" "$scratch/plain")
if (cd "$scratch/data" && "$scratch/plain" >/dev/null 2>&1); then
  fail "the program started without a run path or LD_LIBRARY_PATH"
fi

out="$(cd "$scratch/data" && "$scratch/moved/bin/morph" types maja)" || fail "installed morph failed"
[ "$out" = "$(printf 'maja\t16_S')" ] || fail "installed morph: $out"
