#!/usr/bin/env bash
# Replaces each saved entry of a played profile in turn by a hostile value (empty, truncated, wrongly
# typed, negative, huge), then boots the game on it and plays into a battle. Each run must reach a screen
# with no exception, and leave every other entry as a clean run leaves it.
# Usage: saved-entries.sh RUNNER
set -euo pipefail
runner=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/play.journey" <<'JOURNEY'
until widget Loading.Play within 5
tap Loading.Play
wait 3
state
JOURNEY

run() { # run DATA [--set K=V]: plays the journey on a copy of the seed profile
    local data=$1
    shift
    rm -rf "$data"
    cp -r "$work/seed" "$data"
    "$runner" --data-dir "$data" --seed 7 "$@" "$work/play.journey" > "$data.out" 2> "$data.err"
}
entries() { sqlite3 "$1/save.db" "select key || '=' || value from entries order by key"; }
# Entries that every run rewrites from the clock and the frames, whatever was stored before.
volatile='^(SessionStatistics|LastTimeOnline|CurrentDay|LoginDay|AdsDailyCounts|NextEventScheduled|beginAdsQuestDate)='

# The seed profile: a new player who has started the first battle once.
mkdir -p "$work/seed"
"$runner" --data-dir "$work/seed" --seed 7 "$work/play.journey" > /dev/null
rm -f "$work/seed/game.log" "$work/seed/instance.lock"
run "$work/clean"
entries "$work/clean" | grep -Ev "$volatile" > "$work/clean.entries"

failures=0
while IFS= read -r key; do
    value=$(sqlite3 "$work/seed/save.db" "select value from entries where key = '$key'")
    if [[ $value == \{* ]]; then wrong=12; else wrong='{"x":1}'; fi
    for bad in "" "${value:0:$((${#value} / 2))}" "$wrong" "-5" "99999999999999999999"; do
        if ! run "$work/bad" --set "$key=$bad"; then
            echo "FAIL $key='$bad': the game stopped: $(tail -n 2 "$work/bad.err" | tr '\n' ' ')"
            failures=$((failures + 1))
            continue
        fi
        if grep -q '^error: exception:' "$work/bad/game.log"; then
            echo "FAIL $key='$bad': $(grep -m1 '^error: exception:' "$work/bad/game.log")"
            failures=$((failures + 1))
        fi
        changed=$(diff <(entries "$work/bad" | grep -Ev "$volatile" | grep -v "^$key=") \
                       <(grep -v "^$key=" "$work/clean.entries") | grep '^[<>]' | head -n 3 || true)
        if [ -n "$changed" ]; then
            echo "FAIL $key='$bad' changed other entries: $changed"
            failures=$((failures + 1))
        fi
    done
done < <(sqlite3 "$work/seed/save.db" "select key from entries order by key")
echo "$failures failures"
[ "$failures" -eq 0 ]
