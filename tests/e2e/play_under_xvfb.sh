#!/usr/bin/env bash
# Starts the game under Xvfb in a folder with a small word list, picks
# "ふつう" from the menu with mouse clicks, types with real key events and
# reads the bars off screenshots. Every step waits for the state it needs,
# up to a deadline, so a busy machine is slow but not wrong.
set -euo pipefail

zupel=$(realpath "$1")
shots=$2

if [ -z "${ZUPEL_E2E_INSIDE:-}" ]; then
  for tool in xvfb-run xdotool xmodmap convert; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup.sh installs it)"; exit 1; }
  done
  export ZUPEL_E2E_INSIDE=1
  # -noreset keeps the key binding made below when its client disconnects.
  exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash "$0" "$zupel" "$shots"
fi

# How long one expected state may take to show on a loaded machine.
wait_seconds=30
poll_seconds=0.1
# The client area is this many pixels high under the menu bar.
client_height=237
box_title='【ヌルモ】'
# A character beyond 16 bits, as an X keysym named the way xmodmap lists it.
emoji_keysym=U0001F600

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

# How many of the last different states a failure shows.
states_shown=3

# Runs the check `$2...` until it succeeds. Past the deadline it fails with
# `$1` and the last states the check saw, which it leaves in `seen`.
wait_until() {
  local what=$1
  shift
  local deadline=$((SECONDS + wait_seconds))
  local -a states=()
  seen=
  until "$@"; do
    if ((${#states[@]} == 0)) || [ "${states[-1]}" != "$seen" ]; then states+=("$seen"); fi
    if ((SECONDS >= deadline)); then
      local first=$((${#states[@]} > states_shown ? ${#states[@]} - states_shown : 0)) history='' state
      for state in "${states[@]:first}"; do history+="${history:+ -> }$state"; done
      fail "$what; seen last: $history"
    fi
    sleep "$poll_seconds"
  done
}

# The emoji gets a key of its own before the game reads the keymap, so
# xdotool finds it bound and never rebinds a key while the game runs.
xmodmap -e "keycode any = $emoji_keysym"
xmodmap -pke | grep -w "$emoji_keysym" >/dev/null || fail "no free key for $emoji_keysym"

(cd "$work" && exec "$zupel") &
pid=$!

main_shown() {
  kill -0 "$pid" 2>/dev/null || fail "the program ended before its window showed"
  main=$(xdotool search --onlyvisible --class zupel | head -n 1)
  seen="no window"
  [ -n "$main" ]
}
wait_until "no window appeared" main_shown
eval "$(xdotool getwindowgeometry --shell "$main")"
window_area="${WIDTH}x$HEIGHT+$X+$Y"
clienty=$((HEIGHT - client_height))
echo "window at $X,$Y ${WIDTH}x$HEIGHT, client from y $clienty"
[ "$WIDTH" -eq 640 ] || fail "window is $WIDTH wide"

# Shown windows of the game other than the main one: menus and boxes.
others() {
  xdotool search --onlyvisible --class zupel | grep -vx "$main" || true
}

focused() {
  xdotool getwindowfocus -f 2>/dev/null || true
}

is_box() {
  [ "$(xdotool getwindowname "$1" 2>/dev/null)" = "$box_title" ]
}

# Reads which other windows of the game are shown (`shown`) and which window
# has the keyboard (`focus`), and tells both in `seen`.
look() {
  shown=$(others)
  focus=$(focused)
  seen="shown besides the game:"
  local window
  for window in $shown; do seen+=" $window ($(xdotool getwindowname "$window" 2>/dev/null || true))"; done
  seen+="; keyboard: ${focus:-none}"
}

# Only the game window is shown.
no_box() {
  look
  [ -z "$shown" ]
}

# Only the game window is shown and it has the keyboard.
game_ready() {
  no_box && [ "$focus" = "$main" ]
}

# A box is the one window shown besides the game and it has the keyboard.
box_ready() {
  look
  [ -n "$focus" ] && [ "$shown" = "$focus" ] && is_box "$focus"
}

# A menu other than `$1` (if given) is shown; it is left in `popup`.
popup_opened() {
  look
  local window
  for window in $shown; do
    if [ "$window" != "${1:-}" ] && ! is_box "$window"; then
      popup=$window
      return 0
    fi
  done
  return 1
}

# Client row and colour of each bar.
declare -A bar_row=([life]=11 [progress]=20 [time]=228)
declare -A bar_colour=([life]='#FF0000' [progress]='#0000FF' [time]='#00FF00')

# Whether screenshot `$1`, taken now of the game window's area (with any box
# over it), shows every bar in its range. The rest comes in fours: what the
# bar shows, which bar (life, progress or time), lowest, highest. One
# ImageMagick run takes the screenshot and counts the pixels of every bar.
bars_in_range() {
  local name=$1
  shift
  local -a checks=("$@") count=() values=()
  local i bar
  for ((i = 0; i < ${#checks[@]}; i += 4)); do
    bar=${checks[i + 1]}
    count+=('(' -clone 0 -crop "640x1+0+$((clienty + bar_row[$bar]))" +repage -alpha off
      -fill black +opaque "${bar_colour[$bar]}" -fill white -opaque "${bar_colour[$bar]}" ')')
  done
  mapfile -t values < <(convert x:root -crop "$window_area" +repage -write "$shots/$name.png" \
    "${count[@]}" -delete 0 -format '%[fx:round(mean*w)]\n' info: 2>/dev/null)
  local report='' wrong='' value
  for ((i = 0; i < ${#checks[@]}; i += 4)); do
    value=${values[i / 4]:-none}
    if [[ $value =~ ^[0-9]+$ ]] && ((value >= checks[i + 2] && value <= checks[i + 3])); then
      report+="ok: ${checks[i]} = $value"$'\n'
    else
      wrong+="${checks[i]} is $value, expected ${checks[i + 2]}..${checks[i + 3]}; "
    fi
  done
  seen=${wrong%; }
  [ -z "$wrong" ] && printf '%s' "$report"
}

# Waits until screenshot `$1` shows every bar in its range (see bars_in_range).
expect_bars() {
  wait_until "bars in $shots/$1.png" bars_in_range "$@"
}

# Clicks the item `$2` pixels from the top of menu `$1` (negative: from its bottom).
click_item() {
  # The menu's geometry stays local; the window's own X, Y, ... are kept.
  # shellcheck disable=SC2034
  local WINDOW X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$1")"
  local y=$2
  ((y >= 0)) || y=$((HEIGHT + y))
  xdotool mousemove --window "$1" 30 "$y" click 1
}

expect_bars title \
  "life bar at start" life 401 401 \
  "progress bar at start" progress 401 401 \
  "time bar at start" time 361 361

# ｹﾞｰﾑ, then ｽﾀｰﾄ, then ふつう.
xdotool mousemove --window "$main" 20 9 click 1
wait_until "the game menu did not open" popup_opened
game_menu=$popup
click_item "$game_menu" 11
wait_until "the start submenu did not open" popup_opened "$game_menu"
click_item "$popup" 11

wait_until "no level-start box opened" box_ready
expect_bars level_start \
  "progress bar while the level-start box is open" progress 0 0 \
  "life bar while the level-start box is open" life 401 401
xdotool key Return

# From here the entry's clock runs: 25 seconds for its 25 characters. Keys go
# in a few runs, each once the game window has the keyboard and no box is
# open; within a run they reach the window in order and none opens a box
# before the last key of the entry. A screenshot after every key would start
# so many programs that a loaded machine could run out of the entry's time.

# A character beyond 16 bits is one miss (4 twips); with Ctrl, Alt or Super
# held a digit types nothing; then one wrong key (8): 6015 - 12 = 6003, 400
# pixels. Judged twice, the emoji alone would cost 12 and leave 399.
wait_until "the game window did not get the keyboard" game_ready
xdotool key "$emoji_keysym" ctrl+1 alt+1 super+1 1
expect_bars modified_keys "life bar after an emoji, three modified digits and a miss" life 400 400

# Ten more wrong keys, the 3rd to the 12th in a row, cost 4 x (3 + ... + 12)
# = 300 twips more: 6015 - 312 = 5703, 380 pixels.
wait_until "the game window lost the keyboard" game_ready
xdotool key 1 1 1 1 1 1 1 1 1 1
expect_bars misses \
  "life bar after ten more misses" life 380 380 \
  "time bar running down" time 0 360

# The 25-character entry grows the bar by 10 x (25 - 2) = 230 twips, 15 pixels.
# The rating box opens only after every key sent so far has been judged, and
# it holds the game still, so the life bar shows the final count of misses: a
# key judged twice may pass a bar between its two judgements, not this one.
wait_until "the game window lost the keyboard before the entry" game_ready
xdotool type "$typing"
wait_until "no rating box opened" box_ready
expect_bars rating \
  "progress bar after the entry" progress 15 16 \
  "life bar while the rating box is open" life 380 380
xdotool key Return
# Without a window manager the keyboard goes to the root window here; the
# next step uses only the mouse.
wait_until "the rating box did not close" no_box
expect_bars next_entry "time bar for the next entry is drawn by the next tick" time 0 361

# ｹﾞｰﾑ, then 終了, its last item: the program ends.
xdotool mousemove --window "$main" 20 9 click 1
wait_until "the game menu did not open for exit" popup_opened
click_item "$popup" -11
program_ended() {
  seen="the program still runs"
  ! kill -0 "$pid" 2>/dev/null
}
wait_until "終了 did not end the program" program_ended
pid=
