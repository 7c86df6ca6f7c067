#!/usr/bin/env bash
# Builds Quorvel and starts it. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
if [ -x build/bin/Quorvel ]; then
  exec build/bin/Quorvel "$@"
else
  echo "Built build/bin/Kelvane.dll; the window is not built yet."
fi
