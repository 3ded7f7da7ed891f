#!/usr/bin/env bash
# InstallTest.sh BUILD: installs the build into a temporary prefix, moves the prefix (so that nothing leans on where
# it was installed), and runs the installed game and development tools from there with no window. The game must
# find its installed assets and write its save to the user's data folder, never into the prefix; the tools must
# load the order test scene without touching that save.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$work/installed" >/dev/null
mv "$work/installed" "$work/prefix"
prefix=$work/prefix
for file in bin/vendange bin/vendange-devtools share/vendange/assets/Scenes/Project.json \
  share/applications/vendange.desktop share/icons/hicolor/scalable/apps/vendange.svg \
  share/icons/hicolor/256x256/apps/vendange.png share/icons/hicolor/512x512/apps/vendange.png; do
  [ -e "$prefix/$file" ] || fail "$file was not installed"
done
# A PNG's signature, then its width and height, big-endian, at bytes 16 to 23.
png_size() {
  [ "$(head -c 4 "$1" | tail -c 3)" = PNG ] || return 0
  od -An -tu1 -j16 -N8 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 "x" $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}
for size in 256 512; do
  [ "$(png_size "$prefix/share/icons/hicolor/${size}x${size}/apps/vendange.png")" = "${size}x${size}" ] ||
    fail "the ${size}-pixel icon is not a ${size}x${size} PNG"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/vendange.desktop" || fail "the desktop entry does not validate"
fi

# The game, from another folder, with the user's data folder under the test's own.
export XDG_DATA_HOME=$work/data HOME=$work/home
mkdir -p "$HOME"
touch "$work/before"
(cd "$work" && "$prefix/bin/vendange" --offscreen --frames 120) || fail "the installed game did not run"
save=$XDG_DATA_HOME/vendange/save.sqlite3
[ -s "$save" ] || fail "the game wrote no save to $XDG_DATA_HOME/vendange"
written=$(find "$prefix" -newer "$work/before" -print -quit)
[ -z "$written" ] || fail "the game wrote into its prefix: $written"

# Without XDG_DATA_HOME the save goes under the home folder.
(cd "$work" && env -u XDG_DATA_HOME "$prefix/bin/vendange" --offscreen --frames 30) || fail "no run without XDG_DATA_HOME"
[ -s "$HOME/.local/share/vendange/save.sqlite3" ] || fail "no save under ~/.local/share/vendange"

# The game reads the installed assets: take one away and it cannot start.
mv "$prefix/share/vendange/assets/Scenes/Project.json" "$work/Project.json"
if (cd "$work" && "$prefix/bin/vendange" --offscreen --frames 10 2>/dev/null); then
  fail "the game started without its installed project scene"
fi
mv "$work/Project.json" "$prefix/share/vendange/assets/Scenes/Project.json"

# The development tools: the order test scene loads, and the player's save is left as it was.
sums() { (cd "$XDG_DATA_HOME/vendange" && find . -type f ! -name '*.lock' -print0 | sort -z | xargs -0 sha256sum); }
before=$(sums)
out=$(cd "$work" && "$prefix/bin/vendange-devtools" --offscreen --frames 420) || fail "the installed tools did not run"
grep -q "the order test scene is loaded" <<<"$out" || fail "the tools did not load the order test scene: $out"
[ "$(sums)" = "$before" ] || fail "the tools changed the player's save"
for player in "$XDG_DATA_HOME/vendange" "$XDG_DATA_HOME/./vendange/"; do
  if "$prefix/bin/vendange-devtools" --offscreen --frames 10 --save-dir "$player" 2>/dev/null; then
    fail "the tools ran on the player's save folder, given as $player"
  fi
done
[ "$(sums)" = "$before" ] || fail "the refused run changed the player's save"
pretty=$(echo '{"a":[1],"b":"x"}' | "$prefix/bin/vendange-devtools" prettify)
[ "$pretty" = $'{\n  "a": [\n    1\n  ],\n  "b": "x"\n}' ] || fail "prettify gave: $pretty"
echo "installed, ran from the prefix, saved to the data folder"
