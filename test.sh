#!/usr/bin/env bash
# Builds everything and runs every test through CTest: once in a Release build (the optimiser
# and warnings of ./run.sh) and once with AddressSanitizer, which proves no destroyed object can
# be reached through freed memory.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps

jobs=$(nproc)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs" --timeout 300

cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DTALLOWFEN_SANITIZE=ON >/dev/null
cmake --build build/asan -j "$jobs"
# The long end-to-end battles ("long") draw every frame; the optimised pass above runs them.
ctest --test-dir build/asan --output-on-failure -j "$jobs" --timeout 300 -LE long
