#!/usr/bin/env bash
# The README's tour, run as the README gives it from the top of the source tree (with this
# build's vrkplay for build/bin/vrkplay): the tour must end through the demo's Quit, with its
# last screen in the screenshot.
# Usage: readme-tour-test.sh VRKPLAY SOURCE_DIR
set -euo pipefail
shopt -s extglob
vrkplay=$1 source_dir=$2
cd "$source_dir"
command=$(grep -m1 -- '--script examples/tour.keys' README.md) ||
  { echo "FAIL: the README gives no command for examples/tour.keys" && exit 1; }
[[ $command == "build/bin/vrkplay --adapter mda --script examples/tour.keys --shot /tmp/last.html" ]] ||
  { echo "FAIL: the README's command is now: $command" && exit 1; }
read -ra words <<<"${command#build/bin/vrkplay }"
rm -f /tmp/last.html
"$vrkplay" "${words[@]}"
# After Quit the screen is cleared and holds the product title alone, on its first row.
text=$(sed -e 's/.*<pre>//' -e 's/<[^>]*>//g' /tmp/last.html | grep -v '^ *$')
[[ $text == "Didezavuzo Trevask Toolkit"*([[:space:]]) ]] ||
  { echo "FAIL: /tmp/last.html is not the screen Quit leaves:" && echo "$text" && exit 1; }
