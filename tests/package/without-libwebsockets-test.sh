#!/usr/bin/env bash
# A program that links the browser back end, run for the browser on a machine without
# libwebsockets (each copy the loader could find covered by an empty file, in a mount namespace
# of its own): it must end with status 2 after one line naming the library and the Debian
# package to install, and must not have started serving.
# Usage: without-libwebsockets-test.sh PROGRAM [ARGUMENTS...] (exit 77: cannot be run)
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

empty=$(mktemp)
trap 'rm -f "$empty"' EXIT
# Where the loader looks: its cache and the system's own directories.
multiarch=$(gcc -print-multiarch)
candidates=$(ldconfig -p | sed -n 's/^\s*libwebsockets\.so[.0-9]* (.*) => //p'
  printf '%s\n' /{usr/,}lib/{"$multiarch"/,}libwebsockets.so*)
declare -A covered
while read -r path; do
  [[ -e $path ]] || continue
  real=$(readlink -f "$path")
  [[ -z ${covered[$real]-} ]] || continue
  mount --bind "$empty" "$real"
  covered[$real]=1
done <<<"$candidates"
((${#covered[@]} > 0)) || echo "(no libwebsockets here to hide)"

status=0
out=$(VRK_DISPLAY=browser VRK_LISTEN=127.0.0.1:0 timeout 30 "$@" </dev/null 2>&1) || status=$?
fail() {
  echo "FAIL: ${1##*/} without libwebsockets: $2 (status $status); it said:"
  sed 's/^/    /' <<<"$out"
  exit 1
}
[[ $status == 2 ]] || fail "$1" "not the status 2"
[[ $(grep -c . <<<"$out") == 1 ]] || fail "$1" "not one line"
[[ $out == *"libwebsockets does not load"* && $out == *"apt-get install libwebsockets17"* ]] ||
  fail "$1" "the line names not the library and its package"
[[ $out != *"Open http"* ]] || fail "$1" "it served"
echo "ok   ${1##*/}: $out"
