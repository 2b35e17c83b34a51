#!/usr/bin/env bash
# A program that links a back end whose library is loaded at run time, run for that back end on
# a machine without the library (each copy the loader could find covered by an empty file, in a
# mount namespace of its own): it must end with status 2 after one line saying the library does
# not load and naming the Debian package to install, and must not have started the back end.
# Usage: without-library-test.sh DISPLAY LIBRARY PACKAGE PROGRAM [ARGUMENTS...]
#   DISPLAY: browser or window; LIBRARY: the file name's stem (libwebsockets, libSDL2-2.0);
#   exit 77: cannot be run here.
set -euo pipefail
if [[ ${VRK_HIDING-} != 1 ]]; then
  if ! unshare -rm true 2>/dev/null; then
    echo "skipped: this user may not make a mount namespace (unshare -rm)"
    exit 77
  fi
  exec unshare -rm env VRK_HIDING=1 "$0" "$@"
fi
unset VRK_HIDING
mount --make-rprivate /
display=$1 library=$2 package=$3
shift 3

empty=$(mktemp)
trap 'rm -f "$empty"' EXIT
# Where the loader looks: its cache and the system's own directories.
multiarch=$(gcc -print-multiarch)
stem=${library//./\\.}
candidates=$(ldconfig -p | sed -n "s/^\s*$stem\.so[.0-9]* (.*) => //p"
  printf '%s\n' /{usr/,}lib/{"$multiarch"/,}"$library".so*)
declare -A covered
while read -r path; do
  [[ -e $path ]] || continue
  real=$(readlink -f "$path")
  [[ -z ${covered[$real]-} ]] || continue
  mount --bind "$empty" "$real"
  covered[$real]=1
done <<<"$candidates"
((${#covered[@]} > 0)) || echo "(no $library here to hide)"

# A display named, so that only the missing library can stop the window.
status=0
out=$(VRK_DISPLAY=$display VRK_LISTEN=127.0.0.1:0 DISPLAY=${DISPLAY:-:99} \
  timeout 30 "$@" </dev/null 2>&1) || status=$?
fail() {
  echo "FAIL: ${1##*/} without $library: $2 (status $status); it said:"
  sed 's/^/    /' <<<"$out"
  exit 1
}
[[ $status == 2 ]] || fail "$1" "not the status 2"
[[ $(grep -c . <<<"$out") == 1 ]] || fail "$1" "not one line"
[[ $out == *"does not load"* && $out == *"apt-get install $package"* ]] ||
  fail "$1" "the line names not the library and its package"
[[ $out != *"Open http"* ]] || fail "$1" "it served"
echo "ok   ${1##*/}: $out"
