#!/usr/bin/env bash
# usage: bench/run.sh [--benchmark_filter=REGEX]
# Measures the release build. Close other programs first.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-packages.sh
tools/build.sh release bench
bench=(tools/with-keychain.sh build/release/bin/bench "$@")
if [[ -z ${DISPLAY:-} ]]; then
    exec xvfb-run --auto-servernum --server-args='-screen 0 1920x1080x24' "${bench[@]}"
fi
exec "${bench[@]}"
