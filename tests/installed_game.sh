#!/usr/bin/env bash
# installed_game.sh BUILD: installs the build into a folder of its own, then plays the installed brulo-drive from
# another folder. It must find its content from where it is installed, come to the title and draw it.
set -euo pipefail
build=$(cd "$1" && pwd)
place=$(mktemp -d)
trap 'rm -rf "$place"' EXIT

cmake --install "$build" --prefix "$place/prefix" > /dev/null
for file in bin/brulo bin/brulo-drive share/brulo-holiday/content/scenes/list.yaml \
  share/applications/brulo-holiday.desktop share/icons/hicolor/scalable/apps/brulo-holiday.svg \
  share/icons/hicolor/256x256/apps/brulo-holiday.png; do
  [ -s "$place/prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done

mkdir "$place/elsewhere"
cd "$place/elsewhere"
answers=$(printf '%s\n' 'wait 1' 'find Younger' 'shot title.png' |
  "$place/prefix/bin/brulo-drive" --data-dir "$place/data")
echo "$answers"
title='"scene":"ButtonMenu","errors":0,"exceptions":0'
[ "$(grep -c "$title" <<< "$answers")" -eq 3 ] || { echo "the installed game did not come to the title cleanly"; exit 1; }
grep -q '"found":{"active":true' <<< "$answers" || { echo "the title shows no choice of age"; exit 1; }
# A drawn title is a large picture; a blank one packs into a few kilobytes.
[ "$(stat -c %s title.png)" -gt 100000 ] || { echo "the shot of the title is nearly empty"; exit 1; }
