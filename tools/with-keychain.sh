#!/usr/bin/env bash
# usage: tools/with-keychain.sh COMMAND [ARGUMENT...]
# Runs a command with a session bus, an unlocked keychain and user folders of its own, all thrown
# away afterwards, so that tests never touch those of the person who runs them.
set -euo pipefail

if [[ ${1:-} == --inside ]]; then
    shift
    echo -n test | gnome-keyring-daemon --foreground --unlock --components=secrets &>/dev/null &
    keyring=$!
    trap 'kill $keyring 2>/dev/null || true' EXIT
    # Asking the keychain itself too early would make the bus start a second, locked one.
    for _ in {1..200}; do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
            org.freedesktop.DBus.GetNameOwner string:org.freedesktop.secrets &>/dev/null && break
        sleep 0.05
    done
    "$@"
    exit
fi

sandbox=$(mktemp -d)
trap 'rm -rf "$sandbox"' EXIT
mkdir -m 700 "$sandbox"/{config,data,cache,run}
export XDG_CONFIG_HOME=$sandbox/config XDG_DATA_HOME=$sandbox/data
export XDG_CACHE_HOME=$sandbox/cache XDG_RUNTIME_DIR=$sandbox/run
# The desktop's name decides which kind of keychain is asked.
export XDG_CURRENT_DESKTOP=GNOME TRAINER_TEST_KEYCHAIN=1
unset GNOME_KEYRING_CONTROL
dbus-run-session -- "$0" --inside "$@"
