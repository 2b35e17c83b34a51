#!/usr/bin/env bash
# Runs a command as on a fresh Debian machine that has the tool chain (make, cmake, g++) and the
# packages of one list of tools/setup-packages.sh, with what they depend on, and nothing else:
# in a mount namespace, every other package installed here is taken away, its files under /usr
# and its records in dpkg's database (dpkg -L and dpkg-query do not know it), through overlays
# that vanish with the namespace. --hide takes away a package of the list too.
# Usage: fresh-machine.sh LIST [--hide PACKAGE]... -- COMMAND...   (as root; exit 77: cannot)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [[ ${VRK_FRESH-} != 1 ]]; then
  if ! unshare -m true 2>/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "fresh-machine: this machine cannot make a mount namespace, or has no dpkg" >&2
    exit 77
  fi
  exec unshare -m env VRK_FRESH=1 "$0" "$@"
fi
# Not handed on: the command may run this script again, which must make a namespace of its own.
unset VRK_FRESH
list=${1-}
shift || true
hide=()
while [[ ${1-} == --hide ]]; do hide+=("$2") && shift 2; done
[[ ${1-} == -- ]] && shift
if [[ -z $list ]] || (($# == 0)); then
  echo "usage: $0 LIST [--hide PACKAGE]... -- COMMAND..." >&2
  exit 64
fi
mount --make-rprivate /

# What a fresh machine has: the essential and required packages, the tool chain and the list,
# each with what it depends on (the first installed choice of each alternative).
read -ra wanted < <("$here/../tools/setup-packages.sh" "$list" --list)
kept_and_hidden=$(dpkg-query -W -f='${Package}\t${db:Status-Abbrev}\t${Essential}\t${Priority}\t${Pre-Depends}, ${Depends}\t${Provides}\n' |
  awk -F '\t' -v seeds="make cmake g++ ${wanted[*]}" -v hide=" ${hide[*]} " '
    $2 ~ /^ii/ {
      installed[$1] = 1; depends[$1] = $5
      if ($3 == "yes" || $4 == "required") seed[$1] = 1
      n = split($6, provided, /, */)
      for (i = 1; i <= n; i++) { p = provided[i]; sub(/ .*/, "", p); if (p != "" && !(p in by)) by[p] = $1 }
    }
    function name(word) { sub(/^ +/, "", word); sub(/[ :(].*/, "", word); return word }
    function keep(p) {
      if (p in installed && !(p in kept) && index(hide, " " p " ") == 0) { kept[p] = 1; queue[++last] = p }
    }
    END {
      n = split(seeds, s, " "); for (i = 1; i <= n; i++) keep(s[i])
      for (p in seed) keep(p)
      for (at = 1; at <= last; at++) {
        groups = split(depends[queue[at]], group, /, */)
        for (g = 1; g <= groups; g++) {
          choices = split(group[g], choice, /\|/)
          for (c = 1; c <= choices; c++) {
            p = name(choice[c])
            if (p in installed) { keep(p); break }
            if (p in by) { keep(by[p]); break }
          }
        }
      }
      for (p in installed) print (p in kept ? "keep" : "hide"), p
    }')
mapfile -t hidden < <(awk '$1 == "hide" { print $2 }' <<<"$kept_and_hidden" | sort)
mapfile -t kept < <(awk '$1 == "keep" { print $2 }' <<<"$kept_and_hidden" | sort)
echo "fresh-machine: ${#kept[@]} packages kept, ${#hidden[@]} taken away: ${hidden[*]}" >&2

work=$(mktemp -d)
for dir in /usr /var/lib/dpkg; do
  mkdir -p "$work/upper$dir" "$work/work$dir"
  mount -t overlay overlay -o "lowerdir=$dir,upperdir=$work/upper$dir,workdir=$work/work$dir" "$dir"
done

# lists PACKAGES...: the files dpkg lists for them, once each.
info=/var/lib/dpkg/info
lists() {
  local package
  for package; do cat "$info/$package.list" "$info/$package":*.list 2>/dev/null || true; done |
    LC_ALL=C sort -u
}
# A file that a kept package lists too stays; under /usr, the rest go, then the folders left
# empty, deepest first.
LC_ALL=C comm -23 <(lists "${hidden[@]}") <(lists "${kept[@]}") |
  grep -E '^/(usr|lib|lib64|bin|sbin)/' >"$work/gone" || true
xargs -r -d '\n' rm -f -- <"$work/gone" 2>/dev/null || true
LC_ALL=C sort -r "$work/gone" | xargs -r -d '\n' rmdir --ignore-fail-on-non-empty -- 2>/dev/null || true
for package in "${hidden[@]}"; do
  rm -f -- "$info/$package".* "$info/$package":*.*
done
# dpkg's status file without the paragraphs of the packages taken away.
awk -v hidden=" ${hidden[*]} " '
  BEGIN { RS = ""; ORS = "\n\n" }
  { split($0, line, "\n"); p = line[1]; sub(/^Package: /, "", p); if (index(hidden, " " p " ") == 0) print }
' /var/lib/dpkg/status >"$work/status"
cat "$work/status" >/var/lib/dpkg/status

status=0
"$@" || status=$?
umount -l /usr /var/lib/dpkg
rm -rf "$work"
exit $status
