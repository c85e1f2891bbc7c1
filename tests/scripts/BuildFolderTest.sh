#!/usr/bin/env bash
# usage: BuildFolderTest.sh SOURCE_TREE WORK_FOLDER
# scripts/build on a small project with this tree's scripts and presets: a build folder that was
# configured for another tree, as in a copied checkout, is configured for its own, for every preset;
# one configured for this tree keeps its settings, whichever path leads to the tree.
set -euo pipefail
source=$1 work=$2
rm -rf "$work"
mkdir -p "$work/original"
cp -r "$source/scripts" "$source/CMakePresets.json" "$work/original"
cat >"$work/original/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(Tiny NONE)
file(WRITE ${CMAKE_BINARY_DIR}/tree.txt ${CMAKE_SOURCE_DIR})
CMAKE

failures=0
check() {  # TREE PRESET FOLDER
  local printed
  printed=$("$1/scripts/build" "$2" 2>"$work/log") || { cat "$work/log"; failures=$((failures + 1)); return; }
  # The work folder itself may be reached through a symbolic link.
  if [[ $(realpath -- "$printed") != $(realpath -- "$1/$3") ||
    $(realpath -- "$(<"$1/$3/tree.txt")") != $(realpath -- "$1") ]]; then
    echo "$2 in $1: built $printed for $(<"$printed/tree.txt")"
    failures=$((failures + 1))
  fi
}
folders=()
for preset in $(sed -n 's/^ *"name": "\([^"]*\)".*/\1/p' "$work/original/CMakePresets.json"); do
  folder=$(sed -n "/\"name\": \"$preset\"/,/binaryDir/s|.*\"binaryDir\": \"\${sourceDir}/\([^\"]*\)\".*|\1|p" \
    "$work/original/CMakePresets.json")
  check "$work/original" "$preset" "$folder"
  folders+=("$preset:$folder")
done
((${#folders[@]} >= 3)) || { echo "found only ${folders[*]} in CMakePresets.json"; exit 1; }
cp -a "$work/original" "$work/copy"
for entry in "${folders[@]}"; do
  check "$work/copy" "${entry%%:*}" "${entry#*:}"
  check "$work/original" "${entry%%:*}" "${entry#*:}"
done

# Through a symbolic link the tree is the same, and so is a build folder that a link leads to: the
# folder keeps what it was configured with.
ln -s original "$work/link"
for entry in "${folders[@]}"; do
  preset=${entry%%:*} folder=${entry#*:}
  mv "$work/original/$folder" "$work/elsewhere-$preset"
  ln -s "../elsewhere-$preset" "$work/original/$folder"
  (cd "$work/link" && scripts/configure "$preset" -DTINY_SETTING=kept >/dev/null 2>&1)
  for step in configure build; do
    (cd "$work/link" && "scripts/$step" "$preset" >/dev/null 2>"$work/log") || { cat "$work/log"; failures=$((failures + 1)); }
    if grep -q afresh "$work/log" || ! grep -qx 'TINY_SETTING:UNINITIALIZED=kept' "$work/original/$folder/CMakeCache.txt"; then
      echo "$preset through a link, scripts/$step: $(cat "$work/log") lost TINY_SETTING"
      failures=$((failures + 1))
    fi
  done
done
((failures == 0))
