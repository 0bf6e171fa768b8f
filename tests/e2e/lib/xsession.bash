# Shared by the end-to-end scripts: stopping what they started, and an X
# server with a window manager of their own.

stop_pid() { # pid: TERM, then KILL if it lingers
  local pid=$1
  [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null || return 0
  kill "$pid" 2>/dev/null
  for _ in $(seq 1 30); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  return 0
}

# Runs the command until it succeeds: for the seconds given and at least
# three times, however little time the machine gives the script, and never
# past the script's `deadline`; status 2 from the command gives up at once.
# Waits for what either comes or never does (a hang) are long: they cost a
# working program nothing.
poll() { # seconds pause command...
  local end=$((SECONDS + $1)) pause=$2 tries=0 rc
  shift 2
  while ((SECONDS < deadline)) && ((tries < 3 || SECONDS < end)); do
    tries=$((tries + 1))
    "$@"
    rc=$?
    ((rc == 0)) && return 0
    ((rc == 2)) && return 1
    sleep "$pause"
  done
  return 1
}

ended() { # pid
  ! kill -0 "$1" 2>/dev/null
}

# Starts Xvfb on a free display and openbox, for programs run with their
# runtime folder in the session's folder; sets DISPLAY, xvfb_pid and wm_pid.
# Returns 1 with the reason in x_error when either does not come up.
start_x_session() { # work-folder
  local work=$1
  x_error=""
  # No reset: by default the X server resets when its last client leaves, and
  # a client that connects meanwhile is refused. The first `wmctrl -m` below
  # can come and go before openbox has connected, which then failed to start
  # in about one session in a hundred on a busy machine.
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  # Either comes or never does: a busy machine gets 30 s and more.
  for _ in $(seq 1 300); do [[ -s $work/display ]] && break; sleep 0.1; done
  [[ -s $work/display ]] || { x_error="Xvfb did not start"; return 1; }
  export DISPLAY=":$(head -1 "$work/display")"
  export XDG_RUNTIME_DIR=$work/runtime
  export QT_QPA_PLATFORM=xcb
  unset QT_LOGGING_RULES

  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 1 300); do timeout 10 wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
  timeout 10 wmctrl -m >/dev/null 2>&1 || { x_error="openbox did not start"; return 1; }
}
