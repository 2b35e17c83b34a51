#!/usr/bin/env bash
# Configures and builds the demo as on a machine without GoogleTest, Google Benchmark, libvterm
# and libpng: in a mount namespace, the headers, libraries and CMake and pkg-config files of
# their Debian packages are taken out of /usr/include and /usr/lib/<arch>. vrkdemo must build,
# and the configure must name each package missing.
# Usage: without-optional-packages-test.sh SOURCE_DIR WORK_DIR (exit 77: cannot be run here)
set -euo pipefail
source_dir=$1 work=$2
hidden_packages=(libgtest-dev libgmock-dev libbenchmark-dev libvterm-dev libpng-dev)
named_packages=(libgtest-dev libbenchmark-dev libvterm-dev libpng-dev)

if [[ ${VRK_HIDING-} != 1 ]]; then
  if ! unshare -m true 2>/dev/null; then
    echo "skipped: this user may not make a mount namespace (unshare -m)"
    exit 77
  fi
  rm -rf "$work" && mkdir -p "$work"
  exec unshare -m env VRK_HIDING=1 "$0" "$@"
fi
mount --make-rprivate /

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
done < <(dpkg -L "${hidden_packages[@]}" 2>/dev/null || true)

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
if [[ -e /usr/include/gtest/gtest.h || -e /usr/include/vterm.h ]]; then
  echo "FAIL: the packages are still to be seen"
  exit 1
fi

cmake -S "$source_dir" -B "$work/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo 2>&1 |
  tee "$work/configure.log"
cmake --build "$work/build" -j 4 --target vrkdemo
status=0
"$work/build/bin/vrkdemo" --version || { echo "FAIL: no vrkdemo" && status=1; }
for package in "${named_packages[@]}"; do
  grep -q "apt-get install.*\b$package\b" "$work/configure.log" ||
    { echo "FAIL: the configure does not name $package" && status=1; }
done
exit $status
