#!/usr/bin/env bash
# Kills the game at many frames after a purchase, a reward or a claim, and reads the saved entries that
# the action changes at the next launch. Each launch must find the entries as they were before the action
# or as they are once it is over (as the game itself had them then), never a mix, and the action must
# change them at all. The frames probed grow geometrically over the case's span, then close in on the
# frame where the entries change.
# Usage: kill-mid-action.sh RUNNER [CASE...]; VERBOSE=1 prints every probe's entries.
set -euo pipefail
runner=$(realpath "$1")
shift
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fps=60

lobby='until widget Lobby.Play within 8
wait 2
dismiss
until widget Lobby.Play within 3'
shop="$lobby
tap Lobby.Play
until screen WeaponShop within 3
wait 1"
store="$lobby
tap Lobby.Store
until widget Store.FreeGold within 3
wait 1
until value IsRewardedVideoAvailable == true within 10"
# A won day, on the result screen with its Next buttons live: day 4, which the fight wins with the
# starting guns alone (day 5 it may lose).
won="$lobby
tap Lobby.Play
until widget Shop.Play within 5
wait 1
tap Shop.Play
until not screen WeaponShop within 10
wait 2
fight 180
until widget Result.Next within 10
until value IsRewardedVideoAvailable == true within 10
wait 1.5"
pass="$lobby
tap Lobby.Pass
until screen BattlePass within 3
until widget BP.CloseOffer within 3
wait 1
tap BP.CloseOffer
until not widget BP.CloseOffer within 3"
day='--set Energy=20 --set IsFirstLaunch=1'
day5="--set CurrentWave=5 $day"
# Day 6 opens with the day's new gun, then the lobby's offers one after the other.
offers="until widget UnlockWeapon.Close within 8
wait 1
tap UnlockWeapon.Close
until widget CanvasStarterOffer.Close within 5
wait 1"
quest='--set QuestData={"s1w1f2":{"value":6,"goalValue":6,"hasClaimed":false}}'

# Each case: its runner flags, the journey up to the action, the action, the span in seconds after which
# the action is over, and the saved entries it changes (separated by "|").
declare -A flags prelude action span keys
add() { flags[$1]=$2 prelude[$1]=$3 action[$1]=$4 span[$1]=$5 keys[$1]=$6; }
add upgrade "$day5 --set Gold=5000" "$shop" "tap Shop.Upgrade" 3 "Gold|WeaponList/weaponDatas/0/level"
add gun "$day5 --set Gold=50000" "$shop
tap Card5
until widget Shop.UnlockGold within 3
wait 1" "tap Shop.UnlockGold" 3 "Gold|WeaponList/weaponDatas/4/level|EquippedMainWeapon"
add pack "$day5" "$store" "tap Store.Take.gh.shop.diamondpack.dp01" 3 "Diamond|OfferPackage"
add video "$day5" "$store" "tap Store.FreeGold" 40 "Gold|AdsData|NextEventScheduled/RecoverAdsFreeGold"
add next "--set CurrentWave=3 $day" "$won" "tap Result.Next" 6 "Gold|CurrentWave"
add next-video "--set CurrentWave=3 $day" "$won" "tap Result.NextWithAds" 45 \
    "Gold|CurrentWave"
add tier "$day5 --set BattlePassToken=24 --set Gold=1000" "$pass" "tap BP.ClaimFree" 3 "Gold|BattlePassReward"
add offer "--set CurrentWave=6 $day" "$offers" "tap Store.Take.gh.shop.offerpack.op01" 3 \
    "Gold|FirstAid|WeaponList/weaponDatas/4/level|OfferPackage"
add premium "--set CurrentWave=6 $day" "$offers
tap CanvasStarterOffer.Close
until widget CanvasProOffer.Close within 5
wait 1
tap CanvasProOffer.Close
until widget BattlePassOffer.Premium within 5
wait 1" "tap BattlePassOffer.Premium" 3 "isPremiumPass|OfferPackage"
add quest "$day5 --set BattlePassToken=8 $quest" "$pass
tap BP.TabFree
wait 1" "tap BP.Quest0" 3 "BattlePassToken|QuestData/s1w1f2/hasClaimed"

# probe CASE FRAMES|before [live]: plays up to the action (and that many frames after it), kills the game,
# launches it again and prints the case's entries as one line; with "live", prints them before the kill.
probe() {
    local name=$1 script=$work/$1.journey key gets
    IFS='|' read -r -a list <<< "${keys[$name]}"
    gets=$(for key in "${list[@]}"; do echo "get $key"; done)
    {
        echo "#! restart ${flags[$name]}"
        echo "${prelude[$name]}"
        if [ "$2" != before ]; then
            echo "${action[$name]}"
            awk -v f="$2" -v r=$fps 'BEGIN { printf "wait %.9f\n", f / r }'
        fi
        if [ "${3:-}" = live ]; then echo "$gets"; fi
        echo kill
        echo "#! restart"
        echo "wait 2"
        if [ "${3:-}" != live ]; then echo "$gets"; fi
    } > "$script"
    "$here/../journeys/run.sh" "$runner" "$script" 2> "$work/err" | jq -c .value | paste -sd' ' ||
        { echo "the journey stopped: $(tail -n 2 "$work/err" | tr '\n' ' ')"; }
}

failures=0
check() { # check CASE: the sweep of one case
    local name=$1 before after live frames=() f r lo=-1 hi="" state
    before=$(probe "$name" before)
    after=$(probe "$name" $((span[$name] * fps)))
    [ -n "${VERBOSE:-}" ] && echo "  $name before: $before, after: $after" >&2
    if [ "$before" = "$after" ]; then
        echo "FAIL $name: the action changed nothing ($before)"
        failures=$((failures + 1))
        return
    fi
    # What the finished action left must also be what the next launch finds.
    live=$(probe "$name" $((span[$name] * fps)) live)
    if [ "$live" != "$after" ]; then
        echo "FAIL $name: the next launch found $after where the game had $live"
        failures=$((failures + 1))
    fi
    declare -A seen=()
    classify() { # classify FRAMES: records the probe's state; 0 before, 1 after, 2 a mix
        [ -n "${seen[$1]:-}" ] && return "${seen[$1]}"
        state=$(probe "$name" "$1")
        [ -n "${VERBOSE:-}" ] && echo "  $name +$1: $state" >&2
        if [ "$state" = "$before" ]; then seen[$1]=0; elif [ "$state" = "$after" ]; then seen[$1]=1; else
            seen[$1]=2
            echo "FAIL $name killed $1 frames after the action: $state (before: $before, after: $after)"
            failures=$((failures + 1))
        fi
        return "${seen[$1]}"
    }
    for ((f = 0; f < span[$name] * fps; f = f * 2 + 1)); do frames+=("$f"); done
    for f in "${frames[@]}"; do
        r=0
        classify "$f" || r=$?
        if [ -z "$hi" ] && [ $r -eq 0 ]; then lo=$f; elif [ -z "$hi" ] && [ $r -eq 1 ]; then hi=$f; fi
    done
    # Closes in on the frame of the change between the last probe before it and the first after it.
    hi=${hi:-$((span[$name] * fps))}
    while [ $((hi - lo)) -gt 1 ]; do
        f=$(((lo + hi) / 2))
        r=0
        classify "$f" || r=$?
        if [ $r -eq 0 ]; then lo=$f; elif [ $r -eq 1 ]; then hi=$f; else break; fi
    done
    echo "$name: the entries change $hi frames after the action"
}

cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(upgrade gun pack offer premium video next next-video tier quest)
for name in "${cases[@]}"; do check "$name"; done
echo "$failures failures"
[ "$failures" -eq 0 ]
