#!/usr/bin/env bash
# Installs Orlenta into a temporary DESTDIR, checks the installed files and the
# desktop data, then starts the installed program offscreen as an unprivileged
# user and has it search for 乾 and open 乾为天 from its installed database:
# once as it is, once where the browser sandbox cannot be set up.
#   installed_program_test.sh <build dir> <application id> <icon sizes, as 16/32/...>
#                             <expected panel: hidden | any> <test driver plugin>
#                             <without_sandbox_support> <window icon sizes, as 16/32/...>
set -euo pipefail
build=$1
app_id=$2
icon_sizes=$3
panel=$4
driver=$5
without_sandbox=$6
window_icon_sizes=$7
source "$(dirname "$0")/build_facts.sh"
icon_sizes_from "$icon_sizes"

work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
chmod 755 "$work"
root=$work/root

# --- Install ---------------------------------------------------------------
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null

usr=$root/usr
expected=(
  lib/orlenta/orlenta
  lib/orlenta/六十四.mdb
  lib/orlenta/orlenta-webengine.so
  lib/orlenta/orlenta-network.so
  lib/orlenta/orlenta-printing.so
  lib/orlenta/orlenta-browser
  bin/orlenta
  share/applications/$app_id.desktop
  share/metainfo/$app_id.metainfo.xml
  share/icons/hicolor/scalable/apps/$app_id.svg
  share/doc/orlenta/README.md
  share/doc/orlenta/LICENSE
  share/doc/orlenta/TEXTS.md
  share/doc/orlenta/LICENSE-texts.txt
  share/doc/orlenta/COMMENTARIES.md
  share/doc/orlenta/LICENSE-commentaries.txt
  share/doc/orlenta/copyright
)
for size in "${sizes[@]}"; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for file in "${expected[@]}"; do
  [ -e "$usr/$file" ] || fail "not installed: $file"
done
[ -x "$usr/lib/orlenta/orlenta" ] || fail "the program is not executable"
[ -L "$usr/bin/orlenta" ] || fail "bin/orlenta is not a symbolic link"
[ "$(readlink "$usr/bin/orlenta")" = ../lib/orlenta/orlenta ] ||
  fail "bin/orlenta points at $(readlink "$usr/bin/orlenta")"
for size in "${sizes[@]}"; do
  png=$usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  # PNG header: width and height are the big-endian words at bytes 16 and 20.
  dims=$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')
  [ "$dims" = "$(printf '%08x%08x' "$size" "$size")" ] || fail "$png is not ${size}x${size}"
done
grep -q '^Icon='"$app_id"'$' "$usr/share/applications/$app_id.desktop" || fail "desktop Icon"
grep -q '^Exec=orlenta$' "$usr/share/applications/$app_id.desktop" || fail "desktop Exec"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
  "$usr/share/metainfo/$app_id.metainfo.xml" || fail "metainfo launchable"
echo "installed files: ok"

# --- Desktop data validates silently --------------------------------------
out=$(desktop-file-validate "$usr/share/applications/$app_id.desktop" 2>&1) ||
  fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate says: $out"
appstreamcli validate --no-net "$usr/share/metainfo/$app_id.metainfo.xml" ||
  fail "appstreamcli validate"
echo "desktop entry and AppStream data: valid"

# --- The name and summary a software centre shows in Chinese ----------------
# appstreamcli reads metainfo from /usr/share/metainfo only: in a mount
# namespace of its own, the installed directory takes that place. The
# language comes from LANGUAGE, so no Chinese locale needs to be generated.
appstream_in() {
  local language=$1 cache
  cache=$(mktemp -d "$work/appstream-cache.XXXXXX")
  env -i PATH=/usr/bin:/bin HOME="$work" LANG=C.UTF-8 LANGUAGE="$language" \
    unshare --map-root-user --mount sh -c \
    'mount --bind "$1" /usr/share/metainfo && appstreamcli get --no-cache --cachepath "$2" "$3"' \
    sh "$usr/share/metainfo" "$cache" "$app_id" ||
    fail "appstreamcli get under $language"
}
check_appstream_name() {
  local language=$1 name=$2 summary=$3 shown
  shown=$(appstream_in "$language")
  grep -qF -- ": $name" <<<"$shown" || fail "AppStream name under $language: $shown"
  grep -qF -- ": $summary" <<<"$shown" || fail "AppStream summary under $language: $shown"
}
check_appstream_name C Orlenta "Look up the sixty-four hexagrams of the Book of Changes"
check_appstream_name zh_CN 六十四卦查询 查阅《周易》六十四卦
check_appstream_name zh_TW 六十四卦查詢 查閱《周易》六十四卦
echo "AppStream name and summary in English, simplified and traditional Chinese: ok"

# --- The installed program, run by a user who cannot write its directory ---
chmod -R a-w "$usr/lib/orlenta"
plugins=$work/plugins
mkdir -p "$plugins/generic" "$work/bin"
cp "$driver" "$plugins/generic/"
cp "$without_sandbox" "$work/bin/"
home=$work/home
mkdir -p "$home/runtime"
chmod 700 "$home/runtime"
chmod -R a+rX "$plugins" "$root" "$work/bin"

run_as=()
user=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
  chown -R nobody "$home"
  run_as=(runuser -u nobody --)
  user=nobody
fi
# What the driver checks, in its plugin parameters (fields split by ':'):
# the application id and icon sizes, the panel's expected outcome (with
# "hidden" it waits for that before it closes the program) and, since only
# root turns the browser sandbox off, that this user's helpers keep it.
driver_plugin="orlentatestdriver:appId=$app_id:iconSizes=$window_icon_sizes:panel=$panel:sandbox=kept"

# run_installed <what> [wrapper...]: the program, its driver, exit code 0.
run_installed() {
  local what=$1
  shift
  local before after code log=$work/program.log
  before=$(ls -A "$usr/lib/orlenta")
  set +e
  # A clean environment, as a fresh desktop session has: nothing turns the
  # browser sandbox off.
  (cd / && timeout 120 "${run_as[@]}" "$@" env -i PATH=/usr/bin:/bin LANG=C.UTF-8 \
    HOME="$home" XDG_RUNTIME_DIR="$home/runtime" \
    QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH="$plugins" QT_QPA_GENERIC_PLUGINS="$driver_plugin" \
    "$usr/bin/orlenta") >"$log" 2>&1
  code=$?
  set -e
  cat "$log"
  [ "$code" -eq 0 ] || fail "$what: the installed program ended with $code"
  grep -q '^test driver: opened 本卦：乾为天$' "$log" || fail "$what: the driver did not finish"
  if [ "$panel" = hidden ]; then
    # An address that cannot be reached never starts the browser.
    grep -q '^test driver: advertisement panel hidden$' "$log" || fail "$what: panel not hidden"
    grep -q '^test driver: no browser started for the unreachable panel$' "$log" ||
      fail "$what: browser processes not checked"
  else
    grep -q 'sandbox not turned off$' "$log" || fail "$what: browser sandbox not checked"
  fi
  after=$(ls -A "$usr/lib/orlenta")
  [ "$before" = "$after" ] || fail "$what: the program directory changed: $after"
  echo "installed program as $user, $what: ok"
}

run_installed "with the browser sandbox"
run_installed "without sandbox support" "$work/bin/$(basename "$without_sandbox")"
