#!/usr/bin/env bash
# usage: ./test.sh [--long] [ctest options]
# Installs what is missing, checks the format, and runs every test without a display: in the
# release build, then under AddressSanitizer and UndefinedBehaviorSanitizer. Last, clang-tidy reads
# every source.
# --long makes the runs of mutated files, random input, repeated rounds and killed downloads long
# ones: over an hour on 8 cores, most of it under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"

ctest_options=()
for option in "$@"; do
    if [[ $option == --long ]]; then
        export A320_LONG_RUNS=1
        ctest_options+=(--timeout 36000)
    else
        ctest_options+=("$option")
    fi
done

tools/install-packages.sh
tools/check-format.sh

for preset in release sanitize; do
    tools/build.sh $preset
    tools/with-keychain.sh ctest --preset $preset --parallel "$(nproc)" "${ctest_options[@]}"
done

tools/tidy.sh
