#!/usr/bin/env bash
# usage: bench/run.sh [--benchmark_filter=REGEX]
# Measures the release build. Close other programs first.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-packages.sh
tools/build.sh release bench
exec tools/with-keychain.sh build/release/bin/bench "$@"
