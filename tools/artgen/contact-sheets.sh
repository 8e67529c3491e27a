#!/usr/bin/env bash
# Renders contact sheets (PNG) of every model and clip, the weapons in hand and firing, and the scenes from
# the post by day and by night: contact-sheets.sh [BUILD_DIR] [OUT_DIR]. A sheet is redrawn only when the
# programs or the generated assets are newer than it.
set -euo pipefail
build=$(realpath "${1:-build/release}")
out=$(mkdir -p "${2:-$build/sheets}" && realpath "${2:-$build/sheets}")
artgen=$build/bin/artgen runner=$build/bin/grimhollow-script gen=$build/generated
jobs=$(($(nproc) < 8 ? $(nproc) : 8))
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stale() { [[ ! -f $1 ]] || [[ -n $(find "$artgen" "$runner" "$gen" -newer "$1" -print -quit) ]]; }

# Every model: zombies a row a clip, first-person arms a row a clip from the eye, the rest turned about.
if stale "$out/models.png"; then
    for f in "$gen"/*.glb; do
        name=$(basename "$f" .glb)
        case $name in
        fp_arms_*) echo "$artgen --preview $work/m_$name.png $f --sheet --eye" ;;
        zombie_shadow) ;;
        zombie_* | boss_*) echo "$artgen --preview $work/m_$name.png $f --sheet" ;;
        *) echo "$artgen --preview $work/m_$name.png $f" ;;
        esac
    done | xargs -P "$jobs" -I{} sh -c '{}'
    for kind in zombie boss fp_arms; do
        ls "$work"/m_${kind}_*.png > /dev/null 2>&1 && "$artgen" --tile "$out/clips_$kind.png" 4 720 "$work"/m_${kind}_*.png
        rm -f "$work"/m_${kind}_*.png
    done
    "$artgen" --tile "$out/models.png" 6 360 "$work"/m_*.png
    "$artgen" --tile "$out/pictures.png" 6 256 "$gen"/*_picture.png
fi

# A battle launch of the game: the journey on standard input, with the given save entries.
launch() {
    local data
    data=$(mktemp -d -p "$work")
    "$runner" --data-dir "$data" "$@" - > "$data.log" 2>&1 || { echo "a launch failed:" >&2; tail -3 "$data.log" >&2; }
}
to_battle=("wait 3" dismiss "until screen StartMenu within 3" "tap Lobby.Play" "until widget Shop.Play within 3"
           "wait 1" "tap Shop.Play" "until screen Battle within 5" "wait 2")

# The 17 weapons in hand, at rest and firing, by day and by night (day 3 is the first night): each launch
# fills the four slots (a slot shows its weapon once another was in hand before it).
owned=$(printf '{"id":%d,"level":1,"hasTriedAdsBefore":false},' $(seq 17))
owned="{\"weaponDatas\":[${owned%,}]}"
loadouts=("1 2 3 4" "5 6 8 10" "7 16 9 13" "17 2 11 14" "1 2 12 4" "1 2 15 4")
for light in "3 weapons" "2 weapons_night"; do
    read -r wave sheet <<< "$light"
    stale "$out/$sheet.png" || continue
    for loadout in "${loadouts[@]}"; do
        read -r -a id <<< "$loadout"
        {
            printf '%s\n' "${to_battle[@]}"
            for slot in 2 3 4 1; do
                n=$(printf %02d "${id[$((slot - 1))]}")
                printf '%s\n' "tap Hud.Slot$slot" "wait 1.2" "shot $work/hand_$n.png" "press Hud.Shoot" "wait 0.12" \
                    "shot $work/fire_$n.png" release "wait 1.5"
            done
        } | launch --set CurrentWave="$wave" --set "WeaponList=$owned" --set EquippedMainWeapon="${id[0]}" \
            --set EquippedMeleeWeapon="${id[1]}" --set EquippedSpecialWeapon="${id[2]}" \
            --set EquippedHeavyWeapon="${id[3]}" &
        (($(jobs -r | wc -l) < jobs / 2)) || wait -n
    done
    wait
    pictures=()
    for n in $(seq -w 1 17); do pictures+=("$work/hand_$n.png" "$work/fire_$n.png"); done
    "$artgen" --tile "$out/$sheet.png" 4 480 "${pictures[@]}"
done

# Each region from the post, by day and by night: the first day that plays in each scene.
if stale "$out/scenes.png"; then
    days=$(python3 - "$build/../../assets/Configs" << 'PY'
import json, sys
rows = lambda f: [json.loads(l) for l in open(f"{sys.argv[1]}/{f}") if l.strip()]
day = {w["WeatherID"]: w["Day"] for w in rows("WeatherConfig.json")}
seen = {}
for w in rows("BattleWaveConfig.json"):
    boss = w["Type8Count"] or w["Type9Count"]
    scene = 2 * (2 if boss else w["Region"]) - (1 if day.get(w["Weather"] + 1, True) else 0)
    if w["WaveID"] > 2:  # a returning player: the first days are the lesson
        seen.setdefault(scene, w["WaveID"] - 1)
print(" ".join(f"{s}:{seen[s]}" for s in sorted(seen)))
PY
)
    pictures=()
    for pair in $days; do
        scene=${pair%%:*} wave=${pair##*:}
        printf '%s\n' "${to_battle[@]}" "wait 3" "shot $work/scene_$(printf %02d "$scene").png" | launch --set CurrentWave="$wave" &
        pictures+=("$work/scene_$(printf %02d "$scene").png")
        (($(jobs -r | wc -l) < jobs / 2)) || wait -n
    done
    # Scene 11, the goldrush's mine: a player past its unlock day switches the lobby's mode.
    printf '%s\n' "wait 3" dismiss "until screen StartMenu within 3" "tap Lobby.Mode" "wait 4" dismiss \
        "${to_battle[@]:3}" "wait 3" "shot $work/scene_11.png" | launch --set CurrentWave=41 --set HighestWave=41 &
    pictures+=("$work/scene_11.png")
    wait
    "$artgen" --tile "$out/scenes.png" 2 640 "${pictures[@]}"
fi
ls "$out"
