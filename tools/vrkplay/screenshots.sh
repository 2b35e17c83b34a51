#!/usr/bin/env bash
# The README's screenshots: the title page, the main menu and every page of the demo, in colour
# (VGA) and in monochrome (MDA), as PNG files made by vrkplay.
# Usage: screenshots.sh VRKPLAY OUTPUT_DIR
set -euo pipefail
vrkplay=$(realpath "$1")
out=$(realpath -m "$2")
mkdir -p "$out"

# The directory page lists the current directory: a small one at a fixed place, with fixed
# names, sizes and dates, keeps the picture the same from run to run.
tree=/tmp/vrkshop
rm -rf "$tree"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/SOURCE" "$tree/DATA"
for f in README.TXT ORDERS.DAT STOCK.DAT REPORT.TXT INVOICE.FRM SETUP.CFG; do
  printf '%*s' $((${#f} * 97)) '' > "$tree/$f"
done
touch -d '1991-03-05 09:07' "$tree"/* "$tree"
cd "$tree"

# name: the events that lead to the screen
shots=(
  "title:"
  "main-menu:Enter"
  "explained:Enter F1"
  "screen-writing:Enter F2"
  "windows:Enter F3 wait:7500"
  "menu-page:Enter F4"
  "menu-variation:Enter F4 Space"
  "pull-down:Enter F4 Space Enter Enter Enter Space"
  "input-form:Enter F5"
  "form-help:Enter F5 F1"
  "directory:Enter F6"
  "documentation:Enter F7"
  "summary:Enter F8"
)
for display in colour:vga mono:mda; do
  for shot in "${shots[@]}"; do
    name=${shot%%:*}
    # shellcheck disable=SC2086  # the events are words
    "$vrkplay" --adapter "${display#*:}" ${shot#*:} "shot:$out/${display%%:*}-$name.png"
  done
done
