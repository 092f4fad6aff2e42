#!/usr/bin/env bash
# usage: tools/make-reference.sh
# Builds the release tree and writes docs/reference anew from the running trainer: the texts and
# the pictures of the panels and pages. Commit what changes.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-packages.sh
tools/build.sh release deck-reference
build/release/bin/deck-reference docs/reference
