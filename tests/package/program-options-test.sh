#!/usr/bin/env bash
# vrkdemo's and vrkplay's --help and --version, run with no controlling terminal (setsid), so
# that any terminal set-up before they answer makes them fail.
# Usage: program-options-test.sh VRKDEMO VRKPLAY
set -uo pipefail
vrkdemo=$1 vrkplay=$2
failures=0

# check STATUS TEXT PROGRAM ARGS...: the exit status, and TEXT a line that stdout or stderr
# holds exactly ("" for none needed).
check() {
  local status=$1 text=$2 got=0
  shift 2
  out=$(setsid -w "$@" </dev/null 2>&1) || got=$?
  if [[ $got != "$status" ]] || { [[ -n $text ]] && ! grep -qxF -- "$text" <<<"$out"; }; then
    echo "FAIL ${*##*/}: exit status $got (not $status), output:"
    sed 's/^/    /' <<<"$out"
    failures=$((failures + 1))
  else
    echo "ok   ${*##*/}"
  fi
}

check 0 "vrkdemo 4.0" "$vrkdemo" --version
check 0 "vrkplay 4.0" "$vrkplay" --version
check 0 "Usage: vrkdemo [--window] [--help] [--version]" "$vrkdemo" --help
check 0 "  NO_COLOR    set and not empty: shown as on a monochrome display" "$vrkdemo" --help
check 0 "More in its manual page: man vrkdemo" "$vrkdemo" --help
check 0 "vrkdemo 4.0" "$vrkdemo" --window --version
# Without those two the demo goes on to the terminal, whatever else it is given: here there is
# none, so it says so and ends with status 2.
check 2 "" "$vrkdemo"
check 2 "" "$vrkdemo" --colour extra
exit $((failures > 0))
