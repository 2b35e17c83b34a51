#!/bin/sh
# Wake-ups of the demo at rest at its main menu, and context switches per key, counting every
# thread of the process: on the terminal (tmux, a private server) and in the window (under a
# private Xvfb, when the demo has the window back end). From the voluntary context switches of
# /proc/PID/task/*/status, sampled over SECONDS at rest, then over KEYS presses of Down and Up
# (each a change of the menu's bar) less what rest alone costs in that time.
#
# Usage: bench/idle-wakeups.sh [VRKDEMO] [SECONDS] [KEYS]
set -eu
demo=$(realpath "${1:-build/bin/vrkdemo}")
seconds=${2:-5}
keys=${3:-40}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Voluntary context switches of every thread of pid, and the threads.
switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n + 0 }'
}
threads() {
  ls /proc/"$1"/task | wc -l
}

# measure NAME PID KEY-COMMAND: the figures for one display, the command sending one key.
measure() {
  name=$1 pid=$2 send=$3
  sleep 1  # the main menu drawn and settled
  a=$(switches "$pid")
  sleep "$seconds"
  b=$(switches "$pid")
  start=$(date +%s.%N)
  i=0
  while [ "$i" -lt "$keys" ]; do
    if [ $((i % 2)) -eq 0 ]; then $send Down; else $send Up; fi
    sleep 0.05
    i=$((i + 1))
  done
  sleep 0.2
  c=$(switches "$pid")
  took=$(echo "$(date +%s.%N) - $start" | bc -l)
  awk -v name="$name" -v t="$(threads "$pid")" -v a="$a" -v b="$b" -v c="$c" -v s="$seconds" \
      -v k="$keys" -v took="$took" 'BEGIN {
        rest = (b - a) / s
        printf "%-9s threads %d  wake-ups at rest %.1f/s  context switches per key %.2f\n",
               name, t, rest, (c - b - rest * took) / k }'
}

# The terminal: tmux on a private socket.
socket=vrk-idle-$$
tmux -L "$socket" new -d -x 80 -y 25 "exec '$demo'"
pane=$(tmux -L "$socket" display -p '#{pane_pid}')
sleep 0.5
tmux -L "$socket" send-keys Space
tmuxkey() { tmux -L "$socket" send-keys "$1"; }
measure terminal "$pane" tmuxkey
tmux -L "$socket" kill-server

# The window: a private Xvfb.
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
  Xvfb -displayfd 3 -screen 0 1600x1000x24 3>"$work/display" 2>/dev/null &
  xvfb=$!
  for _ in 1 2 3 4 5 6 7 8 9 10; do [ -s "$work/display" ] && break; sleep 0.2; done
  export DISPLAY=":$(cat "$work/display")"
  VRK_DISPLAY=window "$demo" 2>"$work/err" &
  window=$!
  sleep 1
  if kill -0 "$window" 2>/dev/null; then
    # The window by its title: search takes a pattern before the commands chained to it.
    xkey() { xdotool search --pid "$window" --name VRK windowfocus --sync key "$1" 2>/dev/null || xdotool key "$1"; }
    xdotool key space
    measure window "$window" xkey
    kill "$window"
  else
    echo "window: the demo did not open one ($(cat "$work/err"))"
  fi
  kill "$xvfb"
fi
