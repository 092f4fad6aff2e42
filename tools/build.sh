#!/usr/bin/env bash
# usage: tools/build.sh PRESET [TARGET...]
# Builds what is out of date in build/PRESET; every target when none is named.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
cmake --build --preset "$preset" --target "${@:-all}"
