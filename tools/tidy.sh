#!/usr/bin/env bash
# usage: tools/tidy.sh [folder...]
# Runs clang-tidy over the sources, by default over all of them; ./test.sh runs it last. It takes
# some minutes: JOBS limits the cores used.
set -euo pipefail
cd "$(dirname "$0")/.."

# A tree of its own, because clang cannot read the header that GCC has precompiled.
cmake --preset dev -B build/tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
git ls-files -- "${@:-.}" | grep '\.cpp$' |
    xargs -P "${JOBS:-$(nproc)}" -n 1 clang-tidy -p build/tidy --quiet 2> >(grep -v 'generated\.$' >&2)
