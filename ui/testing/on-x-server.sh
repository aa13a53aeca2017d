#!/usr/bin/env bash
# Runs a command on a virtual X server of its own with a window manager, as a
# student's desktop has one: Xvfb on a free display, openbox managing the
# windows. Each call gets its own server, because an X server keeps one focus
# and one active window for all its clients: tests that run at once must not
# share one.
# Usage: on-x-server.sh [--wm MANAGER] command [argument...]
# MANAGER is openbox (the default), none for a bare server, or the command of
# another window manager that announces itself as EWMH asks (for trying the
# program under other managers by hand), with its arguments if it needs any:
# --wm 'dbus-run-session xfwm4'.
set -u

wm=openbox
if [ "${1:-}" = --wm ]; then
  wm=${2:?on-x-server: --wm needs a window manager or none}
  shift 2
fi

# Listing the tests of a window-test program needs no display.
for a in "$@"; do
  if [ "$a" = --gtest_list_tests ]; then QT_QPA_PLATFORM=offscreen exec "$@"; fi
done

deadline=$((SECONDS + 60))
dir=$(mktemp -d)
server='' manager=''
cleanup() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() {
  echo "on-x-server: $1:" >&2
  cat "$2" >&2
  exit 1
}

# A display is ours once our server holds its lock file and answers there:
# a server of another caller that is still going away may answer on a number
# until it has removed its lock, never after.
start_server() {
  local n
  for _ in $(seq 50); do
    n=$((100 + RANDOM % 900))
    [ -e "/tmp/.X$n-lock" ] && continue
    # Without -noreset the server starts afresh whenever its last client
    # leaves, and refuses connections meanwhile: the probes below are clients.
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$dir/Xvfb.log" 2>&1 &
    server=$!
    while kill -0 "$server" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
      if [ "$({ tr -d ' \n' <"/tmp/.X$n-lock"; } 2>/dev/null)" = "$server" ] &&
         DISPLAY=":$n" xprop -root >/dev/null 2>&1; then
        export DISPLAY=":$n"
        return 0
      fi
      sleep 0.02
    done
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    server=''
    [ "$SECONDS" -lt "$deadline" ] || break
  done
  return 1
}
start_server || fail "Xvfb did not start" "$dir/Xvfb.log"
export XDG_RUNTIME_DIR="$dir"

# The window manager announces itself on the root window once it manages windows.
if [ "$wm" != none ]; then
  if [ "$wm" = openbox ]; then
    HOME="$dir" openbox --sm-disable >"$dir/wm.log" 2>&1 &
  else
    # shellcheck disable=SC2086 # the command with its arguments
    HOME="$dir" $wm >"$dir/wm.log" 2>&1 &
  fi
  manager=$!
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    if [ "$SECONDS" -ge "$deadline" ] || ! kill -0 "$manager" 2>/dev/null; then
      fail "$wm did not start on $DISPLAY" "$dir/wm.log"
    fi
    sleep 0.02
  done
  # A manager announces itself before it has finished starting, and openbox
  # read a map request meanwhile and then slept on it until something else
  # came: a busy machine's first test window stayed unmapped for good. The
  # manager runs once it has managed a probe window (given it the WM_STATE of
  # a managed window); while it has not, a property of the root window, which
  # every manager watches, changes each time round to wake it.
  xev -geometry 10x10+0+0 -name on-x-server-probe >/dev/null 2>&1 &
  probe=$!
  wakes=0
  until xprop -name on-x-server-probe WM_STATE 2>/dev/null | grep -q 'window state'; do
    if [ "$SECONDS" -ge "$deadline" ] || ! kill -0 "$manager" 2>/dev/null || ! kill -0 "$probe" 2>/dev/null; then
      fail "$wm did not manage a window on $DISPLAY" "$dir/wm.log"
    fi
    wakes=$((wakes + 1))
    xprop -root -f _ON_X_SERVER_WAKE 32c -set _ON_X_SERVER_WAKE "$wakes"
    sleep 0.02
  done
  kill "$probe"
  wait "$probe" 2>/dev/null
  xprop -root -remove _ON_X_SERVER_WAKE
fi

QT_QPA_PLATFORM=xcb "$@"
status=$?
cleanup
trap - EXIT
exit "$status"
