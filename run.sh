#!/usr/bin/env bash
# usage: ./run.sh [trainer options]   installs what is missing, builds and starts the trainer
#        ./run.sh --build-only        builds the release tree, test tools included, and stops
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

# Standard output is left to the trainer.
"$root/tools/install-packages.sh" >&2
if [[ ${1:-} == --build-only ]]; then
    exec "$root/tools/build.sh" release
fi
"$root/tools/build.sh" release a320-trainer >&2
exec "$root/build/release/bin/a320-trainer" "$@"
