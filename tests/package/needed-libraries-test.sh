#!/usr/bin/env bash
# The libraries a program loads before its first frame, as its dynamic section names them: the
# terminal's alone (terminfo, the C and C++ run-times and the loader), whichever back ends it
# links. A back end's libraries (SDL2, libwebsockets and what they bring) are loaded when its
# display starts, so that a program on the terminal starts as fast as one built without them.
# Usage: needed-libraries-test.sh READELF [--also REGEX] PROGRAM...
#   --also  more libraries the build itself adds (the sanitizers' run-times), as an extended
#           regular expression for their whole names
set -euo pipefail
readelf=$1
shift
allowed='libtinfo\.so\.[0-9]+|libstdc\+\+\.so\.6|libgcc_s\.so\.1|libc\.so\.6|libm\.so\.6'
allowed+='|ld-linux[-a-z0-9_]*\.so\.[0-9]+'
if [[ ${1-} == --also ]]; then
  allowed+="|$2"
  shift 2
fi
allowed="^($allowed)\$"
status=0
for program in "$@"; do
  section=$("$readelf" -d "$program") || { echo "FAIL: $readelf cannot read $program" && exit 1; }
  needed=$(sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p' <<<"$section")
  [[ -n $needed ]] || { echo "FAIL: ${program##*/} needs no library at all: not a dynamic program?" && exit 1; }
  extra=$(grep -Ev "$allowed" <<<"$needed" || true)
  if [[ -n $extra ]]; then
    echo "FAIL: ${program##*/} loads at start what the terminal does not need:" $extra
    status=1
  else
    echo "ok   ${program##*/}:" $needed
  fi
done
exit $status
