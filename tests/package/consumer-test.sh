#!/usr/bin/env bash
# A user's program built against the toolkit by one route, then run; CXXFLAGS and LDFLAGS in
# the environment are its own flags.
# Usage: consumer-test.sh ROUTE WORK_DIR STAGE_PREFIX VRK_SOURCE_DIR VRK_BUILD_DIR
#   install            this build installed into the stage, for the routes below
#   headers            every installed header compiles on its own
#   package            the installed package through find_package
#   unknown-component  find_package with a component the package has not: fails naming them
#   pkg-config         the installed package through vrk.pc
#   shared-object      the installed static libraries linked into a shared object
#   subdirectory       the sources through add_subdirectory, as shared libraries
#   window             the installed window back end, through find_package and vrk-window.pc:
#                      with VRK_DISPLAY=window, each program says it has no display, and under
#                      Xvfb (where it is installed) runs in a window
#   browser            the installed browser back end, through find_package and
#                      vrk-browser.pc: each program links no libwebsockets; with
#                      VRK_DISPLAY=browser, it serves its screen on a free loopback port, says
#                      where, and ends with its line shown, and where libwebsockets is hidden
#                      (in a mount namespace) it names the package to install
set -euo pipefail
route=$1 work=$2 stage=$3 source_dir=$4 build_dir=$5
consumer=$source_dir/tests/package/consumer
rm -rf "$work" && mkdir -p "$work"
jobs=(-j 4)

fail() {
  echo "FAIL: $*"
  exit 1
}

# back_end_consumers NAME: the program of tests/package/NAME-consumer built against the installed
# back end by find_package and, where pkg-config is, by vrk-NAME.pc; their paths in programs.
back_end_consumers() {
  local name=$1
  cmake -S "$source_dir/tests/package/$name-consumer" -B "$work/cmake" \
    -DCMAKE_PREFIX_PATH="$stage" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
  cmake --build "$work/cmake" "${jobs[@]}"
  programs=("$work/cmake/$name-consumer")
  if command -v pkg-config >/dev/null; then
    read -ra flags < <(PKG_CONFIG_PATH=$stage/lib/pkgconfig pkg-config --cflags --libs "vrk-$name")
    read -ra own_flags <<<"${CXXFLAGS-} ${LDFLAGS-}"
    c++ -Wall -Wextra -Werror "${own_flags[@]}" -o "$work/pkg-config-$name-consumer" \
      "$source_dir/tests/package/$name-consumer/main.cpp" "${flags[@]}"
    programs+=("$work/pkg-config-$name-consumer")
  fi
}

configure_and_run() {
  cmake -S "$consumer" -B "$work" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DVRK_ROUTE="$route" "$@"
  cmake --build "$work" "${jobs[@]}"
  "$work/consumer"
}

case $route in
  install)
    rm -rf "$stage"
    cmake --install "$build_dir" --prefix "$stage"
    ;;
  headers)
    cd "$stage/include"
    for header in $(find vrk -name '*.h' | sort); do
      echo "#include <$header>" | c++ -std=c++20 -fsyntax-only -Wall -Wextra -Werror -I. -x c++ - ||
        fail "$header does not compile on its own"
    done
    ;;
  package | shared-object)
    configure_and_run -DCMAKE_PREFIX_PATH="$stage"
    ;;
  unknown-component)
    printf '%s\n' "cmake_minimum_required(VERSION 3.25)" "project(asks LANGUAGES CXX)" \
      "find_package(VRK 4.0 REQUIRED COMPONENTS MenuVRK Menus)" >"$work/CMakeLists.txt"
    if cmake -S "$work" -B "$work/build" -DCMAKE_PREFIX_PATH="$stage" >"$work/log" 2>&1; then
      fail "an unknown component was accepted"
    fi
    message=$(tr -s ' \n' '  ' <"$work/log")
    expected="VRK has no component Menus; its components are FastVRK, KeyVRK, WinVRK, MenuVRK,"
    expected+=" PullVRK, IOVRK, DirVRK, platform."
    [[ $message == *"$expected"* ]] || fail "no message naming the components: $message"
    ;;
  pkg-config)
    read -ra flags < <(PKG_CONFIG_PATH=$stage/lib/pkgconfig pkg-config --cflags --libs vrk)
    read -ra own_flags <<<"${CXXFLAGS-} ${LDFLAGS-}"
    c++ -Wall -Wextra -Werror "${own_flags[@]}" -o "$work/consumer" "$consumer/main.cpp" \
      "$consumer/DrinkMenu.cpp" -idirafter "$consumer/include" "${flags[@]}"
    "$work/consumer"
    ;;
  subdirectory)
    configure_and_run -DVRK_SOURCE_DIR="$source_dir" -DBUILD_SHARED_LIBS=ON
    cd "$work/vrk/menu"
    [[ $(readlink libMenuVRK.so) == libMenuVRK.so.4 &&
      $(readlink libMenuVRK.so.4) == libMenuVRK.so.4.0.0 && -f libMenuVRK.so.4.0.0 ]] ||
      fail "no versioned links libMenuVRK.so -> libMenuVRK.so.4 -> libMenuVRK.so.4.0.0"
    readelf -d libMenuVRK.so.4.0.0 | grep -q 'SONAME.*\[libMenuVRK.so.4\]' ||
      fail "libMenuVRK.so.4.0.0 has not the soname libMenuVRK.so.4"
    readelf -d "$work/consumer" | grep -q 'NEEDED.*\[libMenuVRK.so.4\]' ||
      fail "the program does not load libMenuVRK.so.4"
    ;;
  window)
    back_end_consumers window
    # Under the sanitizers, the system libraries' own leaks (SDL's) are not reported.
    export LSAN_OPTIONS=suppressions=$source_dir/tests/support/SystemLeaks.supp
    export SDL_AUDIODRIVER=dummy
    for program in "${programs[@]}"; do
      status=0
      out=$(env -u DISPLAY -u WAYLAND_DISPLAY VRK_DISPLAY=window "$program" 2>&1) || status=$?
      [[ $status == 2 && $out == *"needs a display for its window"* ]] ||
        fail "${program##*/} without a display: status $status, $out"
    done
    if ! command -v Xvfb >/dev/null; then
      echo "no Xvfb here, so the programs are not run in a window"
      exit 0
    fi
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
    xvfb=$!
    trap 'kill $xvfb' EXIT
    for _ in {1..100}; do
      [[ -s $work/display ]] && break
      sleep 0.1
    done
    [[ -s $work/display ]] || fail "Xvfb gave no display"
    for program in "${programs[@]}"; do
      status=0
      out=$(DISPLAY=:$(cat "$work/display") VRK_DISPLAY=window timeout 60 "$program" \
        2>"$work/stderr") || status=$?
      [[ $status == 0 && $out == *"Shown in the window"* ]] ||
        fail "${program##*/} in a window: status $status, $out $(cat "$work/stderr")"
    done
    ;;
  browser)
    back_end_consumers browser
    for program in "${programs[@]}"; do
      readelf -d "$program" >"$work/dynamic"
      ! grep -q 'NEEDED.*\[libwebsockets' "$work/dynamic" ||
        fail "${program##*/} loads libwebsockets at start"
      status=0
      out=$(VRK_DISPLAY=browser VRK_LISTEN=127.0.0.1:0 timeout 60 "$program" \
        </dev/null 2>"$work/stderr") || status=$?
      [[ $status == 0 && $out == *"Shown in the browser"* ]] ||
        fail "${program##*/} in the browser: status $status, $out $(cat "$work/stderr")"
      grep -q '^Open http://127\.0\.0\.1:[0-9]*/?t=[0-9a-f]\{32\} in a browser\.$' "$work/stderr" ||
        fail "${program##*/} did not say where it serves: $(cat "$work/stderr")"
      status=0
      "$source_dir/tests/package/without-library-test.sh" browser libwebsockets libwebsockets17 \
        "$program" || status=$?
      [[ $status == 0 || $status == 77 ]] || fail "${program##*/} without libwebsockets"
    done
    ;;
  *) fail "no route $route" ;;
esac
