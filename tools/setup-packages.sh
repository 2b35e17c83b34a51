#!/bin/sh
# The Debian packages each command needs beyond a C++ compiler, CMake and make. Those missing
# are installed as root, or through sudo when it asks no password; otherwise the script stops
# with the line that installs them.
# Usage: setup-packages.sh run|test|ci [--list]   (--list: print the packages, check nothing)
set -eu

# make run: terminfo, where the terminal back end reads the terminal's description.
run="libncurses-dev"
# make test: what every back end's tests need. GoogleTest, Google Benchmark, the terminal
# emulators the output is read back through (libvterm, tmux, with the terminal descriptions they
# are run under), libpng and the PC fonts of the PNG screenshots and the window (the EGA and CGA
# faces are console-setup-linux's), pkg-config for the package's consumer tests, and SDL2 with
# a virtual display, the key sender and the screen grabbers for the window back end.
test="$run ncurses-base googletest libgtest-dev libgmock-dev libbenchmark-dev libvterm-dev
      tmux libpng-dev zlib1g-dev console-data console-setup-linux pkg-config
      libsdl2-dev xvfb xdotool imagemagick x11-utils libwebsockets-dev chromium nodejs npm openssl"
# .ci/run on a fresh machine, beyond make test's: the tool chain itself, clang with libFuzzer
# and its sanitizer runtimes for make fuzz, and clang-tidy for make tidy.
ci="make cmake g++ clang libclang-rt-14-dev clang-tidy"

case "${1-}" in
  run) wanted=$run ;;
  test) wanted=$test ;;
  ci) wanted=$ci ;;
  *)
    echo "usage: $0 run|test|ci" >&2
    exit 64
    ;;
esac

if [ "${2-}" = --list ]; then
  # shellcheck disable=SC2086  # one line of words
  echo $wanted
  exit 0
fi

if ! command -v dpkg-query >/dev/null 2>&1; then
  echo "vrk: no dpkg here, so the packages are not checked; CMake names what it cannot find" >&2
  exit 0
fi

# A package whose command another package may bring: Node.js builds from outside Debian carry
# their own npm, beside which Debian's npm (made for Debian's Node.js) cannot be installed.
brought() {
  case $1 in
    npm) command -v npm >/dev/null 2>&1 ;;
    *) return 1 ;;
  esac
}

missing() {
  for package in $wanted; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      brought "$package" || printf '%s ' "$package"
  done
}

lacking=$(missing)
[ -n "$lacking" ] || exit 0
lacking=${lacking% }

if [ "$(id -u)" = 0 ]; then
  as=
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  as="sudo -n"
else
  echo "vrk: missing Debian packages: $lacking" >&2
  if command -v sudo >/dev/null 2>&1; then
    echo "Install them with this line, then run the command again:" >&2
    echo "    sudo apt-get install $lacking" >&2
  else
    echo "Install them as root with this line, then run the command again:" >&2
    echo "    apt-get install $lacking" >&2
  fi
  exit 1
fi

echo "vrk: installing the Debian packages $lacking"
# shellcheck disable=SC2086  # $as and $lacking are lists of words
if ! $as env DEBIAN_FRONTEND=noninteractive apt-get update -qq ||
  ! $as env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $lacking; then
  echo "vrk: apt-get failed; install the packages with: apt-get install $lacking" >&2
  exit 1
fi
still=$(missing)
if [ -n "$still" ]; then
  echo "vrk: still missing after apt-get: ${still% }" >&2
  exit 1
fi
