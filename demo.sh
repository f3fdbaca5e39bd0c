#!/usr/bin/env bash
# Builds the program if needed and runs it on the demo tree in demo/.
set -euo pipefail
cd "$(dirname "$0")"
if [ ! -x build/release/filebrowser ] || [ -n "$(find browser support archive platform -newer build/release/filebrowser -print -quit)" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target filebrowser
fi
exec build/release/filebrowser "$PWD/demo" x
