#!/bin/sh
# Before make install builds or writes anything: the folder it installs into (DESTDIR, then the
# prefix) must be one this user can write, or be made in one. Otherwise it says how to install
# without root. Usage: check-install-prefix.sh DESTDIR PREFIX
set -eu
destdir=$1 prefix=$2
if [ -z "$prefix" ]; then
  echo "vrk: make install needs a prefix, as in: make install PREFIX=\$HOME/vrk" >&2
  exit 1
fi
case $destdir$prefix in
  *'
'*)
    echo "vrk: a prefix with a line break in it cannot be listed for make uninstall" >&2
    exit 1
    ;;
esac

# The deepest folder there already: the install writes into it, or makes the rest inside it.
target=$destdir$prefix
there=$target
while [ ! -e "$there" ] && [ ! -L "$there" ]; do
  case $there in
    */*) there=${there%/*} && there=${there:-/} ;;
    *) there=. ;;
  esac
done
if [ ! -d "$there" ]; then
  echo "vrk: cannot install into $target: $there is not a folder" >&2
  exit 1
fi
if [ ! -w "$there" ] || [ ! -x "$there" ]; then
  echo "vrk: $there cannot be written by this user, so make install cannot put the toolkit" >&2
  echo "into $target. Install it without root into a folder of your own:" >&2
  echo "    make install PREFIX=\$HOME/vrk" >&2
  echo "(or run make install as root for $prefix)" >&2
  exit 1
fi
