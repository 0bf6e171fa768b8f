#!/usr/bin/env bash
# Starts the real tallix binary many times in a row under Xvfb with openbox.
# Every start must map the language dialog (viewable) within 30 s; the
# operator then presses OK, closes the control panel and answers its quit
# question with Yes, and the program must exit with code 0. Fails on the first
# start that does not, naming it, and when the whole run passes its limit.
# Usage: startup_stress.sh PATH-TO-TALLIX [STARTS]
set -uo pipefail

bin=${1:?usage: startup_stress.sh PATH-TO-TALLIX [STARTS]}
starts=${2:-${TALLIX_STRESS_STARTS:-100}}
[[ -x $bin ]] || { echo "stress: no executable at $bin" >&2; exit 1; }
for tool in Xvfb openbox xdotool wmctrl xwininfo; do
  command -v "$tool" >/dev/null || { echo "stress: $tool is not installed (scripts/install-deps --tests)" >&2; exit 1; }
done

# shellcheck source=lib/xsession.bash
source "$(dirname "$0")/lib/xsession.bash"

work=$(mktemp -d /tmp/tallix-stress.XXXXXX)
chmod 700 "$work"
mkdir -m 700 "$work/runtime"
cp "$bin" "$work/tallix"
xvfb_pid="" wm_pid="" app_pid=""

cleanup() {
  stop_pid "$app_pid"
  stop_pid "$wm_pid"
  stop_pid "$xvfb_pid"
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

x() { timeout 10 "$@"; }

# On a busy machine (load three times the cores) the dialog took up to 7 s to
# show, and a start 8 s on average. A hang never shows the dialog, so a long
# wait costs a working program nothing; every wait also looks at least three
# times, however little time the machine gives this script. The whole run
# ends inside ctest's limit, failing with what it reached: a hundred starts
# get 21 s each on average.
step_wait=30
run_limit=${TALLIX_STRESS_LIMIT:-2100}
deadline=$((SECONDS + run_limit))

# How long each start took to show the dialog: a busy machine shows up
# there long before it fails a start.
dialog_secs=() slowest_start=0
dialog_summary() {
  ((${#dialog_secs[@]} > 0)) || return 0
  echo "stress: the slowest start took $slowest_start s from its launch to its exit"
  printf '%s\n' "${dialog_secs[@]}" | sort -n | awk '{ t[NR] = $1; if ($1 > 5) over++ }
    END { printf "stress: dialog shown after %.2f s (min) %.2f s (median) %.2f s (max); %d of %d after more than 5 s\n",
      t[1], NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2, t[NR], over, NR }'
}

start=0
fail() {
  echo "stress FAIL at start $start of $starts: $*" >&2
  ((SECONDS >= deadline)) && echo "stress: the run's $run_limit s are up" >&2
  dialog_summary >&2
  if [[ -n $app_pid ]]; then
    echo "--- windows:" >&2
    x wmctrl -lp >&2
    if kill -0 "$app_pid" 2>/dev/null; then
      echo "--- tallix (pid $app_pid) still running; its threads:" >&2
      command -v gdb >/dev/null &&
        timeout 20 gdb -p "$app_pid" -batch -ex 'thread apply all bt 12' 2>/dev/null | grep -E '^(#|Thread)' >&2
    fi
    echo "--- tallix output:" >&2
    cat "$work/app.log" >&2
  fi
  exit 1
}

start_x_session "$work" || fail "$x_error"

# Id of the program's window with exactly this title, as the window manager
# lists it (empty when there is none).
window_id() { # title
  x wmctrl -lp 2>/dev/null | awk -v pid="$app_pid" -v t="$1" '$3 == pid {
    id = $1; sub(/^[^ ]+ +[^ ]+ +[^ ]+ +[^ ]+ /, ""); if ($0 == t) { print id; exit } }'
}

# Waits `step_wait` seconds for a window with the title, mapped and viewable.
wait_viewable() { # title -> id
  poll $((step_wait + 1)) 0.05 viewable "$1"
}
viewable() { # title -> id; status 2 once the program has ended
  local id
  id=$(window_id "$1")
  if [[ -n $id ]] && x xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
    echo "$id"
    return 0
  fi
  ended "$app_pid" && return 2
  return 1
}
question_shown() { # the window's id in $question
  question=$(window_id "tallix") # the prompts carry the program's name
  [[ -n $question ]]
}

click_rel() { # id layoutW layoutH x y (a point in layout units)
  local id=$1 w h
  read -r w h < <(x xdotool getwindowgeometry "$id" | awk '/Geometry:/ { split($2, s, "x"); print s[1], s[2] }')
  [[ -n ${w:-} ]] || return 1
  x xdotool mousemove --window "$id" $(($4 * w / $2)) $(($5 * h / $3)) click 1
}

t_start=$SECONDS
for start in $(seq 1 "$starts"); do
  t0=$EPOCHREALTIME
  (cd "$work" && exec ./tallix) >"$work/app.log" 2>&1 &
  app_pid=$!
  dlg=$(wait_viewable "Select Language") || fail "the language dialog was not mapped and viewable within $step_wait s"
  dialog_secs+=("$(awk -v a="$t0" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.2f", b - a }')")
  # OK: 168 + 56/2 across, 36 + 20/2 down in the dialog's 232 x 64 layout.
  click_rel "$dlg" 232 64 196 46 || fail "the click on OK failed"
  panel=$(wait_viewable "Tallix V2.1") || fail "no control panel within $step_wait s after OK"
  x wmctrl -i -c "$panel" || fail "the close request to the panel failed"
  question=""
  poll $((step_wait + 1)) 0.05 question_shown || fail "no quit question within $step_wait s after closing the panel"
  x xdotool windowfocus --sync "$question" 2>/dev/null
  x xdotool key Return || fail "Return on the quit question failed"
  poll $((step_wait + 1)) 0.05 ended "$app_pid" || fail "tallix still running $step_wait s after the quit"
  wait "$app_pid"
  rc=$?
  app_pid=""
  ((rc == 0)) || fail "exit code $rc"
  slowest_start=$(awk -v a="$t0" -v b="$EPOCHREALTIME" -v m="$slowest_start" 'BEGIN { d = b - a; printf "%.1f", (d > m ? d : m) }')
done
echo "stress: $starts of $starts starts showed the language dialog and quit with 0 ($((SECONDS - t_start)) s)"
dialog_summary
exit 0
