#!/usr/bin/env bash
# usage: ./test.sh [ctest options]
# Installs what is missing, checks the format, and runs every test without a display: in the
# release build, then under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh
tools/check-format.sh

export UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tools/leak-suppressions.txt
for preset in release sanitize; do
    tools/build.sh $preset
    tools/with-keychain.sh ctest --preset $preset --parallel "$(nproc)" "$@"
done
