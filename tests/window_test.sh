#!/usr/bin/env bash
# Starts the real executable in a virtual X display for 150 stage steps (about five seconds) and checks
# that it quits by itself with status 0 and that its last frame, saved as a
# BMP, is the 800x480 window and shows something. Runs twice: with the
# renderer SDL picks, and with SDL's software renderer (there with leaks checked).
# Then plays as a player would, with clicks (xdotool) and screenshots of the
# window (xwd): the language, a new game, the intro skipped, the first view,
# the spine taken; the program killed, started again and the game resumed,
# where the spine must still be gone and in hand.
#
# Usage: window_test.sh <orvenne> [x,y=rrggbb ...]
#   each x,y=rrggbb also checks that pixel of the last frame (exact colour).
# The frame must hold more than one colour unless the program said it has
# nothing to show (no game yet, and none of its art).
set -euo pipefail

exe="${1:?usage: window_test.sh <orvenne> [x,y=rrggbb ...]}"
shift
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

fail() {
  echo "window_test: $*" >&2
  exit 1
}

for tool in Xvfb xdotool xwd; do
  command -v "$tool" >/dev/null || fail "$tool is missing: run scripts/setup"
done

tmp="$(mktemp -d)"
xvfb=""
game=""
trap '[ -n "$game" ] && kill -9 "$game" 2>/dev/null; [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$tmp"' EXIT

# A virtual display on a free number: Xvfb picks it and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.txt" &
xvfb=$!
for _ in $(seq 200); do
  [ -s "$tmp/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.05
done
[ -s "$tmp/display" ] || { cat "$tmp/xvfb.txt" >&2; fail "Xvfb did not start"; }
export DISPLAY=":$(head -n 1 "$tmp/display")"
export ORVENNE_DATA_DIR="$tmp/data"
mkdir -p "$ORVENNE_DATA_DIR"
export SDL_VIDEODRIVER=x11
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/tests/window_test.lsan:print_suppressions=0"
shot="$tmp/last.bmp"

# Runs the program once; $1 names the SDL renderer ("" lets SDL choose).
run() {
  local status=0
  local -a env=()
  # With the software renderer, SDL is kept from probing GL too (it would load
  # Mesa just to see whether a window surface is faster through it).
  [ -n "$1" ] && env+=("SDL_RENDER_DRIVER=$1")
  [ "$1" = software ] && env+=("SDL_FRAMEBUFFER_ACCELERATION=0")
  rm -f "$shot"
  # timeout signals the program itself (SDL turns TERM into a quit; KILL 5 s later).
  env "${env[@]}" timeout -k 5 60 "$exe" --frames 150 --screenshot "$shot" >"$tmp/out.txt" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    cat "$tmp/out.txt" >&2
    [ "$status" -eq 124 ] && fail "no exit within 60 s (renderer '${1:-default}')"
    fail "exit status $status (renderer '${1:-default}')"
  fi
}

# Little-endian fields of the BMP header.
field() { od -An -t"$2" -j "$1" -N"$3" "$shot" | tr -d ' '; }

# Colour of a pixel as rrggbb (rows are stored bottom-up when the height is positive).
pixel() {
  local x=$1 y=$2 b g r
  [ "$height" -gt 0 ] && y=$((height - 1 - y))
  read -r b g r < <(od -An -tx1 -j $((data + y * row + x * bytes)) -N3 "$shot")
  echo "$r$g$b"
}

check_shot() {
  local what="renderer '${1:-default}'"
  [ -s "$shot" ] || fail "no screenshot written ($what)"
  [ "$(head -c 2 "$shot")" = "BM" ] || fail "screenshot is no BMP ($what)"
  data=$(field 10 u4 4)
  width=$(field 18 d4 4)
  height=$(field 22 d4 4)
  local bpp
  bpp=$(field 28 u2 2)
  [ "$width" -eq 800 ] && [ "${height#-}" -eq 480 ] || fail "screenshot is ${width}x${height}, not 800x480 ($what)"
  [ "$bpp" -eq 24 ] || [ "$bpp" -eq 32 ] || fail "screenshot has $bpp bits a pixel ($what)"
  bytes=$((bpp / 8))
  row=$(((width * bpp + 31) / 32 * 4))

  local want got
  for want in "${checks[@]}"; do
    [[ "$want" =~ ^([0-9]+),([0-9]+)=([0-9a-fA-F]{6})$ ]] || fail "bad pixel check '$want'"
    got=$(pixel "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}")
    [ "$got" = "${BASH_REMATCH[3],,}" ] ||
      fail "pixel ${BASH_REMATCH[1]},${BASH_REMATCH[2]} is $got, not ${BASH_REMATCH[3]} ($what)"
  done

  local colours
  colours=$(od -An -v -tx1 -w"$bytes" -j "$data" "$shot" | cut -c1-9 | sort -u | wc -l)  # no head: its early exit would fail the pipe
  if [ "$colours" -le 1 ]; then
    grep -q "nothing to show" "$tmp/out.txt" || fail "the window shows a single colour ($what)"
    echo "window_test: $what: the program has nothing to show yet: a blank frame passes"
  else
    echo "window_test: $what: ok"
  fi
}

checks=("$@")
# Mesa's GL driver leaks, and once it is unloaded its leaks cannot be told
# from ours: leaks count only with the software renderer, which loads no GL.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" run ""
check_shot ""
run software
check_shot software
# Debug lines are printed only when asked for.
if grep -q "disabliiing" "$tmp/out.txt"; then fail "debug lines printed without --debug"; fi

# Quitting at the very first frames, the art still loading, exits cleanly.
for frames in 1 2 3; do
  status=0
  SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 timeout -k 5 60 "$exe" --frames "$frames" \
    >"$tmp/out.txt" 2>&1 || status=$?
  [ "$status" -eq 0 ] || { cat "$tmp/out.txt" >&2; fail "exit status $status quitting at frame $frames"; }
done
echo "window_test: quitting at frames 1 to 3: ok"

# A second game on the same data folder is refused while the first runs.
SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 timeout -k 5 60 "$exe" --frames 600 >/dev/null 2>&1 &
first=$!
sleep 2
status=0
# No display for it: the message box it shows a player would wait for a click.
env -u DISPLAY SDL_VIDEODRIVER=dummy timeout -k 5 20 "$exe" --frames 5 >"$tmp/out.txt" 2>&1 || status=$?
kill "$first" 2>/dev/null || true
wait "$first" 2>/dev/null || true
[ "$status" -eq 1 ] || { cat "$tmp/out.txt" >&2; fail "a second game on the same folder exited $status, not 1"; }
grep -q "already running" "$tmp/out.txt" || { cat "$tmp/out.txt" >&2; fail "the second game did not say why it quit"; }
echo "window_test: a second game on the same folder: refused"

# A folder the game cannot hold is no second game: it starts, says why nothing
# will be saved, and writes nothing.
odd="$tmp/odd"
for what in lock-folder dangling-folder; do
  rm -rf "$odd" && mkdir -p "$odd"
  case $what in
    lock-folder) dir="$odd/data" && mkdir -p "$dir/orvenne.lock" && told="orvenne.lock is a folder, not a lock file" ;;
    dangling-folder) dir="$odd/data" && ln -s "$odd/gone" "$dir" && told="is a link to $odd/gone, which does not exist" ;;
  esac
  status=0
  rm -f "$shot"
  ORVENNE_DATA_DIR="$dir" SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 timeout -k 5 60 "$exe" \
    --frames 150 --screenshot "$shot" >"$tmp/out.txt" 2>&1 || status=$?
  [ "$status" -eq 0 ] || { cat "$tmp/out.txt" >&2; fail "$what: exit status $status, not 0"; }
  grep -q "nothing will be saved: .*$told" "$tmp/out.txt" || { cat "$tmp/out.txt" >&2; fail "$what: not told why"; }
  [ ! -e "$odd/gone" ] || fail "$what: the game made the folder a dangling link points to"
  # The first page says it in its band (the notice's colour, f2c14e, stored b g r).
  checks=()
  check_shot software >/dev/null
  seen=0
  for y in $(seq 418 2 460); do
    [ "$height" -gt 0 ] && stored=$((height - 1 - y)) || stored=$y
    if od -An -v -tx1 -j $((data + stored * row)) -N "$row" "$shot" | tr -d ' \n' | grep -q 4ec1f2; then
      seen=1
      break
    fi
  done
  [ "$seen" -eq 1 ] || fail "$what: the first page does not say that nothing will be saved"
done
echo "window_test: a lock that cannot be taken: the game runs without saving, and says so"

# --- a short road played in the window

play_data="$tmp/play"
mkdir -p "$play_data"
shot_xwd="$tmp/window.xwd"

# Starts the program on the play folder; sets $game and $window.
launch() {
  ORVENNE_DATA_DIR="$play_data" SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 \
    "$exe" >>"$tmp/play.txt" 2>&1 &
  game=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$game" 2>/dev/null | head -n 1) || true
  [ -n "$window" ] || { cat "$tmp/play.txt" >&2; fail "no window within 60 s"; }
}

# A CARD32 of the XWD header (big-endian).
xwd_field() { od -An -tu1 -j "$1" -N4 "$shot_xwd" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }'; }

# Takes a screenshot of the window; false while it cannot be taken.
snap() { xwd -id "$window" -silent >"$shot_xwd" 2>/dev/null && [ -s "$shot_xwd" ]; }

# Colour of a pixel of the last screenshot as rrggbb.
at() {
  local header colours line bpp order b
  header=$(xwd_field 0)
  colours=$(xwd_field 76)
  line=$(xwd_field 48)
  bpp=$(xwd_field 44)
  order=$(xwd_field 28)
  read -r -a b < <(od -An -tx1 -j $((header + colours * 12 + $2 * line + $1 * bpp / 8)) -N4 "$shot_xwd")
  if [ "$order" -eq 0 ]; then echo "${b[2]}${b[1]}${b[0]}"; else echo "${b[1]}${b[2]}${b[3]}"; fi
}

# Waits up to 60 s for a condition on the screen (a command run after each
# screenshot); while waiting, clicks x,y every two seconds when given, for a
# button that takes no taps until its page has faded in.
wait_for() {
  local what=$1 test=$2 click=${3:-} tries=0
  while :; do
    kill -0 "$game" 2>/dev/null || { cat "$tmp/play.txt" >&2; fail "the program died waiting for $what"; }
    if snap && eval "$test"; then return 0; fi
    tries=$((tries + 1))
    [ "$tries" -ge 300 ] && fail "no $what within 60 s"
    [ -n "$click" ] && [ $((tries % 10)) -eq 1 ] && xdotool mousemove --window "$window" ${click/,/ } click 1
    sleep 0.2
  done
}

tap() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# Design coordinates are window coordinates: the window is the 800x480 stage.
purple=5b3f7a  # the shell's buttons
launch
wait_for "language page" '[ "$(at 360 340)" = $purple ]'
wait_for "menu" '[ "$(at 290 172)" = $purple ]' 278,328
[ "$(at 290 226)" != $purple ] || fail "resume is offered with no game saved"
wait_for "intro" '[ "$(at 290 172)" != $purple ]' 400,173
# The intro skipped, the game opens under its opening text.
wait_for "opening text" '[ "$(at 400 330)" = f4ecd8 ]' 728,33
wait_for "first view" '[ "$(at 400 330)" != f4ecd8 ]' 390,230
# The points watched: the spine on the cactus and the object in hand.
points() { echo "$(at 548 215) $(at 761 295) $(at 400 330)"; }
# The same for a second in a row: the fades are over.
steady() {
  local now
  now=$(points)
  [ "$now" = "${last:-}" ] && [ "$((++same))" -ge 5 ] && return 0
  [ "$now" = "${last:-}" ] || same=0
  last=$now
  return 1
}
same=0 last=""
wait_for "first view at rest" steady
before=$last
tap 761 103  # take
wait_for "spine taken" '[ "$(at 548 215)" != "${before%% *}" ]' 548,223
same=0 last=""
wait_for "spine taken at rest" steady
after=$last
[ "$(echo "$after" | cut -d" " -f2)" != "$(echo "$before" | cut -d" " -f2)" ] || fail "the spine is not in hand"
echo "window_test: a new game, the spine taken: ok"

# Killed once the store holds the spine; started again, the menu offers the
# game, which comes back as it was left.
for _ in $(seq 300); do
  [ -f "$play_data/pmor2sd1.json" ] && tr -d ' \n' <"$play_data/pmor2sd1.json" | grep -o '"spine":{[^}]*}' | grep -q '"got":true' && break
  sleep 0.2
done
[ -f "$play_data/pmor2sd1.json" ] || { ls -la "$play_data" >&2; fail "nothing saved"; }
kill -9 "$game"
wait "$game" 2>/dev/null || true
game=""
launch
wait_for "menu with resume" '[ "$(at 290 226)" = $purple ]'
wait_for "resumed view" '[ "$(points)" = "$after" ]' 400,227
echo "window_test: killed, started again and resumed: the spine is still taken"
kill -TERM "$game"
status=0
wait "$game" || status=$?
game=""
[ "$status" -eq 0 ] || { cat "$tmp/play.txt" >&2; fail "exit status $status quitting the resumed game"; }
