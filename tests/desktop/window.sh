#!/usr/bin/env bash
# The real program in a real window, played with a real pointer: from the loading screen to a victory, then quit and
# come back. It cannot see the screen, so it repeats its clicks until the saved game shows that they have worked.
# Usage, under an X server: window.sh BUILD_FOLDER
set -euo pipefail
build=$1
home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home/data SDL_AUDIODRIVER=none SDL_VIDEODRIVER=x11

fail() {
    echo "FAILED: $*"
    exit 1
}

# refuses WHY COMMAND...: the command must fail with one line that gives the reason.
refuses() {
    local why=$1 said
    shift
    said=$(timeout 60 "$@" 2>&1) && fail "it started, though there is $why"
    [[ $said == "emberwatch: "*"$why"* && $said != *$'\n'* ]] || fail "for $why it said: $said"
}

saved() {
    [[ $(sqlite3 -readonly "$XDG_DATA_HOME/emberwatch/save.sqlite" "SELECT value FROM entries WHERE key = '$1'" \
        2>/dev/null) == "$2" ]]
}

# The window is stretched to 640 x 480, so the picture has a border of 60 pixels above and below it.
start() {
    "$home/emberwatch" --size 800x450 &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Emberwatch$')
    xdotool windowsize --sync "$window" 640 480
}

quit() {
    kill "$game"
    wait "$game" || fail "it did not quit cleanly"
}

# click_until KEY VALUE X,Y...: clicks those design points in turn until the key holds the value.
click_until() {
    local key=$1 value=$2 point
    shift 2
    for _ in {1..400}; do
        for point; do
            xdotool mousemove --window "$window" "${point%,*}" $((420 - ${point#*,})) click 1
        done
        sleep 0.3
        saved "$key" "$value" && return
        kill -0 "$game" || fail "it died on the way to $key"
    done
    fail "$key never became $value"
}

is_asleep() {
    local before
    before=$(grep ctxt_switches "/proc/$game/status")
    sleep 0.5
    [[ $before == "$(grep ctxt_switches "/proc/$game/status")" ]]
}

cp "$build/emberwatch" "$home"
refuses "no assets" "$home/emberwatch"

# The first level, cut down to a single wave with nobody in it.
cp -rs "$build/assets" "$home/assets"
rm "$home/assets/scene0_0_mons.plist"
cat >"$home/assets/scene0_0_mons.plist" <<'PLIST'
<plist><dict>
  <key>data</key><array><dict>
    <key>gold</key><integer>0</integer><key>life</key><integer>5</integer><key>batch</key><integer>1</integer>
  </dict></array>
  <key>monsters</key><array><array><array/></array></array>
</dict></plist>
PLIST
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$home/emberwatch"

close_panel=320,60 leave_page=549,70 title_start=320,100 second_slot=320,60 nowhere=320,355
flag=360,176 go=557,67 left_arrow=69,102 shop_ok=544,38 gold_item=112,34 first_wave=598,285

"$build/emberwatch-drive" --data "$XDG_DATA_HOME/emberwatch" <<<"set Card2_Shop_3 1" >/dev/null
start
click_until NowCardId 2 $close_panel $leave_page $title_start $second_slot
click_until Card2_Cry 10 $nowhere # the gift on the first sight of the world map
click_until Card2_Shop_3 0 $flag $go $left_arrow $shop_ok $gold_item # an item needs a click with a move in it
click_until Card2_SceneId_0_Blink 3 $first_wave

xdotool windowunmap --sync "$window"
for tries in {1..21}; do is_asleep && break; done
((tries < 21)) || fail "it keeps running while its window is away"
xdotool windowmap --sync "$window"
quit

start
click_until openNum 3 $nowhere # the driver's launch, and these two
saved Card2_Blink 3 || fail "the stars were not kept"
quit
