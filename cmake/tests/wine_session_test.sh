#!/usr/bin/env bash
# The test of a Wine session's start (scripts/wine-env) against programs already on the worktree's
# prefixes, each session a script of its own in a build folder of the test's (its prefixes are made
# on the first run and kept):
# - live: a viewer runs in a session of its own, as scripts/run starts it; a second session starts
#   and stops meanwhile, as scripts/test does: it must run on prefixes of its own, and the viewer
#   must keep running; so again once the viewer's script is gone (cut short, its viewer left
#   running on a live display); then the viewer must close normally (status 0, its settings saved
#   at its close);
# - stale: a session cut short leaves a program on its prefix, on a display that is gone; the next
#   session stops that server and runs on the prefix, its desktop up.
#   wine_session_test.sh <source folder> <build folder>
set -euo pipefail
top=$1
build=$2
factor=${QV_TIME_FACTOR:-1}
work="$build/tests/wine_session"
mkdir -p "$work/tests"
ln -sfn "$build/tests/tools" "$work/tests/tools"
# This run's notes, apart from another run's of this test.
notes=$(mktemp -d "$work/notes.XXXXXX")
# Each session picks its displays: none is inherited from the run of this test.
unset DISPLAY QV_LANE_DISPLAYS QV_LANE_PREFIXES WINEPREFIX CTEST_RESOURCE_GROUP_0_DISPLAY
export BUILD_DIR=$work WINEDEBUG=-all
pids=()
# What a session cut short leaves ("prefix display-server-process" lines): its server and
# programs, its display.
leftovers=()
cleanup() {
  local pid leftover
  for leftover in "${leftovers[@]}"; do
    WINEPREFIX=${leftover% *} wineserver -k 2>/dev/null || true
    kill "${leftover##* }" 2>/dev/null || true
  done
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$notes"
}
trap cleanup EXIT

# Cuts a session short, as a killed run ends: its script ends at once, stopping nothing.
cut_short() { # <file>
  local display
  display=$(sed -n 2p "$1")
  leftovers+=("$(sed -n 1p "$1") $(tr -d ' \n' <"/tmp/.X${display#:}-lock")")
  kill -9 "$(sed -n 3p "$1")"
  # A child of this script: its end reaped here, quietly.
  wait "$(sed -n 3p "$1")" 2>/dev/null || true
  # Its hold on its prefixes ends with its script, within a second.
  wait_for "the prefixes of a session cut short free" 10 flock -n "$(sed -n 1p "$1").session-lock" true
}

# A session in a script of its own, in place of the calling (sub)shell: starts, writes its prefix,
# display and process into FILE, runs COMMAND (none: waits to be ended), stops.
#   session FILE [COMMAND...]
session() {
  exec bash -c '
    set -euo pipefail
    top=$1 info=$2
    shift 2
    . "$top/scripts/wine-env"
    # No printer: the sessions here print nothing, and a session cut short would leave its daemon.
    pdf_printer_start() { :; }
    pdf_printer_stop() { :; }
    trap wine_session_stop EXIT
    wine_session_start
    printf "%s\n%s\n%s\n" "$WINEPREFIX" "$DISPLAY" "$$" >"$info.part"
    mv "$info.part" "$info"
    if [ $# -gt 0 ]; then "$@"; else sleep infinity; fi
  ' session "$top" "$@"
}

# Waits until COMMAND succeeds, for at most SECONDS times the machine's factor.
wait_for() { # <what> <seconds> <command...>
  local what=$1 limit=$(($2 * factor))
  local deadline=$((SECONDS + limit))
  shift 2
  until "$@"; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "FAILED: $what, after $limit s" >&2
      return 1
    fi
    sleep 0.2
  done
}

fail() { echo "FAILED: $*" >&2; exit 1; }

# Runs a Windows program of the build on the prefix and display of a session's FILE.
on_session() { # <file> <program> <arguments...>
  local info=$1
  shift
  WINEPREFIX=$(sed -n 1p "$info") DISPLAY=$(sed -n 2p "$info") wine "$@" </dev/null
}

viewer_up() { on_session "$notes/viewer.info" "$build/tests/tools/PostToViewer.exe" window >/dev/null 2>&1; }

echo "== live: a viewer's session, and a test run's session beside it"
ini_win="Z:${notes//\//\\}\\viewer.ini"
session "$notes/viewer.info" bash -c 'status=0; wine "$1/bin/Win-Quorvia2-Viewer.exe" /se /i "$2" </dev/null >/dev/null 2>&1 || status=$?; echo "$status" >"$3"' \
  viewer "$build" "$ini_win" "$notes/viewer.status" &
pids+=($!)
viewer_session=$!
wait_for "the viewer's session started" 300 test -e "$notes/viewer.info"
wait_for "the viewer's window shows" 120 viewer_up
(session "$notes/second.info" true) || fail "the second session did not start or stop cleanly"
[ "$(sed -n 1p "$notes/second.info")" != "$(sed -n 1p "$notes/viewer.info")" ] ||
  fail "the second session ran on the viewer's prefix $(sed -n 1p "$notes/viewer.info")"
[ ! -e "$notes/viewer.status" ] || fail "the viewer ended (status $(cat "$notes/viewer.status")) while the second session ran"
viewer_up || fail "the viewer's window is gone after the second session"
# The viewer's script cut short: nothing holds its prefixes but the viewer, on its live display.
cut_short "$notes/viewer.info"
(session "$notes/third.info" true) || fail "the third session did not start or stop cleanly"
[ "$(sed -n 1p "$notes/third.info")" != "$(sed -n 1p "$notes/viewer.info")" ] ||
  fail "the third session ran on the viewer's prefix $(sed -n 1p "$notes/viewer.info")"
[ ! -e "$notes/viewer.status" ] || fail "the viewer ended (status $(cat "$notes/viewer.status")) while the third session ran"
viewer_up || fail "the viewer's window is gone after the third session"
on_session "$notes/viewer.info" "$build/tests/tools/PostToViewer.exe" close >/dev/null 2>&1 || fail "the viewer could not be asked to close"
wait_for "the viewer ended" 60 test -e "$notes/viewer.status"
[ "$(cat "$notes/viewer.status")" = 0 ] || fail "the viewer ended with status $(cat "$notes/viewer.status")"
[ -s "$notes/viewer.ini" ] || fail "the viewer saved no settings at its close"
wait "$viewer_session" 2>/dev/null || true
echo "the second and third sessions ran on $(sed -n 1p "$notes/second.info"); the viewer closed normally"

echo "== stale: a session cut short, its display gone"
# A console program lingers on the prefix as a killed test's program would; it outlives its display.
session "$notes/cut.info" bash -c 'wine cmd /c "ping -n 100000 127.0.0.1 >nul" </dev/null >/dev/null 2>&1 & echo $! >"$0"; wait' \
  "$notes/lingering.pid" &
pids+=($!)
wait_for "the cut-short session started" 300 test -s "$notes/lingering.pid"
lingering=$(cat "$notes/lingering.pid")
pids+=("$lingering")
cut_short "$notes/cut.info"
display=$(sed -n 2p "$notes/cut.info")
kill "${leftovers[-1]##* }"
wait_for "the display $display gone" 60 test ! -e "/tmp/.X11-unix/X${display#:}"
kill -0 "$lingering" 2>/dev/null || fail "the lingering program ended with its display: nothing is left to stop"
(session "$notes/next.info" true) || fail "the session after the cut-short one did not start"
[ "$(sed -n 1p "$notes/next.info")" = "$(sed -n 1p "$notes/cut.info")" ] ||
  fail "the next session ran on $(sed -n 1p "$notes/next.info"), not on the stale one's prefix"
! kill -0 "$lingering" 2>/dev/null || fail "the stale server's program still runs"
echo "the stale server was stopped; the next session ran on its prefix"
