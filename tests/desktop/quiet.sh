#!/usr/bin/env bash
# The real program where there is no sound card: it plays on in silence, and says so in one line of its own.
# Usage, under an X server: quiet.sh BUILD_FOLDER
set -euo pipefail
build=$1
home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$home"' EXIT
# ALSA with a configuration that names no device fails as it does on a machine without a sound card.
export XDG_DATA_HOME=$home/data SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=/dev/null SDL_VIDEODRIVER=x11

fail() {
    echo "FAILED: $*"
    exit 1
}

cp "$build/emberwatch" "$home"
ln -s "$build/assets" "$home/assets"
"$home/emberwatch" --size 800x450 2>"$home/said" &
game=$!
timeout 60 xdotool search --sync --onlyvisible --name '^Emberwatch$' >/dev/null || fail "no window came up"
for _ in {1..60}; do
    [[ -s $home/said ]] && break
    sleep 0.5
done
sleep 2 # for anything that would come after the first words
kill "$game"
wait "$game" || fail "it did not quit cleanly"

said=$(<"$home/said")
[[ $said == "emberwatch: no sound device could be opened, so the game plays without sound" ]] ||
    fail "it said: $said"
