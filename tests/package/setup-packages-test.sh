#!/usr/bin/env bash
# tools/setup-packages.sh on a Debian machine stood in for by stubs: dpkg-query answers from a
# list of missing packages, apt-get records what it is asked and installs it, id and sudo say
# who runs the script. Usage: setup-packages-test.sh path/to/setup-packages.sh
set -euo pipefail
script=$1
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
ln -s "$(type -P env)" "$(type -P grep)" "$(type -P cat)" "$(type -P true)" "$stubs/"

cat >"$stubs/dpkg-query" <<'STUB'
#!/bin/sh
for p; do :; done
grep -qx "$p" "$STUBS/missing" && exit 1
echo "install ok installed"
STUB
cat >"$stubs/apt-get" <<'STUB'
#!/bin/sh
echo "$*" >>"$STUBS/apt.log"
[ "$APT" = fails ] && exit 100
[ "$1" = install ] && : >"$STUBS/missing"
exit 0
STUB
cat >"$stubs/id" <<'STUB'
#!/bin/sh
echo "$FAKE_UID"
STUB
cat >"$stubs/sudo" <<'STUB'
#!/bin/sh
[ "$SUDO" = nopassword ] || exit 1
shift
echo "sudo: $*" >>"$STUBS/apt.log"
exec "$@"
STUB
chmod +x "$stubs"/dpkg-query "$stubs"/apt-get "$stubs"/id "$stubs"/sudo

failures=0
# check NAME COMMAND UID SUDO APT MISSING STATUS STDERR APT_LOG: STDERR must be a line of what
# the script wrote there ("" for none needed), APT_LOG the whole of what apt-get was asked.
check() {
  local name=$1 command=$2 uid=$3 sudo=$4 apt=$5 missing=$6 status=$7 line=$8 log=$9
  printf '%s\n' $missing >"$stubs/missing"
  rm -f "$stubs/apt.log" && touch "$stubs/apt.log"
  [[ $sudo == absent ]] && mv "$stubs/sudo" "$stubs/sudo.off"
  local got=0
  PATH=$stubs STUBS=$stubs FAKE_UID=$uid SUDO=$sudo APT=$apt /bin/sh "$script" "$command" \
    >"$stubs/out" 2>"$stubs/err" || got=$?
  [[ $sudo == absent ]] && mv "$stubs/sudo.off" "$stubs/sudo"
  local why=""
  [[ $got == "$status" ]] || why+=" exit status $got, not $status;"
  [[ -z $line ]] || grep -qxF -- "$line" "$stubs/err" || why+=" no line \"$line\";"
  [[ $(cat "$stubs/apt.log") == "$log" ]] || why+=" apt-get asked: $(cat "$stubs/apt.log");"
  if [[ -n $why ]]; then
    echo "FAIL $name:$why"
    sed 's/^/    stderr: /' "$stubs/err"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

install="install -y -qq --no-install-recommends"
check "nothing missing, nothing done" run 1000 absent works "" 0 "" ""
check "root installs what is missing" test 0 absent works "libvterm-dev tmux" 0 "" \
  "update -qq
$install libvterm-dev tmux"
check "a password-less sudo installs it" run 1000 nopassword works "libncurses-dev" 0 "" \
  "sudo: true
sudo: env DEBIAN_FRONTEND=noninteractive apt-get update -qq
update -qq
sudo: env DEBIAN_FRONTEND=noninteractive apt-get $install libncurses-dev
$install libncurses-dev"
check "sudo with a password: the sudo line" test 1000 password works "libvterm-dev tmux" 1 \
  "    sudo apt-get install libvterm-dev tmux" ""
check "no sudo: the line to run as root" run 1000 absent works "libncurses-dev" 1 \
  "    apt-get install libncurses-dev" ""
check "apt-get failing is a failure" run 0 absent fails "libncurses-dev" 1 \
  "vrk: apt-get failed; install the packages with: apt-get install libncurses-dev" "update -qq"
check "an unknown command" install 0 absent works "" 64 "usage: $script run|test|ci" ""
# A Node.js that carries its own npm: Debian's npm is not asked for beside it.
printf '#!/bin/sh\n' >"$stubs/npm" && chmod +x "$stubs/npm"
check "npm brought by another package" test 0 absent works "npm tmux" 0 "" "update -qq
$install tmux"
rm "$stubs/npm"
check "npm missing is installed" test 0 absent works "npm" 0 "" "update -qq
$install npm"
exit $((failures > 0))
