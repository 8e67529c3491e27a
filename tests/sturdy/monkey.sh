#!/usr/bin/env bash
# Seeded random play over three profiles (new, mid-game, late): no exception or crash, no negative
# balance, no error in the game's log, no label showing an unfilled placeholder on any frame, and always a
# named screen with something to touch (the runner's monkey checks the balances, the labels and the way on
# after every action). Usage: monkey.sh RUNNER SEEDS ACTIONS
set -euo pipefail
runner=$1
seeds=$2
actions=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

guns() { # guns LEVEL OWNED: the weapon list with guns 1..OWNED at LEVEL, the rest not owned
    local list="" id
    for id in $(seq 17); do
        local level=0
        [ "$id" -le "$2" ] && level=$1
        list+="${list:+,}{\"hasTriedAdsBefore\":false,\"id\":$id,\"level\":$level}"
    done
    echo "{\"weaponDatas\":[$list]}"
}
profile() {
    case $1 in
    new) ;;
    mid) echo "--set CurrentWave=12 --set Gold=4000 --set Diamond=60 --set IsFirstLaunch=1"
         echo "--set WeaponList=$(guns 4 8)" ;;
    late) echo "--set CurrentWave=52 --set Gold=90000 --set Diamond=900 --set IsFirstLaunch=1"
          echo "--set WeaponList=$(guns 9 17)" ;;
    esac
}

cat > "$work/play.journey" <<JOURNEY
wait 3
monkey $actions
expect not screen ""
expect value Gold >= 0
expect value Diamond >= 0
expect value Energy >= 0
JOURNEY

failures=0
for seed in $(seq "$seeds"); do
    for kind in new mid late; do
        rm -rf "$work/data"
        mapfile -t flags < <(profile $kind | tr ' ' '\n' | grep .)
        if ! "$runner" --data-dir "$work/data" --seed "$seed" "${flags[@]}" "$work/play.journey" \
            > "$work/out" 2>&1; then
            echo "FAIL seed $seed, $kind profile: $(tail -n 3 "$work/out" | tr '\n' ' ')"
            failures=$((failures + 1))
        elif grep -q '^error:' "$work/data/game.log"; then
            # A pool run dry or a missing text is logged, not thrown, and the play goes on over it.
            echo "FAIL seed $seed, $kind profile logged: $(grep -m1 '^error:' "$work/data/game.log")"
            failures=$((failures + 1))
        fi
    done
done
echo "$failures failures in $((seeds * 3)) runs of $actions actions"
[ "$failures" -eq 0 ]
