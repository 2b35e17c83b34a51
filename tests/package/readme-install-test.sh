#!/usr/bin/env bash
# The README's install lines run as it gives them, pasted into a shell whose $HOME is a
# scratch folder: make install PREFIX=$HOME/vrk, each pkg-config line building its program
# against that install, the CMake line configuring the fruit example there, then make
# uninstall. make runs on this build (without configuring it again), and the compiler gets the
# build's own CXXFLAGS and LDFLAGS (the sanitizers'), as the package's other consumers do.
# Usage: readme-install-test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1 build_dir=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

# sh_lines: the lines of the README's sh blocks, indented ones (in a list) too, unindented.
sh_lines() {
  awk '/^ *```sh$/ { inside = 1; next } /^ *```/ { inside = 0 } inside { sub(/^ +/, ""); print }' \
    "$source_dir/README.md"
}
mapfile -t install < <(sh_lines | grep -E '^make (un)?install ' | sed 's/ *#.*//')
mapfile -t pkg_config < <(sh_lines | grep -F 'pkg-config --cflags --libs')
# The fruit example's two CMake lines; the program it then starts asks for a key, so the
# second line runs up to its &&.
mapfile -t fruit < <(sh_lines | grep -E '^cmake (-S examples/fruit|--build fruit-build)' | sed 's/ &&.*//')
[[ ${install[*]} == "make install PREFIX=\$HOME/vrk make uninstall PREFIX=\$HOME/vrk" ]] ||
  fail "the README's install lines are now: ${install[*]}"
((${#pkg_config[@]} >= 2)) || fail "the README gives ${#pkg_config[@]} pkg-config lines, not 2"
((${#fruit[@]} == 2)) || fail "the README gives not the two CMake lines for the fruit example"

mkdir -p "$tmp/home" "$tmp/paste/examples/fruit"
cp "$source_dir/examples/fruit/main.cpp" "$tmp/paste/main.cpp"
cp -r "$source_dir/examples/fruit/." "$tmp/paste/examples/fruit/"
make() { command make BUILD="$build_dir" CONFIGURE=: JOBS=2 "$@"; }
# shellcheck disable=SC2086  # the flags are lists of words
g++() { command g++ ${CXXFLAGS-} "$@" ${LDFLAGS-}; }
export -f make g++
export build_dir
# paste DIR LINE: the line as a user pastes it, in DIR.
paste() {
  echo "\$ $2"
  (cd "$1" && env -u MAKEFLAGS -u MAKELEVEL -u DESTDIR -u PKG_CONFIG_PATH HOME="$tmp/home" \
    bash -e -c "$2") || fail "the README's line failed: $2"
}

paste "$source_dir" "${install[0]}"
[[ -f $tmp/home/vrk/lib/pkgconfig/vrk.pc ]] || fail "make install put nothing in \$HOME/vrk"
for line in "${pkg_config[@]}"; do
  rm -f "$tmp/paste/a.out" "$tmp/paste/fruit"
  paste "$tmp/paste" "$line"
  [[ -x $tmp/paste/a.out || -x $tmp/paste/fruit ]] || fail "no program from: $line"
done
paste "$tmp/paste" "${fruit[0]}"
paste "$tmp/paste" "${fruit[1]}"
[[ -x $tmp/paste/fruit-build/fruit ]] || fail "the fruit example was not built"
paste "$source_dir" "${install[1]}"
[[ ! -e $tmp/home/vrk ]] || fail "make uninstall left \$HOME/vrk"
