#!/usr/bin/env bash
# Builds Quorvel and starts it. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target Quorvel Kelvane
exec build/bin/Quorvel "$@"
