#!/usr/bin/env bash
# Replaces each saved entry of a played profile in turn by a hostile value (empty, truncated, wrongly
# typed, negative, huge), then boots the game on it and plays into a battle. A new player's profile has
# most entries; a returning player's, past the day the pass opens and with its quests looked at, has the
# rest. Saved entries that no run writes (the player's names and ids, say) are made hostile too. Each run
# must reach a screen with no exception, and leave every other entry as a clean run leaves it.
# Usage: saved-entries.sh RUNNER
set -euo pipefail
runner=$1
table=$(cd "$(dirname "$0")/../../assets/Configs" && pwd)/ConfigProperty.json
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A new player taps Play into the first battle; a returning one looks at the pass's quests, which draws
# the ones a video can complete, then goes from the lobby through the shop.
cat > "$work/new.journey" <<'JOURNEY'
until widget Loading.Play within 5
tap Loading.Play
wait 3
state
JOURNEY
cat > "$work/returning.journey" <<'JOURNEY'
until widget Lobby.Play within 8
wait 2
dismiss
until widget Lobby.Pass within 3
tap Lobby.Pass
until screen BattlePass within 5
until widget BP.CloseOffer within 3
wait 1
tap BP.CloseOffer
until not widget BP.CloseOffer within 3
tap BP.TabFree
wait 1
tap BP.Close
wait 2
dismiss
until widget Lobby.Play within 3
tap Lobby.Play
until widget Shop.Play within 5
wait 1
tap Shop.Play
until screen Battle within 10
wait 3
state
JOURNEY

# The runs come an hour after the seed: one at the seed's own first moment would read the clock as before
# the season the seed started a few seconds into its launch, and would play with the pass off.
run() { # run PROFILE DATA [--set K=V]: plays the profile's journey on a copy of its seed
    local profile=$1 data=$2
    shift 2
    rm -rf "$data"
    cp -r "$work/$profile.seed" "$data"
    "$runner" --data-dir "$data" --seed 7 --clock 2026-03-05T15:00:00 "$@" "$work/$profile.journey" \
        > "$data.out" 2> "$data.err"
}
entries() { sqlite3 "$1/save.db" "select key || '=' || value from entries order by key"; }
keys() { sqlite3 "$1/save.db" "select key from entries order by key"; }
# Entries that every run rewrites from the clock and the frames, whatever was stored before.
volatile='^(SessionStatistics|LastTimeOnline|CurrentDay|LoginDay|AdsDailyCounts|NextEventScheduled|beginAdsQuestDate)='
# Entries that an entry governs, and that differ from the clean run when it is unreadable: a "quests looked
# at" flag that cannot be read says they never were, so the time away is not taken from their video
# countdown.
declare -A governs=([IsOpenedBPBefore]=AdsQuestTime)

# seed PROFILE [FLAGS]: the profile's seed, a player who has started a battle once, and a clean run on it.
seed() {
    local profile=$1
    shift
    mkdir -p "$work/$profile.seed"
    "$runner" --data-dir "$work/$profile.seed" --seed 7 "$@" "$work/$profile.journey" > /dev/null
    rm -f "$work/$profile.seed/game.log" "$work/$profile.seed/instance.lock"
    run "$profile" "$work/clean"
    entries "$work/clean" | grep -Ev "$volatile" > "$work/$profile.clean"
}
seed new
# Past the day the pass opens, which brings the pass's season and quest records.
seed returning --set CurrentWave=6 --set Energy=20 --set IsFirstLaunch=1

failures=0
sweep() { # sweep PROFILE: every key read from standard input made hostile in turn on the profile's seed
    local profile=$1 key value wrong bad changed own
    while IFS= read -r key; do
        value=$(sqlite3 "$work/$profile.seed/save.db" "select value from entries where key = '$key'")
        if [[ $value == \{* ]]; then wrong=12; else wrong='{"x":1}'; fi
        for bad in "" "${value:0:$((${#value} / 2))}" "$wrong" "-5" "99999999999999999999"; do
            if ! run "$profile" "$work/bad" --set "$key=$bad"; then
                echo "FAIL $key='$bad': the game stopped: $(tail -n 2 "$work/bad.err" | tr '\n' ' ')"
                failures=$((failures + 1))
                continue
            fi
            if grep -q '^error: exception:' "$work/bad/game.log"; then
                echo "FAIL $key='$bad': $(grep -m1 '^error: exception:' "$work/bad/game.log")"
                failures=$((failures + 1))
            fi
            own="^($key${governs[$key]:+|${governs[$key]}})="
            changed=$(diff <(entries "$work/bad" | grep -Ev "$volatile" | grep -Ev "$own") \
                           <(grep -Ev "$own" "$work/$profile.clean") | grep '^[<>]' | head -n 3 || true)
            if [ -n "$changed" ]; then
                echo "FAIL $key='$bad' changed other entries: $changed"
                failures=$((failures + 1))
            fi
        done
    done
}
# Each entry of a new player's profile on it, then those only a returning player has on that one, then the
# saved keys of the table that neither has.
sweep new < <(keys "$work/new.seed")
sweep returning < <(comm -13 <(keys "$work/new.seed") <(keys "$work/returning.seed"))
sweep returning < <(comm -23 <(jq -r 'select(.Device > 0) | .Key' "$table" | sort) \
                             <(keys "$work/new.seed" | cat - <(keys "$work/returning.seed") | sort -u))
echo "$failures failures"
[ "$failures" -eq 0 ]
