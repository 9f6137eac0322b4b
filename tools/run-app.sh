#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVAD_TESTS=OFF -DKELVAD_BENCH=OFF
cmake --build build -j "$(nproc)"
exec ./build/src/kelvad "$@"
