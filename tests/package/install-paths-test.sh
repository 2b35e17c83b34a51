#!/usr/bin/env bash
# make install and make uninstall as a user types them, into prefixes whose names a shell or a
# glob would read as something else, beside files of the user's own, under DESTDIR, and with
# links planted where the install writes or uninstall removes: each writes and removes what
# the toolkit installed, inside the prefix, and nothing else. Where the user may not write,
# make install stops first and says how to install without root.
# Usage: install-paths-test.sh SOURCE_DIR BUILD_DIR (the build is done; it is not configured
# again)
set -uo pipefail
source_dir=$1 build_dir=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

fail() {
  echo "FAIL $case: $*"
  failures=$((failures + 1))
}

# vrk_make TARGET VARIABLE=VALUE...: the Makefile's target on this build, as from a shell of
# the user's own (no make above it). A command named "colon" on the PATH leaves a mark when a
# shell runs it.
mkdir -p "$tmp/bin"
printf '#!/bin/sh\ntouch "%s/ran-colon"\n' "$tmp" >"$tmp/bin/colon"
chmod +x "$tmp/bin/colon"
vrk_make() {
  env -u MAKEFLAGS -u MAKELEVEL -u MFLAGS -u DESTDIR PATH="$tmp/bin:$PATH" \
    make -s -C "$source_dir" "$@" BUILD="$build_dir" CONFIGURE=: JOBS=1 >"$tmp/make.log" 2>&1 ||
    {
      fail "make $*:" && sed 's/^/    /' "$tmp/make.log"
      return 1
    }
}

# tree DIR: every path under DIR, relative, sorted.
tree() { (cd "$1" && find . -mindepth 1 | LC_ALL=C sort); }

# The toolkit's own files the checks look for, and what a user keeps beside them.
installed=(include/vrk/MenuVRK.h include/vrk/platform/Screen.h lib/libMenuVRK.a
           lib/cmake/VRK/VRKConfig.cmake lib/pkgconfig/vrk.pc bin/vrkdemo
           share/vrk/install_manifest.txt)
users=(share/doc/VRK/NOTES.txt include/vrk/mine.h)

# Prefixes a shell (or make) splits, quotes, runs or expands, or a glob matches others with:
# beside each, the names its characters would match, which must be left as they are.
declare -A decoys=(
  ["with space"]="with"
  ["it's"]="its"
  ["semi;colon"]="semi colon"
  ["g[1]"]="g1"
  ["star*"]="star starfish"
  ["what?"]="whats what"
  ["brace{a,b}"]="bracea braceb"
  ["cost\$x"]="cost"
)
n=0
for name in "${!decoys[@]}"; do
  case="prefix \"$name\""
  parent=$tmp/hostile-$((++n))
  prefix=$parent/$name
  for decoy in ${decoys[$name]}; do
    mkdir -p "$parent/$decoy/include/vrk" && echo theirs >"$parent/$decoy/include/vrk/MenuVRK.h"
  done
  before=$(tree "$parent")
  vrk_make install PREFIX="$prefix" || continue
  for file in "${installed[@]}"; do
    [[ -f $prefix/$file ]] || fail "make install did not put $file there"
  done
  [[ ! -e $tmp/ran-colon ]] || fail "make install ran the command colon"
  for file in "${users[@]}"; do
    mkdir -p "$(dirname "$prefix/$file")" && echo mine >"$prefix/$file"
  done
  vrk_make uninstall PREFIX="$prefix" || continue
  [[ ! -e $tmp/ran-colon ]] || fail "make uninstall ran the command colon"
  # Left: the user's files and the folders holding them, and the decoys as they were.
  left=$(tree "$prefix")
  want=$(printf '%s\n' ./include ./include/vrk ./include/vrk/mine.h ./share ./share/doc \
    ./share/doc/VRK ./share/doc/VRK/NOTES.txt | LC_ALL=C sort)
  [[ $left == "$want" ]] || fail "make uninstall left, beside the user's files:"$'\n'"$(
    comm -23 <(echo "$left") <(echo "$want"))"
  rm -rf "$prefix"
  after=$(tree "$parent")
  [[ $after == "$before" ]] ||
    fail "the folders beside the prefix changed:"$'\n'"$(diff <(echo "$before") <(echo "$after"))"
  rm -f "$tmp/ran-colon"
done

# A staged install under DESTDIR beside a real one at the same prefix: uninstall with DESTDIR
# removes the staged copy alone, without it the real one alone.
case="DESTDIR"
real=$tmp/real\ prefix stage="$tmp/stage;dir"
vrk_make install PREFIX="$real" &&
  vrk_make install PREFIX="$real" DESTDIR="$stage" &&
  vrk_make uninstall PREFIX="$real" DESTDIR="$stage" && {
  [[ -f $real/include/vrk/MenuVRK.h && -f $real/share/vrk/install_manifest.txt ]] ||
    fail "make uninstall DESTDIR= removed the real install"
  [[ ! -e $stage$real ]] || fail "make uninstall DESTDIR= left the staged copy"
  if vrk_make uninstall PREFIX="$real"; then
    [[ ! -e $real ]] || fail "make uninstall without DESTDIR left the real install"
  fi
}

# A link planted where the manifest is written: the install replaces the link and leaves what
# it pointed to alone.
case="a link at the manifest"
prefix=$tmp/planted
mkdir -p "$prefix/share/vrk" "$tmp/outside"
echo "the user's own" >"$tmp/outside/victim.txt"
ln -s "$tmp/outside/victim.txt" "$prefix/share/vrk/install_manifest.txt"
vrk_make install PREFIX="$prefix" && {
  [[ $(cat "$tmp/outside/victim.txt") == "the user's own" ]] ||
    fail "make install wrote through the link"
  [[ -f $prefix/share/vrk/install_manifest.txt && ! -L $prefix/share/vrk/install_manifest.txt ]] ||
    fail "the manifest is not a file of its own"
}

# Manifest lines that lead outside the prefix: through a linked folder inside it, up with ..,
# or absolute. Uninstall removes the toolkit's files and none of those.
case="manifest lines leading outside"
ln -s "$tmp/outside" "$prefix/lib/evil"
echo six >"$tmp/outside/six" && echo up >"$tmp/outside/up" && echo abs >"$tmp/outside/abs"
printf '%s\n' lib/evil/six ../outside/up "$tmp/outside/abs" lib/evil/ \
  >>"$prefix/share/vrk/install_manifest.txt"
vrk_make uninstall PREFIX="$prefix" && {
  for file in six up abs victim.txt; do
    [[ -f $tmp/outside/$file ]] || fail "make uninstall removed $tmp/outside/$file"
  done
  [[ -L $prefix/lib/evil ]] || fail "make uninstall removed the link it did not make"
  [[ ! -e $prefix/include/vrk/MenuVRK.h ]] || fail "make uninstall left the toolkit's headers"
}

# Where this user may not write (as /usr/local for a user without root): make install stops
# before configuring or building anything, and says how to install without root.
case="a prefix this user cannot write"
mkdir -p "$tmp/theirs"
as_user=()
if [[ $(id -u) == 0 ]]; then
  chmod 755 "$tmp" "$tmp/theirs"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
  chmod 555 "$tmp/theirs"
fi
status=0
"${as_user[@]}" env -u MAKEFLAGS -u MAKELEVEL -u MFLAGS -u DESTDIR \
  make -s -C "$source_dir" install PREFIX="$tmp/theirs/vrk" BUILD="$build_dir" JOBS=1 \
  >"$tmp/make.log" 2>&1 || status=$?
((status != 0)) || fail "make install went through"
# shellcheck disable=SC2016  # the line as the user is to type it
grep -qF 'make install PREFIX=$HOME/vrk' "$tmp/make.log" ||
  fail "make install did not say how to install without root:"$'\n'"$(cat "$tmp/make.log")"
! grep -qE 'Configuring|Built target' "$tmp/make.log" || fail "make install built before it stopped"
[[ ! -e $tmp/theirs/vrk ]] || fail "make install wrote into the prefix"
chmod 755 "$tmp/theirs"

exit $((failures > 0))
