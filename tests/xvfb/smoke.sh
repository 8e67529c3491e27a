#!/usr/bin/env bash
# Plays the real game in a real window under Xvfb, with real mouse and key events: it boots, the
# loading screen's Play button is clicked, the battle's keys are pressed, and the window is closed.
# Passes when the click started the first battle and the game quits cleanly with nothing caught in its
# log. Usage: smoke.sh GRIMHOLLOW
set -euo pipefail
game=$1
data=$(mktemp -d)
# The server picks a free display number and writes it out, so that another server running at the same
# time on this machine can never be the one the game opens its window on.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$data/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$data"' EXIT
# A loaded machine can take seconds to bring the server up; a game started before it would find no display.
ready=""
for _ in $(seq 300); do
    if [ -s "$data/display" ]; then
        export DISPLAY=:$(head -n 1 "$data/display")
        xdotool getmouselocation >/dev/null 2>&1 && { ready=yes; break; }
    fi
    sleep 0.1
done
[ -n "$ready" ] || { echo "Xvfb did not start"; exit 1; }

"$game" --data-dir "$data" --size 1280x720 &
pid=$!
# Waited for by the clock, not by a count of searches, which themselves slow down on a loaded machine.
window=""
deadline=$((SECONDS + 60))
while [ $SECONDS -lt $deadline ]; do
    window=$(xdotool search --name '^Grimhollow$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.2
done
if [ -z "$window" ]; then
    echo "no game window appeared on $DISPLAY; the server has: $(xdotool search --name . getwindowname %@ 2>&1 | tr '\n' ' ')"
    kill $pid
    exit 1
fi

# The loading bar takes about two seconds, far longer on a loaded machine or under the sanitizers: click
# Play as a person would, again each second until the battle has begun.
started=""
for _ in $(seq 90); do
    sleep 1
    xdotool mousemove --window "$window" 640 470 click 1
    if grep -q 'NotifyEvent(OnBattleStart)' "$data/game.log"; then
        started=yes
        break
    fi
done
sleep 2
xdotool mousemove --window "$window" 640 360 mousedown 1 mousemove --window "$window" 760 360 mouseup 1
xdotool key --window "$window" space r 2 1
sleep 1
# Without a window manager there is nobody to close the window: SIGTERM reaches the game as a quit request.
kill -TERM $pid
wait $pid
status=$?
if [ -z "$started" ]; then
    echo "the clicks on Play did not start the first battle"
    exit 1
fi
if grep -q '^error: exception:' "$data/game.log"; then
    grep '^error: exception:' "$data/game.log"
    exit 1
fi
exit $status
