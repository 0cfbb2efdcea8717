#!/usr/bin/env bash
# The game as a player meets it, beside a bare SDL window of the same size:
# the real executable in a virtual X display, resumed from a saved game whose
# arrows and doors are all open (written by the play driver), walked by mouse clicks through every view its arrows
# reach (bench/window/every_view.play, its taps' points read off the play
# driver). Per renderer and window size, medians of REPS runs, one line each:
#   peak memory (VmHWM) after the walk, against the bare loop's at that size;
#   CPU of a still view (the safe), the balcony and the first bedroom over
#   IDLE seconds, against the bare loop's (which presents at every wake).
#
# Usage: bench/window/window_bench.sh BUILD [REPS]
#   SIZES="800x480 1920x1080 3840x2160"  RENDERERS="default software opengl"
#   DISPLAY_NUM=47  IDLE=4
set -euo pipefail

build="${1:?usage: window_bench.sh BUILD [REPS]}"
reps="${2:-3}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
sizes="${SIZES:-800x480 1920x1080 3840x2160}"
renderers="${RENDERERS:-default software opengl}"
idle="${IDLE:-4}"
exe="$build/orvenne"
bare="$build/bench/bare_sdl_loop"

tmp="$(mktemp -d)"
xvfb=""
pid=""
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$tmp"' EXIT

Xvfb ":${DISPLAY_NUM:-47}" -screen 0 4096x2304x24 -nolisten tcp >"$tmp/xvfb.txt" 2>&1 &
xvfb=$!
export DISPLAY=":${DISPLAY_NUM:-47}"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
export SDL_VIDEODRIVER=x11

# The road: "x y what" in design coordinates; the saved game it starts from.
sed "s|@SAVE@|$tmp/save.json|" "$here/bench/window/every_view.play" >"$tmp/road.play"
"${PLAYDRIVER:-$build/tools/playdriver}" "$tmp/road.play" |
  sed -nE 's/^ *(.*) at \(([-0-9.]+), ([-0-9.]+)\).*/\2 \3 \1/p' >"$tmp/road"
[ "$(wc -l <"$tmp/road")" -gt 20 ] || { echo "window_bench: no road from the play driver" >&2; exit 1; }

# CPU of every thread of the process so far, in ns.
cpu() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f\n", s }'; }
peak() { awk '/VmHWM/ { print $2 }' /proc/"$1"/status; }
# CPU share (%) of the process over IDLE seconds.
share() {
  local a b
  a=$(cpu "$1")
  sleep "$idle"
  b=$(cpu "$1")
  awk -v a="$a" -v b="$b" -v t="$idle" 'BEGIN { printf "%.2f\n", (b - a) / t / 1e7 }'
}

# The renderer asked for: "default" leaves the choice to the program (and SDL).
renv() { [ "$1" = default ] && echo "BENCH_RENDERER=default" || echo "SDL_RENDER_DRIVER=$1"; }

# The window of the process, moved to the screen's corner: a part off the
# screen takes no clicks.
window_of() {
  local win
  win=$(timeout 30 xdotool search --sync --onlyvisible --pid "$1" 2>/dev/null | head -n 1)
  xdotool windowmove "$win" 0 0
  echo "$win"
}

# The bare loop at the size: "peak_kB cpu%".
bare_run() {
  env "$(renv "$1")" "$bare" >/dev/null 2>&1 &
  pid=$!
  local win
  win=$(window_of "$pid")
  xdotool windowsize "$win" "${2%x*}" "${2#*x}"
  sleep 1.5
  local s
  s=$(share "$pid")
  echo "$(peak "$pid") $s"
  kill -TERM "$pid"
  wait "$pid" 2>/dev/null || true
  pid=""
}

# The game at the size: "peak_kB still% balcony% bedroom%".
game_run() {
  local data="$tmp/data" w="${2%x*}" h="${2#*x}"
  rm -rf "$data"
  mkdir -p "$data"
  cp "$tmp/save.json" "$data/pmor2sd1.json"
  ORVENNE_DATA_DIR="$data" env "$(renv "$1")" "$exe" >"$tmp/game.txt" 2>&1 &
  pid=$!
  local win
  win=$(window_of "$pid")
  xdotool windowsize "$win" "$w" "$h"
  sleep 1.5
  # The design area letterboxed into the window.
  local scale ox oy
  read -r scale ox oy < <(awk -v w="$w" -v h="$h" 'BEGIN { s = w / 800; if (h / 480 < s) s = h / 480;
    printf "%f %f %f\n", s, (w - 800 * s) / 2, (h - 480 * s) / 2 }')
  click() {
    local x y
    read -r x y < <(awk -v x="$1" -v y="$2" -v s="$scale" -v ox="$ox" -v oy="$oy" \
      'BEGIN { printf "%d %d\n", ox + x * s, oy + y * s }')
    xdotool mousemove --window "$win" "$x" "$y" click 1
  }
  # The language, then Resume instead of a new game.
  click 278.75 328.75
  sleep 2.5
  click 400 227
  sleep 3
  local still="" balcony="" bedroom=""
  # Long enough for a slide at this size: a click during one is not taken.
  local step
  step=$(awk -v w="$w" -v h="$h" 'BEGIN { printf "%.1f\n", 1.2 + 0.3 * w * h / 1e6 }')
  while read -r x y what; do
    case "$what" in
      press* | "tap at"*) continue ;;  # the new game's pages: resumed instead
    esac
    click "$x" "$y"
    sleep "$step"
    case "$what" in
      *living_2/moverSafe) sleep 1 && still=$(share "$pid") ;;
      *living_3/moverBalcony) sleep 1 && balcony=$(share "$pid") ;;
      *living_2/moverBedroom1) sleep 1 && bedroom=$(share "$pid") ;;
    esac
  done <"$tmp/road"
  sleep 1
  echo "$(peak "$pid") $still $balcony $bedroom"
  # The view the walk ended in, to look at (an XWD file).
  [ -n "${SHOT:-}" ] && xwd -id "$win" -silent >"$SHOT-$1-$2.xwd"
  kill -TERM "$pid"
  wait "$pid" 2>/dev/null || true
  pid=""
}

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

printf '%-8s %-10s %10s %10s %6s %8s %8s %8s %8s %6s %6s\n' renderer size peak_MiB bare_MiB ratio still% balcony% bedroom% bare% balc_x bed_x
for r in $renderers; do
  for size in $sizes; do
    : >"$tmp/g"
    : >"$tmp/b"
    for _ in $(seq "$reps"); do
      bare_run "$r" "$size" >>"$tmp/b"
      game_run "$r" "$size" >>"$tmp/g"
    done
    gp=$(cut -d' ' -f1 "$tmp/g" | median)
    bp=$(cut -d' ' -f1 "$tmp/b" | median)
    gs=$(cut -d' ' -f2 "$tmp/g" | median)
    gb=$(cut -d' ' -f3 "$tmp/g" | median)
    gr=$(cut -d' ' -f4 "$tmp/g" | median)
    bc=$(cut -d' ' -f2 "$tmp/b" | median)
    awk -v r="$r" -v s="$size" -v gp="$gp" -v bp="$bp" -v gs="$gs" -v gb="$gb" -v gr="$gr" -v bc="$bc" 'BEGIN {
      printf "%-8s %-10s %10.1f %10.1f %6.2f %8.2f %8.2f %8.2f %8.2f %6.2f %6.2f\n",
        r, s, gp / 1024, bp / 1024, gp / bp, gs, gb, gr, bc, gb / bc, gr / bc }'
    [ -n "${RAW:-}" ] && { echo "game: $(tr '\n' '|' <"$tmp/g")"; echo "bare: $(tr '\n' '|' <"$tmp/b")"; }
  done
done
