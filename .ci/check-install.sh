#!/usr/bin/env bash
# CI: the program as a Linux desktop installs it. Installs the README's test build (build/,
# or $BRENVIK_BUILD_DIR) into a staging prefix and, as an unprivileged user with a new empty
# home, runs the command line and the window from there; validates the desktop files and
# builds the Debian package. The staging tree must come out unchanged and nothing may be
# written outside the home.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BRENVIK_BUILD_DIR:-$root/build}
id=example.talvenmoore.brenvik
user=brenvik-ci

fail() {
  echo "check-install: $*" >&2
  exit 1
}

[ -f "$build/CMakeCache.txt" ] || fail "no build in $build (run scripts/test.sh first)"
# A no-op after the README's test command; builds what is missing otherwise.
cmake --build "$build" --parallel "$(nproc)" --target brenvik brenvik-cli brenvik_icons >/dev/null

work=$(mktemp -d /tmp/brenvik-install.XXXXXX)
chmod 755 "$work"
cleanup() {
  local pid
  for pid in ${window_pid:-} ${xvfb_pid:-}; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

echo "-- install into a staging prefix"
prefix=$work/stage/usr
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/brenvik bin/brenvik-cli share/brenvik/SysData/Qel.dat \
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/mime/packages/$id.xml \
  share/icons/hicolor/scalable/apps/$id.svg share/man/man1/brenvik.1 share/man/man1/brenvik-cli.1; do
  [ -f "$prefix/$f" ] || fail "not installed: $f"
done
for size in 16 22 24 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
  file "$png" | grep -q "PNG image data, $size x $size" || fail "icon $size: $(file "$png")"
done
[ -z "$(find "$prefix/share/brenvik" -type f ! -path '*/SysData/*')" ] || fail "more than SysData shipped"
chmod -R a+rX "$work/stage"
manifest() {
  (cd "$work/stage" && find . -printf '%M %u %s %p\n' | sort && find . -type f -print0 | sort -z |
    xargs -0 sha256sum)
}
manifest >"$work/stage-before"

echo "-- desktop files"
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
mkdir -p "$work/mime/packages"
cp "$prefix/share/mime/packages/$id.xml" "$work/mime/packages/"
XDG_DATA_HOME=$work update-mime-database "$work/mime" 2>"$work/mime.err" || fail "mime: $(cat "$work/mime.err")"
[ ! -s "$work/mime.err" ] || fail "mime: $(cat "$work/mime.err")"
grep -q 'application/x-brenvik-kvr:\*\.kvr' "$work/mime/globs2" || fail "no .kvr glob"
grep -q 'application/x-brenvik-qel:\*\.qel' "$work/mime/globs2" || fail "no .qel glob"
for page in brenvik brenvik-cli; do
  warnings=$(LC_ALL=C.UTF-8 groff -k -man -ww -z -Tutf8 "$prefix/share/man/man1/$page.1" 2>&1)
  [ -z "$warnings" ] || fail "$page.1: $warnings"
done

echo "-- the installed program as a user with an empty home"
home=$work/home
runtime=$work/runtime
if [ "$(id -u)" -eq 0 ]; then
  id "$user" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$user"
  as_user=(runuser -u "$user" --)
else
  user=$(id -un)
  as_user=()
fi
mkdir -m 700 "$home" "$runtime"
[ "$(id -u)" -eq 0 ] && chown "$user:" "$home" "$runtime"
# What a desktop session gives a program: HOME, PATH, the runtime folder, the display.
run() {
  "${as_user[@]}" env -i HOME="$home" PATH="$prefix/bin:/usr/bin:/bin" LANG=C.UTF-8 \
    XDG_RUNTIME_DIR="$runtime" ${DISPLAY:+DISPLAY="$DISPLAY"} "$@"
}
started=$(date +%s)
touch "$work/started"

[ "$(run brenvik-cli check)" = ok ] || fail "brenvik-cli check"
run brenvik-cli folders | grep -qx "settings	$home/.config/brenvik" || fail "settings folder"
multi=100,120,123,100,010,001,100,010,001,100,010,001,120
run brenvik-cli patterns "$multi" >"$work/patterns.txt"
pattern=$(awk 'NR == 2 { print $1 }' "$work/patterns.txt")
[ -n "$pattern" ] || fail "no patterns"
run brenvik-cli save-kvr "$multi" "$pattern" 1500 "$home/予想.kvr" >/dev/null
head -c 29 "$home/予想.kvr" | grep -q '^;Talvenmoore Data File (.kvr)' || fail "save-kvr"
run brenvik --version | grep -q '^Brenvik ' || fail "brenvik --version"
run brenvik --help | grep -q '^usage: brenvik' || fail "brenvik --help"

echo "-- the window opens the file given on its command line and closes from its menu"
# The display server runs as the caller, open to the user's program: no cookie file to share.
Xvfb -displayfd 3 -ac -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "no virtual display"
export DISPLAY=:$(cat "$work/display")
run brenvik "$home/予想.kvr" >"$work/window.log" 2>&1 &
window_pid=$!
wid=
for _ in $(seq 100); do
  wid=$(xdotool search --name 'Brenvik.*予想\.kvr' 2>/dev/null | head -n 1) && [ -n "$wid" ] && break
  sleep 0.2
done
[ -n "$wid" ] || fail "no window naming the file: $(cat "$work/window.log")"
echo "caption: $(xdotool getwindowname "$wid")"
sleep 1
mkdir -p "$build/screenshots"
import -window root "$build/screenshots/install-window.png"
# The File menu (Alt+F), then 終了(&X).
xdotool windowfocus --sync "$wid"
xdotool key --clearmodifiers alt+f
sleep 0.5
xdotool key x
for _ in $(seq 50); do kill -0 "$window_pid" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$window_pid" 2>/dev/null; then
  kill "$window_pid"
  fail "the window did not close from its menu"
fi
wait "$window_pid" || fail "the window ended with $?: $(cat "$work/window.log")"
[ -f "$home/.config/brenvik/Brenvik.ini" ] || fail "no settings under ~/.config/brenvik"
[ -d "$home/.local/share/brenvik/Temp" ] || fail "no data folder under ~/.local/share/brenvik"

echo "-- nothing written outside the home, the staging tree unchanged"
manifest >"$work/stage-after"
diff -u "$work/stage-before" "$work/stage-after" || fail "the staging tree changed"
# The user's files made since the start, anywhere it may write but its home.
strays=$(find /tmp /var/tmp /dev/shm "$runtime" -xdev -user "$user" -newer "$work/started" \
  ! -path "$home" ! -path "$home/*" ! -path "$runtime" 2>/dev/null || true)
[ -z "$strays" ] || fail "written outside the home: $strays"
echo "user's files:"
(cd "$home" && find . -path ./.cache -prune -o -print | sort)
echo "ran as $user in $(($(date +%s) - started)) s"

echo "-- Debian package"
(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/brenvik_*.deb)
dpkg-deb -c "$deb" | awk '{ print $6 }' >"$work/deb-files"
for f in ./usr/bin/brenvik ./usr/bin/brenvik-cli ./usr/share/brenvik/SysData/Qel.dat \
  ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
  ./usr/share/mime/packages/$id.xml ./usr/share/icons/hicolor/scalable/apps/$id.svg \
  ./usr/share/icons/hicolor/256x256/apps/$id.png ./usr/share/man/man1/brenvik.1; do
  grep -qxF "$f" "$work/deb-files" || fail "not in the package: $f"
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
echo "$depends" | grep -q 'libqt6widgets6' || fail "Depends names no Qt 6"
echo "$depends" | grep -q 'libcurl4' || fail "Depends names no curl"
echo "Section: $(dpkg-deb -f "$deb" Section)  Maintainer: $(dpkg-deb -f "$deb" Maintainer)"
echo "check-install passed"
