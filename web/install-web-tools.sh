#!/usr/bin/env bash
# What the browser build needs beyond Debian's packages (scripts/install-deps.sh --web runs
# this after them): a deb-src entry beside the Debian one, so the libraries' sources can be
# fetched; the pinned Node tools of web/package.json; the sources themselves.
set -euo pipefail
cd "$(dirname "$0")/.."

# apt's sources: a deb-src copy of every Debian deb entry, once.
SOURCES=/etc/apt/sources.list.d/debian.sources
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "install-web-tools: apt has no deb-src entry; as root, add one beside the Debian deb entry" >&2
    exit 1
  fi
  if [ -f "$SOURCES" ]; then
    # deb822: each stanza of Types: deb again, as Types: deb-src.
    awk 'BEGIN { RS = ""; ORS = "\n\n" } { print }
         /(^|\n)Types:[ \t]*deb[ \t]*(\n|$)/ { s = $0; sub(/Types:[^\n]*/, "Types: deb-src", s); src = src s "\n\n" }
         END { printf "%s", src }' "$SOURCES" >"$SOURCES.new"
    mv "$SOURCES.new" "$SOURCES"
  elif [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list >/etc/apt/sources.list.d/debian-src.list
  else
    echo "install-web-tools: no Debian apt source found to copy as deb-src" >&2
    exit 1
  fi
  echo "install-web-tools: added deb-src entries; apt-get update"
  apt-get update -q >/dev/null
fi

# The Node tools, exactly as locked (acorn for emcc, playwright-core for the browser tests).
if ! cmp -s web/package-lock.json web/node_modules/.installed-lock.json 2>/dev/null; then
  echo "install-web-tools: npm ci in web/"
  (cd web && npm ci --no-audit --no-fund --loglevel=error && cp package-lock.json node_modules/.installed-lock.json)
fi

bash web/fetch-sources.sh
