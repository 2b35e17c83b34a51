#!/usr/bin/env bash
# A program that links the window loads SDL only when a window is asked for: with an SDL2 that
# cannot be loaded first on the library path, the demo still starts for the terminal, and
# --window says why in one line and ends with status 2.
# Usage: without-sdl-test.sh VRKDEMO
set -uo pipefail
vrkdemo=$1
libs=$(mktemp -d)
trap 'rm -rf "$libs"' EXIT
echo "not a library" >"$libs/libSDL2-2.0.so.0"
cp "$libs/libSDL2-2.0.so.0" "$libs/libSDL2.so"
failures=0

out=$(LD_LIBRARY_PATH=$libs setsid -w "$vrkdemo" --version </dev/null 2>&1)
status=$?
if [[ $status != 0 || $out != "vrkdemo 4.0" ]]; then
  echo "FAIL the demo does not start without SDL: status $status, output: $out"
  failures=$((failures + 1))
fi

out=$(LD_LIBRARY_PATH=$libs DISPLAY=:4711 setsid -w "$vrkdemo" --window </dev/null 2>&1)
status=$?
if [[ $status != 2 || $(wc -l <<<"$out") != 1 || $out != *"needs a display"*"SDL2"* ]]; then
  echo "FAIL --window without SDL: status $status (not 2), output:"
  sed 's/^/    /' <<<"$out"
  failures=$((failures + 1))
fi
exit $((failures > 0))
