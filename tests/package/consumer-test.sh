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
set -euo pipefail
route=$1 work=$2 stage=$3 source_dir=$4 build_dir=$5
consumer=$source_dir/tests/package/consumer
rm -rf "$work" && mkdir -p "$work"
jobs=(-j 4)

fail() {
  echo "FAIL: $*"
  exit 1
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
  *) fail "no route $route" ;;
esac
