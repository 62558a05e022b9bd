#!/usr/bin/env bash
# The same seeds play the same game on every screen shape: the bot's median height at each
# size stays within a factor of 1.5 of every other (the world is laid out identically, so
# in practice the runs match exactly). Usage: same_game.sh ZEPHYX RESOURCES [RUNS] [SEED]
set -euo pipefail
zephyx=$1
resources=$2
runs=${3:-4}
seed=${4:-2}
sizes="480x800 1080x1920 1080x2400 768x1024 1280x720"

min="" max="" table=""
for size in $sizes; do
  out=$("$zephyx" --headless --autoplay "$runs" --seed "$seed" --size "$size" --resources "$resources" 2>/dev/null)
  median=$(awk '$1 == "height" && $2 ~ /^[0-9]+$/ { print $3; exit }' <<<"$out")
  if [ -z "$median" ] || [ "$median" -le 0 ]; then
    echo "same_game: no median height at $size; the bot printed:"
    echo "$out" | tail -12
    exit 1
  fi
  table+=$(printf '%-10s median height %s' "$size" "$median")$'\n'
  if [ -z "$min" ] || [ "$median" -lt "$min" ]; then min=$median; fi
  if [ -z "$max" ] || [ "$median" -gt "$max" ]; then max=$median; fi
done
printf '%s' "$table"
# max / min <= 1.5, in whole numbers: 2 * max <= 3 * min
if [ $((2 * max)) -gt $((3 * min)) ]; then
  echo "same_game: FAILED: median heights range from $min to $max, more than a factor 1.5"
  exit 1
fi
echo "same_game: ok, medians within a factor of $(awk -v a="$max" -v b="$min" 'BEGIN { printf "%.3f", a / b }')"
