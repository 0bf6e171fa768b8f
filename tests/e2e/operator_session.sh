#!/usr/bin/env bash
# Runs the real tallix binary under Xvfb with openbox and works it as an
# operator would, with xdotool and wmctrl:
#   run 1 (English): the language dialog comes first; OK brings up the control
#     panel and the five windows; the game duration is changed, a game is
#     started, scored (two goals left, one right) and paused; the audience
#     windows show the paused clock and the scores; the saved log holds the
#     start and the three goals byte for byte; quitting asks twice (the game is
#     paused), each question read back with its Yes and No buttons, closes
#     every window, exits 0 and leaves tallix.cfg.
#   run 2 (Traditional Chinese, Chinese locale): the dialog is still in
#     English; the windows carry Chinese titles; the settings of run 1 are
#     loaded (the clock shows the 15-minute game, and quitting stores the same
#     bytes again); the quit question is asked in Chinese.
#   run 3 (Simplified Chinese): the dialog is in English after a Chinese start.
# What a window shows is read back from its screenshot with tesseract
# (lib/ocr.bash). Any window the session does not expect (an error box)
# fails the stage, and so does a click or key press that xdotool or wmctrl
# could not deliver.
# Usage: operator_session.sh PATH-TO-TALLIX
# Screenshots go to $TALLIX_ARTIFACTS when it is set, the control panel in
# each language among them (e2e-panel-en.png, e2e-panel-zh-tw.png,
# e2e-panel-zh-cn.png).
set -uo pipefail

bin=${1:?usage: operator_session.sh PATH-TO-TALLIX}
[[ -x $bin ]] || { echo "e2e: no executable at $bin" >&2; exit 1; }
for tool in Xvfb openbox xdotool wmctrl xprop import convert identify tesseract; do
  command -v "$tool" >/dev/null || { echo "e2e: $tool is not installed (scripts/install-deps --tests)" >&2; exit 1; }
done
for lang in eng chi_tra chi_sim; do
  tesseract --list-langs 2>/dev/null | grep -qx "$lang" ||
    { echo "e2e: tesseract has no \"$lang\" data (scripts/install-deps --tests)" >&2; exit 1; }
done
# shellcheck source=lib/ocr.bash
source "$(dirname "$0")/lib/ocr.bash"
# shellcheck source=lib/xsession.bash
source "$(dirname "$0")/lib/xsession.bash"

work=$(mktemp -d /tmp/tallix-e2e.XXXXXX)
chmod 700 "$work"
mkdir -m 700 "$work/runtime"
cp "$bin" "$work/tallix"
cfg=$work/tallix.cfg

xvfb_pid="" wm_pid="" app_pid="" watchdog_pid=""
stage="starting"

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
# which fails the test with the stage it stuck at. On a busy machine (load
# three times the cores) a session took up to 164 s.
session_limit=480
deadline=$((SECONDS + session_limit))
trap 'fail "not finished within $((session_limit + 15)) s"' TERM
bash -c 'sleep '"$((session_limit + 15))"' & s=$!; trap "kill $s; exit 0" TERM; wait $s; kill -TERM '"$$" >/dev/null 2>&1 &
watchdog_pid=$!

# Every wait and read goes by `poll` (lib/xsession.bash): on a busy machine
# one tesseract pass took up to 5 s, so a read with a time window alone could
# get a single look; each still fails once its time and its tries are spent.

log() {
  stage=$*
  echo "e2e: [${SECONDS} s] $*"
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

start_x_session "$work" || fail "$x_error"
log "X server $DISPLAY with openbox"

# ---- helpers on the running program -----------------------------------------

# "ID<TAB>TITLE" for every window that the window manager shows of the
# program (by default the running one).
app_windows() { # [pid]
  x wmctrl -lp 2>/dev/null | awk -v pid="${1:-$app_pid}" 'pid != "" && $3 == pid {
    id = $1; sub(/^[^ ]+ +[^ ]+ +[^ ]+ +[^ ]+ /, ""); print id "\t" $0 }'
}

window_id() { # exact title -> id (empty when not shown)
  app_windows | awk -F '\t' -v t="$1" '$2 == t { print $1; exit }'
}

wait_window() { # title [seconds] -> id
  poll "${2:-60}" 0.1 window_shown "$1"
}
window_shown() { # title -> id; status 2 once the program has ended
  local id
  id=$(window_id "$1")
  [[ -n $id ]] && { echo "$id"; return 0; }
  ended "$app_pid" && return 2
  return 1
}

wait_window_gone() { # title [seconds]
  poll "${2:-30}" 0.1 window_gone "$1"
}
window_gone() { # title
  [[ -z $(window_id "$1") ]]
}

# Reads into the variable with the command; true when it reads the text.
reads() { # variable text command...
  local -n read_into=$1
  read_into=$("${@:3}")
  [[ $read_into == "$2" ]]
}

# Width and height of a window's client area.
window_size() { # id -> "W H"
  x xdotool getwindowgeometry "$1" | awk '/Geometry:/ { split($2, s, "x"); print s[1], s[2] }'
}

# The zoomed size of a window's layout: every layout window takes it as its
# minimum size (and a fixed-size one as its size), whatever size the window
# has now.
layout_pixels() { # id -> "W H"
  local min
  min=$(x xprop -id "$1" WM_NORMAL_HINTS | awk '/minimum size:/ { print $(NF - 2), $NF; exit }')
  if [[ -n $min ]]; then echo "$min"; else window_size "$1"; fi
}

# Raises a window and waits until the window manager has put it on top (a busy
# machine may take longer than a fixed pause), so that a click or a screenshot
# lands on it and not on a window above it. A window that does not get there
# is used as it is: what is clicked or read is checked anyway.
raise_window() { # id
  x wmctrl -i -a "$1" || return 1
  poll 10 0.1 on_top "$1"
  return 0
}
on_top() { # id
  local top
  top=$(x xprop -root _NET_CLIENT_LIST_STACKING | awk -F '[ ,]+' '{ print $NF }')
  [[ $top == 0x* ]] && ((top == $1))
}

# Clicks the centre of a layout item given in layout units, y measured from
# the top or, with "bottom", from the bottom edge. Layouts zoom each axis on
# its own: x takes the zoomed layout width over the layout width, y the
# zoomed layout height over the layout height.
click_item() { # id layoutWidth layoutHeight x cx y cy [bottom]
  local id=$1 lw=$2 lh=$3 x=$4 cx=$5 y=$6 cy=$7 from=${8:-top} zw zh w h px py
  read -r zw zh < <(layout_pixels "$id")
  read -r w h < <(window_size "$id")
  [[ -n ${zh:-} && -n ${h:-} ]] || fail "no geometry for window $id"
  read -r px py < <(awk -v zw="$zw" -v zh="$zh" -v h="$h" -v lw="$lw" -v lh="$lh" -v x="$x" -v cx="$cx" \
    -v y="$y" -v cy="$cy" -v from="$from" \
    'BEGIN { py = (y + cy / 2) * zh / lh; if (from == "bottom") py = h - py; printf "%d %d\n", (x + cx / 2) * zw / lw, py }')
  raise_window "$id" || fail "could not raise window $id to click it"
  sleep 0.2
  x xdotool mousemove --window "$id" "$px" "$py" click 1 || fail "the click at $px,$py in window $id failed"
  sleep 0.3
}

press() { # keys... to the focused window
  x xdotool key --delay 80 "$@" || fail "the key press $* failed"
  sleep 0.2
}

type_text() { # text to the focused window
  x xdotool type --delay "${2:-80}" "$1" || fail "typing \"$1\" failed"
}

# Gives a window the keyboard focus, as a click on it would.
focus_window() { # id
  raise_window "$1" || fail "could not raise window $1"
  x xdotool windowfocus --sync "$1" || fail "could not give window $1 the focus"
  sleep 0.2
}

# A screenshot of one window, for reading it back.
window_shot() { # id name -> file
  local file
  mkdir -p "$work/shots" && file=$(mktemp --suffix=.png "$work/shots/$2.XXXXXX") || return 1
  # Raised first: a window over it would be in the picture.
  raise_window "$1" && sleep 0.3
  x import -window "$1" "$file" 2>/dev/null && echo "$file"
}

# What a window of the program says, for a failure message.
describe_window() { # id
  local title file
  title=$(app_windows | awk -F '\t' -v id="$1" '$1 == id { print $2 }')
  file=$(window_shot "$1" unexpected) || { echo "\"$title\""; return; }
  echo "\"$title\" reading \"$(ocr_box_text "$file" eng | tr '\n' ' ')\""
}

# Fails unless the program shows exactly these windows: an error box or any
# other window that appeared meanwhile is named with what it says.
expect_only_windows() { # what titles...
  local what=$1 extra="" id t
  shift
  local -A wanted=()
  for t in "$@"; do wanted[$t]=1; done
  while IFS=$'\t' read -r id t; do
    [[ -n ${wanted[$t]:-} ]] && { unset "wanted[$t]"; continue; }
    extra+=" $(describe_window "$id")"
  done < <(app_windows)
  [[ -z $extra ]] || fail "$what: unexpected window(s):$extra"
  ((${#wanted[@]} == 0)) || fail "$what: missing window(s): ${!wanted[*]}"
}

start_app() { # run-name [env assignments...]
  local name=$1
  shift
  (cd "$work" && exec env "$@" ./tallix) >"$work/$name.log" 2>&1 &
  app_pid=$!
  log "$name: started tallix (pid $app_pid)"
}

# Waits for the program to end; its pid stays in $ended_pid, its exit code in
# $app_rc.
wait_exit() { # seconds
  poll "$1" 0.1 ended "$app_pid" || fail "tallix still running $1 s after the quit: $(app_windows | cut -f2 | tr '\n' ' ')"
  wait "$app_pid"
  app_rc=$?
  ended_pid=$app_pid
  app_pid=""
}

# The language dialog: comes first, alone, in English; picks the entry that
# lies `downs` entries below English and presses OK.
LANG_W=232 LANG_H=64
choose_language() { # run-name downs
  local name=$1 downs=$2 dlg
  stage="$name: language dialog"
  # The first start on a fresh machine may still be building the font cache.
  dlg=$(wait_window "Select Language" 90) || fail "$name: no \"Select Language\" dialog"
  sleep 0.5
  expect_only_windows "$name: before the language was chosen" "Select Language"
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
    click_item "$dlg" $LANG_W $LANG_H 8 216 8 19 # opens the list
    for _ in $(seq 1 "$downs"); do press Down; done
    press Return
  fi
  screenshot "$name-language"
  click_item "$dlg" $LANG_W $LANG_H 168 56 36 20 # OK
  wait_window_gone "Select Language" 30 || fail "$name: the language dialog stayed open after OK"
}

# Control panel items, in layout units (x, width, y, height) of 692 x 480.
PANEL="692 480"
OPT_LOCK_SETTINGS="4 92 328 24"
DURATION="92 48 4 19"
PB_START="232 160 380 24"
PB_PAUSE="232 160 404 24"
PB_L_INC="400 56 356 24"
PB_R_INC="572 56 356 24"
# The log window's layout is 300 x 200; Save is 56 x 20, 8 from the left
# and 4 from the bottom.
LOGGER="300 200"
PB_SAVE="8 56 4 20 bottom"

expect_windows() { # run-name titles...
  local name=$1 t
  shift
  stage="$name: the panel's windows"
  for t in "$@"; do
    wait_window "$t" 60 >/dev/null || fail "$name: no window titled \"$t\""
  done
}

# The control panel as the operator sees it, left among the artifacts.
panel_shot() { # panel-id artifact-name
  [[ -n ${TALLIX_ARTIFACTS:-} ]] || return 0
  mkdir -p "$TALLIX_ARTIFACTS" || fail "cannot make $TALLIX_ARTIFACTS"
  x import -window "$1" "$TALLIX_ARTIFACTS/e2e-$2.png" || fail "no screenshot of the control panel for $2"
}

# Window ids of the program, one a line, sorted.
app_window_ids() { app_windows | cut -f1 | sort; }

# The title of the program's message boxes.
BOX_TITLE=tallix

# Whether a message box's screenshot shows the question: each of its text
# lines ('&' breaks them) read back in tesseract language `lang`, one OCR
# line per question line, each with at least 80 % of its characters. What
# was read, and how far it fell short, is left in $question_read.
box_reads() { # file lang question
  local file=$1 lang=$2 question=$3 seen line i=0 cover
  local -a want got
  seen=$(ocr_box_text "$file" "$lang")
  question_read="\"$(tr '\n' '|' <<<"$seen")\""
  IFS='&' read -r -a want <<<"$question"
  mapfile -t got <<<"$seen"
  [[ -n $seen && ${#got[@]} -eq ${#want[@]} ]] || return 1
  for line in "${want[@]}"; do
    cover=$(text_coverage "$line" "${got[i]}")
    ((cover >= 80)) || { question_read+=" ($cover % of \"$line\")"; return 1; }
    i=$((i + 1))
  done
}

# Fails unless a new window is a message box (its title) that shows the
# question (its text, given a moment to be drawn). The box's screenshot
# stays in $question_shot.
check_question() { # what box-id lang question
  local what=$1 box=$2 lang=$3 question=$4 title
  title=$(app_windows | awk -F '\t' -v id="$box" '$1 == id { print $2 }')
  [[ $title == "$BOX_TITLE" ]] || fail "$what: a window \"$title\" appeared instead of the question \"$question\""
  question_read=""
  poll 5 0.3 shows_question "$box" "$lang" "$question" ||
    fail "$what: the box reads ${question_read:-nothing}, not the question \"$question\""
}
shows_question() { # box-id lang question; its screenshot in $question_shot
  question_shot=$(window_shot "$1" question) && box_reads "$question_shot" "$2" "$3"
}

# The question's buttons: "en" requires the English words Yes and No on the
# button row; "zh" requires 是 and 否 there, and neither English word.
check_buttons() { # what shot en|zh
  local what=$1 file=$2 words=$3 eng zh
  eng=$(ocr_button_row "$file" eng)
  local no_word='(^|[^[:alpha:]])[Nn][Oo]([^[:alpha:]]|$)'
  if [[ $words == en ]]; then
    if ! grep -q 'Yes' <<<"$eng" || ! grep -Eq "$no_word" <<<"$eng"; then
      fail "$what: the buttons do not read Yes and No: $(tr '\n' '|' <<<"$eng")"
    fi
  else
    if grep -iq 'yes' <<<"$eng" || grep -Eq "$no_word" <<<"$eng"; then
      fail "$what: the buttons read English words: $(tr '\n' '|' <<<"$eng")"
    fi
    zh=$(ocr_button_row "$file" chi_tra)
    if ! grep -q '是' <<<"$zh" || ! grep -q '否' <<<"$zh"; then
      fail "$what: the buttons do not read 是 and 否: $(tr '\n' '|' <<<"$zh")"
    fi
  fi
}

# The quit: closes the control panel and answers each question Yes with
# Return once it has appeared and reads as the question expected (a question
# is a new window). Then every window of the program must go, and the
# program must end with exit code 0.
quit_app() { # run-name panel-id lang buttons(en|zh|-) questions...
  local name=$1 panel=$2 lang=$3 buttons=$4 known box q=0 question end
  shift 4
  stage="$name: quitting"
  known=$(app_window_ids)
  x wmctrl -i -c "$panel" || fail "$name: the close request to the control panel failed"
  for question in "$@"; do
    q=$((q + 1))
    box=""
    poll 30 0.1 new_window || fail "$name: question $q of the quit did not appear"
    known=$(printf '%s\n%s\n' "$known" "$box" | sort)
    sleep 0.3
    screenshot "$name-quit-question-$q"
    check_question "$name: question $q of the quit" "$box" "$lang" "$question"
    [[ $buttons == - ]] || check_buttons "$name: question $q of the quit" "$question_shot" "$buttons"
    focus_window "$box"
    press Return
    poll 30 0.1 window_id_gone "$box" || fail "$name: question $q of the quit stayed open after Return"
  done
  # The quit closes every window of the program, then the program ends.
  poll 30 0.1 no_windows || fail "$name: windows left after the quit: $(app_windows | cut -f2 | tr '\n' ' ')"
  wait_exit 30
  [[ $app_rc -eq 0 ]] || fail "$name: exit code $app_rc"
  [[ -z $(app_windows "$ended_pid") ]] || fail "$name: windows left after the program ended: $(app_windows "$ended_pid")"
}

new_window() { # the first window not in $known, in $box
  box=$(app_window_ids | comm -13 <(echo "$known") - | head -1)
  [[ -n $box ]]
}
window_id_gone() { # id
  ! app_window_ids | grep -qx "$1"
}
no_windows() {
  [[ -z $(app_windows) ]]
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

now_us() { echo "${EPOCHREALTIME//[!0-9]/}"; }
stamp_digits() { echo "${1//[!0-9]/}"; } # "2019-06-01 14:00:00" -> 20190601140000
clock_secs() { echo $((10#${1%:*} * 60 + 10#${1#*:})); } # "14:57" -> 897

# What the audience sees: the game clock's text on the "Clock" window and the
# scores on the scoreboard, each label read from the window's screenshot.
read_clock() { # clock-title -> "MM:SS"
  local id file
  id=$(window_id "$1") && [[ -n $id ]] || return 1
  file=$(window_shot "$id" clock) || return 1
  ocr_digits "$file"
}

read_scores() { # scoreboard-title -> "LEFT RIGHT"
  local id file w h b half
  id=$(window_id "$1") && [[ -n $id ]] || return 1
  file=$(window_shot "$id" scoreboard) || return 1
  read -r w h < <(identify -format '%w %h\n' "$file") || return 1
  # The score labels fill the lower half at either side, each 2/5 of the width.
  b=$((w / 2 - w / 10)) half=$((h / 2))
  echo "$(ocr_digits "$file" "${b}x$((h - half))+0+$half") $(ocr_digits "$file" "${b}x$((h - half))+$((w - b))+$half")"
}

# ---- run 1: English, a short game ---------------------------------------------

start_app run1 LANG=C.UTF-8
choose_language run1 0
panel=$(wait_window "Tallix V2.1" 60) || fail "run1: no control panel \"Tallix V2.1\""
expect_windows run1 "Scoreboard" "Clock" "Left Side" "Right Side" "Logger"
RUN1_WINDOWS=("Tallix V2.1" "Scoreboard" "Clock" "Left Side" "Right Side" "Logger")
expect_only_windows "run1: after start-up" "${RUN1_WINDOWS[@]}"
log "run1: control panel and five windows are up"
[[ -f $cfg ]] && fail "run1: tallix.cfg written before the quit"
sleep 0.5
panel_shot "$panel" panel-en

# Settings start locked: unlock them, set a 15-minute game, lock again.
stage="run1: setting a 15-minute game"
click_item "$panel" $PANEL $OPT_LOCK_SETTINGS
click_item "$panel" $PANEL $DURATION
press ctrl+a
type_text "15"
press Tab
click_item "$panel" $PANEL $OPT_LOCK_SETTINGS

# A game: start it, two goals on the left, one on the right, then pause it so
# that the clock holds still while it is read back.
# The log's time stamps are local time. Run in a zone away from UTC (ctest
# does), a program that wrote UTC stamps falls outside this session.
[[ $(date +%z) == +0000 ]] && log "run1: the time zone is UTC: a UTC time stamp in the log cannot be told from local time"
stage="run1: the game"
first_stamp=$(date '+%F %T')
click_item "$panel" $PANEL $PB_START
click_item "$panel" $PANEL $PB_L_INC
click_item "$panel" $PANEL $PB_L_INC
last_goal_us=$(now_us)
click_item "$panel" $PANEL $PB_R_INC
click_item "$panel" $PANEL $PB_PAUSE
sleep 0.5
expect_only_windows "run1: after the game's clicks" "${RUN1_WINDOWS[@]}"
screenshot run1-game

stage="run1: reading the audience windows"
# The paused clock holds still: two readings 1.5 s apart agree. The program
# may still be busy with the clicks: it has a few seconds to get there.
clock_holds() {
  read_us=$(now_us)
  paused_clock=$(read_clock "Clock")
  sleep 1.5
  clock=$(read_clock "Clock")
  [[ $clock == "$paused_clock" && $clock =~ ^1[45]:[0-5][0-9]$ ]]
}
paused_clock="" clock=""
poll 10 0 clock_holds
[[ $clock == "$paused_clock" ]] || fail "run1: the paused game clock moved from \"$paused_clock\" to \"$clock\""
[[ $paused_clock =~ ^1[45]:[0-5][0-9]$ ]] || fail "run1: the game clock reads \"$paused_clock\", not a time of a 15-minute game"
scores=""
poll 5 0.3 reads scores "2 1" read_scores "Scoreboard" || fail "run1: the scoreboard shows \"$scores\", not 2 on the left and 1 on the right"
log "run1: the audience sees the game paused at $paused_clock and the scores 2 : 1"

stage="run1: saving the log"
logger=$(window_id "Logger")
[[ -n $logger ]] || fail "run1: no \"Logger\" window"
click_item "$logger" $LOGGER $PB_SAVE
savedlg=$(wait_window "Save Log" 60) || fail "run1: no \"Save Log\" file dialog"
sleep 0.5
focus_window "$savedlg"
type_text "$work/match.txt" 30
press Return
wait_window_gone "Save Log" 30 || fail "run1: the file dialog stayed open"
last_stamp=$(date '+%F %T')
sleep 0.3
expect_only_windows "run1: after saving the log" "${RUN1_WINDOWS[@]}"
# The file is written once the dialog has gone, which a busy machine may take
# a while over: four entries end in eight CRs.
log_saved() {
  [[ -f $work/match.txt ]] && (($(tr -cd '\r' <"$work/match.txt" | wc -c) >= 8))
}
poll 30 0.2 log_saved
[[ -f $work/match.txt ]] || fail "run1: the log was not saved"

# The saved bytes: the start entry, then the goals as scored, each entry
# followed by CR LF CR; the time stamps are of this session and in order, the
# clock texts are of the running 15-minute game and never go up.
ts='([0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2})' on='([0-9]{2}:[0-9]{2})' eol='<CR><LF><CR>'
shown=$(LC_ALL=C sed -z 's/\r/<CR>/g; s/\n/<LF>/g' "$work/match.txt")
[[ $shown =~ ^$ts\ \'Left\'\ vs\ \'Right\'\ Start$eol$ts\ \'Left\'\ Score\ 1\ on\ $on$eol$ts\ \'Left\'\ Score\ 1\ on\ $on$eol$ts\ \'Right\'\ Score\ 1\ on\ $on$eol$ ]] ||
  fail "run1: the saved log is not the start entry and the goals left, left, right, each ended by CR LF CR: $shown"
stamps=("${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" "${BASH_REMATCH[4]}" "${BASH_REMATCH[6]}")
clocks=("${BASH_REMATCH[3]}" "${BASH_REMATCH[5]}" "${BASH_REMATCH[7]}")
printf "%s 'Left' vs 'Right' Start\r\n\r%s 'Left' Score 1 on %s\r\n\r%s 'Left' Score 1 on %s\r\n\r%s 'Right' Score 1 on %s\r\n\r" \
  "${stamps[0]}" "${stamps[1]}" "${clocks[0]}" "${stamps[2]}" "${clocks[1]}" "${stamps[3]}" "${clocks[2]}" >"$work/expected.txt"
cmp -s "$work/match.txt" "$work/expected.txt" || fail "run1: the saved log differs from the expected bytes: $shown"
previous=$(stamp_digits "$first_stamp")
for s in "${stamps[@]}" "$last_stamp"; do
  date -d "$s" >/dev/null 2>&1 || fail "run1: \"$s\" in the log is no date and time"
  (($(stamp_digits "$s") >= previous)) || fail "run1: time stamps out of order or not of this session: ${stamps[*]} (from $first_stamp to $last_stamp)"
  previous=$(stamp_digits "$s")
done
previous=$((15 * 60))
for c in "${clocks[@]}"; do
  secs=$(clock_secs "$c")
  ((secs <= previous && secs >= 14 * 60)) || fail "run1: the goals' clock texts ${clocks[*]} are not of a running 15-minute game"
  previous=$secs
done
# The clock was paused after the last goal and before it was read: at most
# the seconds between that goal's click and the reading (and one for the
# count's truncation) earlier.
between=$(((read_us - last_goal_us + 999999) / 1000000))
paused_secs=$(clock_secs "$paused_clock")
((paused_secs <= previous && paused_secs >= previous - between - 1)) ||
  fail "run1: the clock paused at $paused_clock, but the last goal was at ${clocks[2]}, ${between} s before it was read"
log "run1: the saved log holds the start and the goals at ${clocks[*]}, as scored"

quit_app run1 "$panel" eng en "Are you sure you want to quit this application?" \
  "Game is running!&Are you sure you want to quit this application?"
check_cfg run1 15
cp "$cfg" "$work/run1.cfg"
log "run1: quit asked twice, exit 0, tallix.cfg of 120 bytes with a 15-minute game"

# ---- run 2: Traditional Chinese on a Chinese desktop ---------------------------

start_app run2 LANG=zh_TW.UTF-8 LANGUAGE=zh_TW
choose_language run2 1
panel=$(wait_window "Tallix V2.1" 60) || fail "run2: no control panel"
expect_windows run2 "記分牌" "時鐘" "左邊" "右邊" "日誌"
expect_only_windows "run2: after start-up" "Tallix V2.1" "記分牌" "時鐘" "左邊" "右邊" "日誌"
sleep 0.5
screenshot run2-traditional
panel_shot "$panel" panel-zh-tw
log "run2: Traditional Chinese titles shown"
stage="run2: reading the audience windows"
clock=""
poll 5 0.3 reads clock 15:00 read_clock "時鐘" || fail "run2: the clock window reads \"$clock\", not the stored 15-minute game"
# No game: one question, with Chinese buttons.
quit_app run2 "$panel" chi_tra zh "您確定要退出此應用程序嗎？"
# Loaded at start and stored again unchanged: still the 15-minute game.
cmp -s "$cfg" "$work/run1.cfg" || fail "run2: tallix.cfg changed: the settings of run 1 were not loaded"
log "run2: settings of run 1 loaded and kept"

# ---- run 3: the dialog is English again; Simplified Chinese -----------------------

start_app run3 LANG=zh_CN.UTF-8 LANGUAGE=zh_CN
choose_language run3 2
panel=$(wait_window "Tallix V2.1" 60) || fail "run3: no control panel"
expect_windows run3 "记分牌" "时钟" "左边" "右边" "日志"
expect_only_windows "run3: after start-up" "Tallix V2.1" "记分牌" "时钟" "左边" "右边" "日志"
sleep 0.5
screenshot run3-simplified
panel_shot "$panel" panel-zh-cn
quit_app run3 "$panel" chi_sim - "您确定要退出此应用程序吗？"
cmp -s "$cfg" "$work/run1.cfg" || fail "run3: tallix.cfg changed"
log "run3: Simplified Chinese titles shown, settings kept"

log "PASS"
exit 0
