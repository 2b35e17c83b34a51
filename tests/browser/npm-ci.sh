#!/bin/sh
# npm-ci.sh NPM SOURCE DIR: playwright-core as SOURCE's lock file pins it, installed in DIR.
# No browser is downloaded: the tests drive the system's Chromium.
set -e
npm=$1 source=$2 dir=$3
mkdir -p "$dir"
cp "$source/package.json" "$source/package-lock.json" "$dir/"
cd "$dir"
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 "$npm" ci --ignore-scripts --no-audit --no-fund
