#!/usr/bin/env bash
# Builds the game (Release) and starts it; every argument goes to the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTALLOWFEN_BENCH=OFF >/dev/null
cmake --build build/release -j "$(nproc)" --target tallowfen
exec build/release/app/tallowfen "$@"
