#!/usr/bin/env bash
# The browser test: builds the page, brings playwright-core from npm into the web cache (once;
# it drives Debian's Chromium, it downloads no browser) and runs tests/web/PageTest.mjs with
# node's test runner. Not part of ./test, which stays quick; .ci/run calls it after the suite.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/web-build.sh
cache="${VELANDRA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velandra-web}"
export VELANDRA_NPM_DIR="$cache/npm"
if [ ! -f "$VELANDRA_NPM_DIR/node_modules/playwright-core/package.json" ]; then
  mkdir -p "$VELANDRA_NPM_DIR"
  npm install --no-audit --no-fund --prefix "$VELANDRA_NPM_DIR" playwright-core@1.64.1
fi
exec node --test --test-reporter=spec tests/web/PageTest.mjs
