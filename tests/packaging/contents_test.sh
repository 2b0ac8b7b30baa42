#!/usr/bin/env bash
# The package carries exactly what `cmake --install` installs, plus Debian's copyright,
# changelog and manual pages; its control fields come from the project.
# Usage: contents_test.sh <build dir> <package dir> <version> "<program;...>"
set -euo pipefail
build="$1" deb=$(ls "$2"/*.deb) version="$3"
IFS=';' read -r -a programs <<< "$4"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

DESTDIR="$tmp/install" cmake --install "$build" --prefix /usr > /dev/null
(cd "$tmp/install" && find . -type f -o -type l | sed 's|^\./||' | sort) > "$tmp/installed"
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '/$' | sort > "$tmp/packaged"
grep -vE '^usr/share/(doc/speech-games/(copyright|changelog\.gz)|man/man1/[a-z]+\.1\.gz)$' "$tmp/packaged" \
  > "$tmp/packaged-programs"
diff -u "$tmp/installed" "$tmp/packaged-programs" || fail "the package and the install differ"

multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
expected=(usr/share/doc/speech-games/copyright usr/share/doc/speech-games/changelog.gz
          usr/lib/$multiarch/speech-games/vcl_sound.so)
for p in "${programs[@]}"; do
  id=org.speechgames.$p
  expected+=(usr/bin/$p usr/share/man/man1/$p.1.gz usr/share/applications/$id.desktop
             usr/share/metainfo/$id.metainfo.xml usr/share/icons/hicolor/scalable/apps/$id.svg)
  for s in 16 24 32 48 64 128 256; do expected+=(usr/share/icons/hicolor/${s}x$s/apps/$id.png); done
  [[ $p == storygame ]] && expected+=(usr/share/storygame/NOTIFY.WAV)
done
printf '%s\n' "${expected[@]}" | sort > "$tmp/expected"
diff -u "$tmp/expected" "$tmp/packaged" || fail "the package does not hold the expected files"

# Each desktop entry starts its program and names its icon; each metainfo names the entry.
dpkg-deb -x "$deb" "$tmp/root"
for p in "${programs[@]}"; do
  id=org.speechgames.$p
  entry="$tmp/root/usr/share/applications/$id.desktop" meta="$tmp/root/usr/share/metainfo/$id.metainfo.xml"
  [[ $(sed -n '/^\[Desktop Entry\]/,/^\[/ s/^Exec=//p' "$entry") == "$p" ]] || fail "$id.desktop: Exec is not '$p'"
  # Its actions start the switch modes, named in Russian for the menu.
  actions=$(sed -n 's/^Exec=//p' "$entry" | tail -n +2 | tr '\n' ' ')
  [[ $actions == "$p --scan $p --step " ]] || fail "$id.desktop: the actions start '$actions'"
  grep -q '^Name\[ru\]=Одной кнопкой$' "$entry" && grep -q '^Name\[ru\]=Двумя кнопками$' "$entry" ||
    fail "$id.desktop: the actions are not named for the menu"
  [[ -x $tmp/root/usr/bin/$p ]] || fail "usr/bin/$p is not executable"
  [[ $(sed -n 's/^Icon=//p' "$entry") == "$id" ]] || fail "$id.desktop: Icon is not '$id'"
  grep -q "<id>$id</id>" "$meta" || fail "$id.metainfo.xml: wrong id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$meta" || fail "$id.metainfo.xml: wrong launchable"
  grep -q "<binary>$p</binary>" "$meta" || fail "$id.metainfo.xml: wrong binary"
  grep -q "<release version=\"$version\"" "$meta" || fail "$id.metainfo.xml: no release $version"
done

# Nothing runs at install time: no maintainer scripts, no triggers.
control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | sort | tr '\n' ' ')
[[ $control == "control md5sums " ]] || fail "control archive holds: $control"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == speech-games ]] || fail "package name '$(field Package)'"
[[ $(field Version) == "$version" ]] || fail "version '$(field Version)', expected $version"
[[ $(field Maintainer) =~ ^[^@\<]+\ \<[^@\>]+@[^@\>]+\.[a-z]+\>$ ]] || fail "maintainer '$(field Maintainer)'"
depends=$(field Depends)
libs=(libqt6widgets6 libc6 fonts-liberation2)
# The story game's sound layer, wherever it is linked or loaded from.
[[ " ${programs[*]} " == *" storygame "* ]] && libs+=(libpulse0)
for lib in "${libs[@]}"; do
  [[ $depends == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done
[[ -n $(field Description | sed -n 2p) ]] || fail "no extended description"
echo "PASS: $(basename "$deb") holds the installed set and Debian's documents"
