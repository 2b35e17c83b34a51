#!/usr/bin/env bash
# Configures the toolkit as on a machine without some Debian packages: in a mount namespace,
# their headers, libraries and CMake and pkg-config files are taken out of /usr/include and
# /usr/lib/<arch>.
#   optional  GoogleTest, Google Benchmark, libvterm, libpng, zlib, SDL2 and libwebsockets
#             hidden: the demo must build and run, the configure must name each package missing,
#             and the package installed must say it has no window, and no browser, when a
#             program asks for either
#   terminfo  libncurses-dev hidden: the configure must fail naming it
# Usage: hidden-packages-test.sh optional|terminfo SOURCE_DIR WORK_DIR (exit 77: cannot be run)
set -euo pipefail
mode=$1 source_dir=$2 work=$3
case $mode in
  optional)
    hidden_packages=(libgtest-dev libgmock-dev libbenchmark-dev libvterm-dev libpng-dev
                     zlib1g-dev libsdl2-dev libwebsockets-dev)
    named_packages=(libgtest-dev libbenchmark-dev libvterm-dev libpng-dev zlib1g-dev libsdl2-dev
                    libwebsockets-dev)
    ;;
  terminfo) hidden_packages=(libncurses-dev) named_packages=(libncurses-dev) ;;
  *) echo "usage: $0 optional|terminfo SOURCE_DIR WORK_DIR" && exit 64 ;;
esac

if [[ ${VRK_HIDING-} != 1 ]]; then
  if ! unshare -m true 2>/dev/null; then
    echo "skipped: this user may not make a mount namespace (unshare -m)"
    exit 77
  fi
  rm -rf "$work" && mkdir -p "$work"
  exec unshare -m env VRK_HIDING=1 "$0" "$@"
fi
unset VRK_HIDING
mount --make-rprivate /

# package_files: what dpkg lists for the packages to hide, those of them installed here (a
# machine may have any of them or none, and dpkg -L fails for one it has not).
package_files() {
  local package
  for package in "${hidden_packages[@]}"; do dpkg -L "$package" 2>/dev/null || true; done
}

# The files to hide, and every directory above one of them.
declare -A hidden ancestors
roots=(/usr/include "/usr/lib/$(gcc -print-multiarch)")
while read -r path; do
  [[ -L $path || (-e $path && ! -d $path) ]] || continue
  for root in "${roots[@]}"; do
    [[ $path == "$root"/* ]] || continue
    hidden[$path]=1
    dir=${path%/*}
    while [[ $dir == "$root"* ]]; do ancestors[$dir]=1 && dir=${dir%/*}; done
  done
done < <(package_files)

# copy_but_hidden ORIGINAL COPY SEEN_AS: COPY gets a link to each entry of ORIGINAL (a view of
# the directory that is seen as SEEN_AS) but the hidden ones, and a copy of the same kind of
# each directory holding some.
copy_but_hidden() {
  local original=$1 copy=$2 seen_as=$3 entry name links=()
  mkdir -p "$copy"
  for entry in "$original"/* "$original"/.[!.]*; do
    [[ -e $entry || -L $entry ]] || continue
    name=${entry##*/}
    if [[ -n ${hidden[$seen_as/$name]-} ]]; then
      continue
    elif [[ -n ${ancestors[$seen_as/$name]-} && ! -L $entry ]]; then
      copy_but_hidden "$entry" "$copy/$name" "$seen_as/$name"
    else
      links+=("$entry")
    fi
  done
  ((${#links[@]} == 0)) || ln -s -t "$copy" "${links[@]}"
}

for i in "${!roots[@]}"; do
  root=${roots[i]}
  mkdir -p "$work/original/$i"
  mount --bind "$root" "$work/original/$i"
  copy_but_hidden "$work/original/$i" "$work/hiding/$i" "$root"
  mount --bind "$work/hiding/$i" "$root"
done
still=$(package_files | { grep -E '^/usr/(include|lib)/.*\.(h|so|a)$' || true; } |
  while read -r f; do
    [[ ! -e $f ]] || echo "$f"
  done)
[[ -z $still ]] || { echo "FAIL: still to be seen: $still" && exit 1; }

status=0
configure() {
  cmake -S "$source_dir" -B "$work/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo 2>&1 |
    tee "$work/configure.log"
}
if [[ $mode == terminfo ]]; then
  ! configure || { echo "FAIL: the configure went through without terminfo" && status=1; }
else
  configure
  cmake --build "$work/build" -j 4 --target vrkdemo
  "$work/build/bin/vrkdemo" --version || { echo "FAIL: no vrkdemo" && status=1; }
  # Installed without SDL2 and libwebsockets, the package has neither back end, and a program
  # asking for one is told why.
  cmake --build "$work/build" -j 4 --target vrk_installed
  cmake --install "$work/build" --prefix "$work/stage" >/dev/null
  for back_end in window browser; do
    mkdir -p "$work/asks-$back_end"
    printf '%s\n' "cmake_minimum_required(VERSION 3.25)" "project(asks LANGUAGES CXX)" \
      "find_package(VRK 4.0 REQUIRED COMPONENTS platform $back_end)" \
      >"$work/asks-$back_end/CMakeLists.txt"
    if cmake -S "$work/asks-$back_end" -B "$work/asks-$back_end/build" \
      -DCMAKE_PREFIX_PATH="$work/stage" >"$work/asks-$back_end.log" 2>&1; then
      echo "FAIL: the package built without its packages offered the $back_end" && status=1
    fi
    grep -q "VRK was built without its back end $back_end" \
      <(tr -s ' \n' '  ' <"$work/asks-$back_end.log") ||
      { echo "FAIL: no message saying the $back_end is not built:" &&
        cat "$work/asks-$back_end.log" && status=1; }
  done
fi
log=$(tr -s ' \n' '  ' <"$work/configure.log")
for package in "${named_packages[@]}"; do
  grep -qE "apt-get install [^)]*\b$package\b" <<<"$log" ||
    { echo "FAIL: the configure does not name $package" && status=1; }
done
exit $status
