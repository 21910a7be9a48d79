#!/usr/bin/env bash
# Starts the game under Xvfb in a folder with a small word list, picks
# "ふつう" from the menu with mouse clicks, types with real key events and
# reads the bars off screenshots.
set -euo pipefail

zupel=$1
shots=$2

if [ -z "${ZUPEL_E2E_INSIDE:-}" ]; then
  for tool in xvfb-run xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup.sh installs it)"; exit 1; }
  done
  export ZUPEL_E2E_INSIDE=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

mkdir -p "$shots"
work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

typing=ABCDEFGHIJKLMNOPQRSTUVWXY
printf 'e1\r\n%s\r\ne2\r\n%s\r\n' "$typing" "$typing" >"$work/TypeQv.DAT"

fail() {
  echo "FAIL: $*"
  exit 1
}

(cd "$work" && exec "$zupel") &
pid=$!

main=$(timeout 20 xdotool search --sync --onlyvisible --class zupel | head -n 1) || fail "no window appeared"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$main")"
winx=$X
winy=$Y
# The client area is 237 pixels high under the menu bar.
clienty=$((winy + HEIGHT - 237))
echo "window at $winx,$winy ${WIDTH}x$HEIGHT, client from y $clienty"
[ "$WIDTH" -eq 640 ] || fail "window is $WIDTH wide"

# Visible windows of the game other than the main one: menus and boxes.
others() {
  xdotool search --onlyvisible --class zupel | grep -vx "$main" || true
}

wait_for_other() {
  for _ in $(seq 50); do
    [ -n "$(others)" ] && return 0
    sleep 0.1
  done
  fail "no menu or box opened ($1)"
}

wait_for_none() {
  for _ in $(seq 50); do
    [ -z "$(others)" ] && return 0
    sleep 0.1
  done
  fail "a box stayed open ($1)"
}

shot() {
  sleep 0.3
  import -window root "$shots/$1.png"
}

# Pixels of the bar colour `$3` in client row `$2` of screenshot `$1`.
bar_width() {
  convert "$shots/$1.png" -crop "640x1+$winx+$((clienty + $2))" +repage -alpha off \
    -fill black +opaque "$3" -fill white -opaque "$3" -format '%[fx:round(mean*w)]' info:
}

red() { bar_width "$1" 11 '#FF0000'; }
blue() { bar_width "$1" 20 '#0000FF'; }
green() { bar_width "$1" 228 '#00FF00'; }

expect() { # name actual low high
  if [ "$2" -lt "$3" ] || [ "$2" -gt "$4" ]; then fail "$1 is $2, expected $3..$4"; fi
  echo "ok: $1 = $2"
}

# Clicks the first item of the newest popup.
click_first_item() {
  local popup
  popup=$(others | tail -n 1)
  eval "$(xdotool getwindowgeometry --shell "$popup")"
  xdotool mousemove $((X + 30)) $((Y + 11)) click 1
}

shot title
expect "life bar at start" "$(red title)" 401 401
expect "progress bar at start" "$(blue title)" 401 401
expect "time bar at start" "$(green title)" 361 361

# ｹﾞｰﾑ, then ｽﾀｰﾄ, then ふつう.
xdotool mousemove $((winx + 20)) $((winy + 9)) click 1
wait_for_other "game menu"
click_first_item
sleep 0.5
[ "$(others | wc -l)" -ge 2 ] || fail "the start submenu did not open"
click_first_item

wait_for_other "level-start box"
shot level_start
expect "progress bar while the level-start box is open" "$(blue level_start)" 0 0
expect "life bar while the level-start box is open" "$(red level_start)" 401 401
xdotool key Return
wait_for_none "level-start box"

# A character beyond 16 bits is one miss (4 twips); with Ctrl, Alt or Super
# held a digit types nothing; then one wrong key (8): 6015 - 12 = 6003, 400
# pixels. Judged twice, the emoji alone would cost 12 and leave 399.
xdotool type --delay 40 "😀"
xdotool key --delay 40 ctrl+1 alt+1 super+1
xdotool type --delay 40 1
sleep 0.5
shot modified_keys
expect "life bar after an emoji, three modified digits and a miss" "$(red modified_keys)" 400 400

# Ten more wrong keys, the 3rd to the 12th in a row, cost 4 x (3 + ... + 12)
# = 300 twips more: 6015 - 312 = 5703, 380 pixels.
xdotool type --delay 40 1111111111
sleep 1.5
shot misses
expect "life bar after ten more misses" "$(red misses)" 380 380
time_after_misses=$(green misses)
expect "time bar running down" "$time_after_misses" 0 360

# The 25-character entry grows the bar by 10 x (25 - 2) = 230 twips, 15 pixels.
xdotool type --delay 40 "$typing"
wait_for_other "rating box"
shot rating
expect "progress bar after the entry" "$(blue rating)" 15 16
xdotool key Return
wait_for_none "rating box"
shot next_entry
expect "time bar for the next entry is drawn by the next tick" "$(green next_entry)" 0 361

# ｹﾞｰﾑ, then 終了, its last item: the program ends.
xdotool mousemove $((winx + 20)) $((winy + 9)) click 1
wait_for_other "game menu for exit"
popup=$(others | tail -n 1)
eval "$(xdotool getwindowgeometry --shell "$popup")"
xdotool mousemove $((X + 30)) $((Y + HEIGHT - 11)) click 1
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then fail "終了 did not end the program"; fi
pid=
