#!/usr/bin/env bash
# Runs the real tallix binary under Xvfb with openbox and works it as an
# operator would, with xdotool and wmctrl:
#   run 1 (English): the language dialog comes first; OK brings up the control
#     panel and the five windows; the game duration is changed, a game is
#     started and scored, the log is saved; quitting asks twice (the game is
#     running), closes every window, exits 0 and leaves tallix.cfg.
#   run 2 (Traditional Chinese, Chinese locale): the dialog is still in
#     English; the windows carry Chinese titles; the settings of run 1 are
#     loaded (quitting stores the same bytes again).
#   run 3 (Simplified Chinese): the dialog is in English after a Chinese start.
# Usage: operator_session.sh PATH-TO-TALLIX
# Screenshots go to $TALLIX_ARTIFACTS when it is set.
set -uo pipefail

bin=${1:?usage: operator_session.sh PATH-TO-TALLIX}
[[ -x $bin ]] || { echo "e2e: no executable at $bin" >&2; exit 1; }
for tool in Xvfb openbox xdotool wmctrl; do
  command -v "$tool" >/dev/null || { echo "e2e: $tool is not installed (scripts/install-deps --tests)" >&2; exit 1; }
done

work=$(mktemp -d /tmp/tallix-e2e.XXXXXX)
chmod 700 "$work"
mkdir -m 700 "$work/runtime"
cp "$bin" "$work/tallix"
cfg=$work/tallix.cfg

xvfb_pid="" wm_pid="" app_pid="" watchdog_pid=""
stage="starting"

stop_pid() { # pid: TERM, then KILL if it lingers
  local pid=$1
  [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null || return 0
  kill "$pid" 2>/dev/null
  for _ in $(seq 1 30); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  return 0
}

cleanup() {
  stop_pid "$watchdog_pid"
  stop_pid "$app_pid"
  stop_pid "$wm_pid"
  stop_pid "$xvfb_pid"
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT
# The whole session ends well inside the test's time limit. Every wait below
# gives up at the session's deadline as well as at its own limit (a signal
# cannot reach the script while it waits on a command substitution); the
# watchdog is the backstop for anything else and sends TERM a little later,
# which fails the test with the stage it stuck at.
session_limit=240
deadline=$((SECONDS + session_limit))
trap 'fail "not finished within $((session_limit + 15)) s"' TERM
bash -c 'sleep '"$((session_limit + 15))"' & s=$!; trap "kill $s; exit 0" TERM; wait $s; kill -TERM '"$$" >/dev/null 2>&1 &
watchdog_pid=$!

# True until `end` (a value of SECONDS) or the session's deadline has come.
in_time() { ((SECONDS < $1 && SECONDS < deadline)); }

log() {
  stage=$*
  echo "e2e: $*"
}

# Every X client call is bounded: a stuck one must not stall the test.
x() { timeout 10 "$@"; }

screenshot() { # name
  [[ -n ${TALLIX_ARTIFACTS:-} ]] || return 0
  mkdir -p "$TALLIX_ARTIFACTS" 2>/dev/null || return 0
  command -v import >/dev/null || return 0
  x import -window root "$TALLIX_ARTIFACTS/e2e-$1.png" 2>/dev/null || true
}

fail() {
  echo "e2e FAIL: $* (at: $stage)" >&2
  ((SECONDS >= deadline)) && echo "e2e: the session's $session_limit s are up" >&2
  if [[ -n $app_pid ]] && ! kill -0 "$app_pid" 2>/dev/null; then
    wait "$app_pid"
    echo "e2e: tallix had exited with code $?" >&2
    app_pid=""
  fi
  # A window list needs both the X server and the window manager.
  if [[ -n $xvfb_pid ]] && ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "--- Xvfb is no longer running:" >&2
    tail -20 "$work/xvfb.log" >&2
  fi
  if [[ -n $wm_pid ]] && ! kill -0 "$wm_pid" 2>/dev/null; then
    echo "--- openbox is no longer running:" >&2
    tail -20 "$work/openbox.log" >&2
  fi
  echo "--- windows:" >&2
  x wmctrl -lp >&2
  for f in "$work"/run*.log; do
    [[ -f $f ]] && { echo "--- $(basename "$f"):" >&2; cat "$f" >&2; }
  done
  screenshot failure
  exit 1
}

# ---- X server and window manager -------------------------------------------

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 1 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || fail "Xvfb did not start"
export DISPLAY=":$(head -1 "$work/display")"
export XDG_RUNTIME_DIR=$work/runtime
export QT_QPA_PLATFORM=xcb
unset QT_LOGGING_RULES

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 1 100); do x wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
x wmctrl -m >/dev/null 2>&1 || fail "openbox did not start"
log "X server $DISPLAY with openbox"

# ---- helpers on the running program -----------------------------------------

# "ID<TAB>TITLE" for every window of the program that the window manager shows.
app_windows() {
  x wmctrl -lp 2>/dev/null | awk -v pid="$app_pid" '$3 == pid {
    id = $1; sub(/^[^ ]+ +[^ ]+ +[^ ]+ +[^ ]+ /, ""); print id "\t" $0 }'
}

window_id() { # exact title -> id (empty when not shown)
  app_windows | awk -F '\t' -v t="$1" '$2 == t { print $1; exit }'
}

wait_window() { # title [seconds] -> id
  local title=$1 end=$((SECONDS + ${2:-20})) id=""
  while in_time "$end"; do
    id=$(window_id "$title")
    [[ -n $id ]] && { echo "$id"; return 0; }
    kill -0 "$app_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

wait_window_gone() { # title [seconds]
  local end=$((SECONDS + ${2:-10}))
  while in_time "$end"; do
    [[ -z $(window_id "$1") ]] && return 0
    sleep 0.1
  done
  return 1
}

count_windows() { app_windows | grep -c . ; }

# Width and height of a window's client area.
window_size() { # id -> "W H"
  x xdotool getwindowgeometry "$1" | awk '/Geometry:/ { split($2, s, "x"); print s[1], s[2] }'
}

# Clicks the centre of a layout item given in layout units, y measured from
# the top or, with "bottom", from the bottom edge; the zoom is the window's
# width over its layout width.
click_item() { # id layoutWidth x cx y cy [bottom]
  local id=$1 lw=$2 x=$3 cx=$4 y=$5 cy=$6 from=${7:-top} w h px py
  read -r w h < <(window_size "$id")
  [[ -n ${w:-} ]] || fail "no geometry for window $id"
  read -r px py < <(awk -v w="$w" -v h="$h" -v lw="$lw" -v x="$x" -v cx="$cx" -v y="$y" -v cy="$cy" -v from="$from" \
    'BEGIN { py = (y + cy / 2) * w / lw; if (from == "bottom") py = h - py; printf "%d %d\n", (x + cx / 2) * w / lw, py }')
  x wmctrl -i -a "$id" 2>/dev/null
  sleep 0.2
  x xdotool mousemove --window "$id" "$px" "$py" click 1
  sleep 0.3
}

press() { # keys... to the focused window
  x xdotool key --delay 80 "$@"
  sleep 0.2
}

start_app() { # run-name [env assignments...]
  local name=$1
  shift
  (cd "$work" && exec env "$@" ./tallix) >"$work/$name.log" 2>&1 &
  app_pid=$!
  log "$name: started tallix (pid $app_pid)"
}

wait_exit() { # seconds -> exit code in $app_rc
  local limit=$1 end=$((SECONDS + $1))
  while in_time "$end"; do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$app_pid" 2>/dev/null && fail "tallix still running $limit s after the quit"
  wait "$app_pid"
  app_rc=$?
  app_pid=""
}

# The language dialog: comes first, alone, in English; picks the entry that
# lies `downs` entries below English and presses OK.
choose_language() { # run-name downs
  local name=$1 downs=$2 dlg
  stage="$name: language dialog"
  # The first start on a fresh machine may still be building the font cache.
  dlg=$(wait_window "Select Language" 90) || fail "$name: no \"Select Language\" dialog"
  sleep 0.5
  [[ $(count_windows) -eq 1 ]] || fail "$name: other windows before the language was chosen: $(app_windows)"
  [[ -z $(window_id "Tallix V2.1") ]] || fail "$name: control panel before the language dialog closed"
  if command -v xprop >/dev/null; then
    # Neither close nor maximise among the window's functions; one fixed size.
    local mwm functions
    mwm=$(x xprop -id "$dlg" _MOTIF_WM_HINTS | sed -n 's/.*= *//p' | tr -d ' ')
    functions=$(cut -d, -f2 <<<"$mwm")
    [[ $(($(cut -d, -f1 <<<"$mwm") & 1)) -eq 1 && $((functions & 0x30)) -eq 0 ]] ||
      fail "$name: the language dialog offers close or maximise (motif hints $mwm)"
    x xprop -id "$dlg" WM_NORMAL_HINTS | awk '/minimum size/ { min = $(NF-2) "x" $NF } /maximum size/ { max = $(NF-2) "x" $NF }
      END { exit !(min != "" && min == max) }' || fail "$name: the language dialog can be resized"
  fi
  if ((downs > 0)); then
    click_item "$dlg" 232 8 216 8 19 # opens the list
    for _ in $(seq 1 "$downs"); do press Down; done
    press Return
  fi
  screenshot "$name-language"
  click_item "$dlg" 232 168 56 36 20 # OK
  wait_window_gone "Select Language" 10 || fail "$name: the language dialog stayed open after OK"
}

# Control panel items, in layout units (x, width, y, height) of 692 x 480.
PANEL_W=692
OPT_LOCK_SETTINGS="4 92 328 24"
DURATION="92 48 4 19"
PB_START="232 160 380 24"
PB_L_INC="400 56 356 24"
PB_R_INC="572 56 356 24"

expect_windows() { # run-name titles...
  local name=$1 t
  shift
  stage="$name: the panel's windows"
  for t in "$@"; do
    wait_window "$t" 20 >/dev/null || fail "$name: no window titled \"$t\""
  done
}

# Gives a window the keyboard focus, as a click on it would.
focus_window() { # id
  x wmctrl -i -a "$1" 2>/dev/null
  x xdotool windowfocus --sync "$1" 2>/dev/null
  sleep 0.2
}

# Window ids of the program, one a line, sorted.
app_window_ids() { app_windows | cut -f1 | sort; }

# The quit's questions (one, or two while a game runs), each answered Yes with
# Return once it has appeared; the next question is a new window.
quit_app() { # run-name panel-id questions
  local name=$1 panel=$2 questions=$3 known box q end
  stage="$name: quitting"
  known=$(app_window_ids)
  x wmctrl -i -c "$panel"
  for q in $(seq 1 "$questions"); do
    box="" end=$((SECONDS + 10))
    while in_time "$end"; do
      box=$(app_window_ids | comm -13 <(echo "$known") - | head -1)
      [[ -n $box ]] && break
      sleep 0.1
    done
    [[ -n $box ]] || fail "$name: question $q of the quit did not appear"
    known=$(printf '%s\n%s\n' "$known" "$box" | sort)
    sleep 0.3
    screenshot "$name-quit-question-$q"
    focus_window "$box"
    press Return
    end=$((SECONDS + 10))
    while in_time "$end"; do
      app_window_ids | grep -qx "$box" || break
      sleep 0.1
    done
    app_window_ids | grep -qx "$box" && fail "$name: question $q of the quit stayed open after Return"
  done
  wait_exit 20
  [[ $app_rc -eq 0 ]] || fail "$name: exit code $app_rc"
}

le32() { # file offset -> the signed 32-bit little-endian value there
  od -An -t d4 -j "$2" -N 4 "$1" | tr -d ' '
}

check_cfg() { # run-name duration
  local name=$1 duration=$2
  [[ -f $cfg ]] || fail "$name: no tallix.cfg beside the program"
  local size
  size=$(stat -c %s "$cfg")
  [[ $size -eq 120 ]] || fail "$name: tallix.cfg has $size bytes, not 120"
  [[ $(head -c 4 "$cfg") == data ]] || fail "$name: tallix.cfg lacks the start marker"
  [[ $(od -An -t x1 -j 112 -N 4 "$cfg" | tr -d ' ') == 656e6400 ]] || fail "$name: tallix.cfg lacks the end marker"
  [[ $(le32 "$cfg" 116) -eq 116 ]] || fail "$name: tallix.cfg length word is not 116"
  # Counts + 1: 13 colours, 8 faces, 8 heights, 3 timings.
  [[ $(od -An -t u1 -j 4 -N 1 "$cfg" | tr -d ' ') -eq 14 ]] || fail "$name: wrong colour count"
  [[ $(od -An -t u1 -j 57 -N 1 "$cfg" | tr -d ' ') -eq 9 ]] || fail "$name: wrong face count"
  [[ $(od -An -t u1 -j 66 -N 1 "$cfg" | tr -d ' ') -eq 9 ]] || fail "$name: wrong height count"
  [[ $(od -An -t u1 -j 99 -N 1 "$cfg" | tr -d ' ') -eq 4 ]] || fail "$name: wrong timing count"
  # Default colours (idle green, running yellow, pause red, background black).
  local colours="" i
  for i in $(seq 1 12); do colours+="$(le32 "$cfg" $((5 + 4 * i))) "; done
  [[ $colours == "0 250 0 255 255 0 255 0 0 0 0 0 " ]] || fail "$name: colours $colours"
  for i in $(seq 1 7); do
    [[ $(le32 "$cfg" $((67 + 4 * i))) -eq 40 ]] || fail "$name: height $i is not 40"
  done
  [[ $(le32 "$cfg" 104) -eq $duration ]] || fail "$name: stored duration $(le32 "$cfg" 104), expected $duration"
  [[ $(le32 "$cfg" 108) -eq 60 ]] || fail "$name: stored attack count $(le32 "$cfg" 108), expected 60"
}

# ---- run 1: English, a short game ---------------------------------------------

start_app run1 LANG=C.UTF-8
choose_language run1 0
panel=$(wait_window "Tallix V2.1" 20) || fail "run1: no control panel \"Tallix V2.1\""
expect_windows run1 "Scoreboard" "Clock" "Left Side" "Right Side" "Logger"
[[ $(count_windows) -eq 6 ]] || fail "run1: expected six windows: $(app_windows)"
log "run1: control panel and five windows are up"
[[ -f $cfg ]] && fail "run1: tallix.cfg written before the quit"

# Settings start locked: unlock them, set a 15-minute game, lock again.
click_item "$panel" $PANEL_W $OPT_LOCK_SETTINGS
click_item "$panel" $PANEL_W $DURATION
press ctrl+a
x xdotool type --delay 80 "15"
press Tab
click_item "$panel" $PANEL_W $OPT_LOCK_SETTINGS

# A game: start it, two goals on the left, one on the right.
click_item "$panel" $PANEL_W $PB_START
click_item "$panel" $PANEL_W $PB_L_INC
click_item "$panel" $PANEL_W $PB_L_INC
click_item "$panel" $PANEL_W $PB_R_INC
sleep 1.2
screenshot run1-game

stage="run1: saving the log"
# Save the log from the log window (layout 300 x 200, Save 8 from the left
# and 4 from the bottom, 56 x 20).
logger=$(window_id "Logger")
click_item "$logger" 300 8 56 4 20 bottom
savedlg=$(wait_window "Save Log" 15) || fail "run1: no \"Save Log\" file dialog"
sleep 0.5
focus_window "$savedlg"
x xdotool type --delay 30 "$work/match.txt"
press Return
wait_window_gone "Save Log" 10 || fail "run1: the file dialog stayed open"
[[ -f $work/match.txt ]] || fail "run1: the log was not saved"
grep -a -q "'Left' vs 'Right' Start" "$work/match.txt" || fail "run1: no start entry in the log: $(cat "$work/match.txt")"
[[ $(grep -a -c "Score 1 on 1[45]:[0-5][0-9]" "$work/match.txt") -eq 3 ]] ||
  fail "run1: expected three score entries on a 15-minute clock: $(cat "$work/match.txt")"
log "run1: game started, three goals logged"

quit_app run1 "$panel" 2
[[ -z $(app_windows) ]] || fail "run1: windows left after the quit"
check_cfg run1 15
cp "$cfg" "$work/run1.cfg"
log "run1: quit asked twice, exit 0, tallix.cfg of 120 bytes with a 15-minute game"

# ---- run 2: Traditional Chinese on a Chinese desktop ---------------------------

start_app run2 LANG=zh_TW.UTF-8 LANGUAGE=zh_TW
choose_language run2 1
panel=$(wait_window "Tallix V2.1" 20) || fail "run2: no control panel"
expect_windows run2 "記分牌" "時鐘" "左邊" "右邊" "日誌"
[[ $(count_windows) -eq 6 ]] || fail "run2: expected six windows: $(app_windows)"
sleep 0.5
screenshot run2-traditional
log "run2: Traditional Chinese titles shown"
# No game: one question.
quit_app run2 "$panel" 1
[[ -z $(app_windows) ]] || fail "run2: windows left after the quit"
# Loaded at start and stored again unchanged: still the 15-minute game.
cmp -s "$cfg" "$work/run1.cfg" || fail "run2: tallix.cfg changed: the settings of run 1 were not loaded"
log "run2: settings of run 1 loaded and kept"

# ---- run 3: the dialog is English again; Simplified Chinese -----------------------

start_app run3 LANG=zh_CN.UTF-8 LANGUAGE=zh_CN
choose_language run3 2
panel=$(wait_window "Tallix V2.1" 20) || fail "run3: no control panel"
expect_windows run3 "记分牌" "时钟" "左边" "右边" "日志"
screenshot run3-simplified
quit_app run3 "$panel" 1
cmp -s "$cfg" "$work/run1.cfg" || fail "run3: tallix.cfg changed"
log "run3: Simplified Chinese titles shown, settings kept"

log "PASS"
exit 0
