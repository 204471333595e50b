#!/usr/bin/env bash
# Builds the Debian package with CPack into a temporary directory and checks
# its control fields and its files; then installs it with dpkg into a root
# directory of its own, runs the program there as root (so it writes its
# update.ini beside itself), removes the package and checks that nothing of
# it is left.
#   debian_package_test.sh <build dir> <version> <application id>
#                          <icon sizes, as 16/32/...> <test driver plugin>
#                          <window icon sizes, as 16/32/...>
set -euo pipefail
build=$1
version=$2
app_id=$3
icon_sizes=$4
driver=$5
window_icon_sizes=$6
source "$(dirname "$0")/build_facts.sh"
icon_sizes_from "$icon_sizes"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work" >/dev/null)
arch=$(dpkg --print-architecture)
deb=$work/orlenta_${version}_${arch}.deb
[ -f "$deb" ] || fail "no $deb; made: $(ls "$work")"
dpkg-deb -I "$deb"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = orlenta ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
description=$(field Description)
[[ "${description%%$'\n'*}" == *hexagrams* ]] || fail "Description: $description"
[[ "$description" == *$'\n'*Orlenta* ]] || fail "no long description: $description"
depends=$(field Depends)
for library in libqt6widgets6 libqt6webenginewidgets6 libqt6network6 libqt6printsupport6 libsqlite3-0 libc6; do
  grep -q "\b$library\b" <<<"$depends" || fail "Depends lacks $library: $depends"
done
recommends=$(field Recommends)
for package in fonts-noto-cjk qt6-translations-l10n; do
  grep -q "\b$package\b" <<<"$recommends" || fail "Recommends lacks $package: $recommends"
done

contents=$(dpkg-deb -c "$deb")
packaged=(./usr/lib/orlenta/orlenta ./usr/lib/orlenta/六十四.mdb ./usr/lib/orlenta/orlenta-webengine.so
          ./usr/lib/orlenta/orlenta-network.so ./usr/lib/orlenta/orlenta-printing.so
          ./usr/lib/orlenta/orlenta-browser
          "./usr/share/applications/$app_id.desktop"
          "./usr/share/metainfo/$app_id.metainfo.xml"
          "./usr/share/icons/hicolor/scalable/apps/$app_id.svg"
          ./usr/share/doc/orlenta/LICENSE)
for size in "${sizes[@]}"; do
  packaged+=("./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for file in "${packaged[@]}"; do
  grep -qF " $file" <<<"$contents" || fail "not in the package: $file"
done
grep -qF './usr/bin/orlenta -> ../lib/orlenta/orlenta' <<<"$contents" || fail "bin/orlenta link"
odd=$(grep -E '^-' <<<"$contents" | grep -v -E '^-rw-r--r-- root/root|^-rwxr-xr-x root/root' || true)
[ -z "$odd" ] || fail "files not owned by root or with odd modes: $odd"
postrm=$(dpkg-deb --ctrl-tarfile "$deb" | tar -tvf - ./postrm) || fail "no postrm in the package"
[[ "$postrm" == -rwxr-xr-x* ]] || fail "postrm: $postrm"
echo "debian package: ok"

# --- Install, run as root, remove ------------------------------------------
# dpkg keeps this root's own package database; the maintainer scripts run
# without a chroot and find the root in DPKG_ROOT, as with any --root install.
[ "$(id -u)" -eq 0 ] || fail "installing the package needs root"
system=$work/system
mkdir -p "$system/var/lib/dpkg/info" "$system/var/lib/dpkg/updates" "$system/var/lib/dpkg/triggers"
: >"$system/var/lib/dpkg/status"
# (Its database knows no other package: the dependency warnings are expected.)
dpkg_in_root() {
  dpkg --root="$system" --log=/dev/null --force-script-chrootless --force-depends "$@" \
    >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg $*"; }
}
dpkg_in_root --install "$deb"
program_directory=$system/usr/lib/orlenta
[ -x "$program_directory/orlenta" ] || fail "the program was not installed"

plugins=$work/plugins
mkdir -p "$plugins/generic"
cp "$driver" "$plugins/generic/"
home=$work/home
mkdir -p "$home/runtime"
chmod 700 "$home/runtime"
set +e
(cd / && timeout 120 env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$home" XDG_RUNTIME_DIR="$home/runtime" \
  QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH="$plugins" \
  QT_QPA_GENERIC_PLUGINS="orlentatestdriver:appId=$app_id:iconSizes=$window_icon_sizes" \
  "$program_directory/orlenta") >"$work/program.log" 2>&1
code=$?
set -e
[ "$code" -eq 0 ] || { cat "$work/program.log"; fail "the installed program ended with $code"; }
grep -q '^test driver: opened 本卦：乾为天$' "$work/program.log" || fail "the driver did not finish"
[ -f "$program_directory/update.ini" ] || fail "the program run as root wrote no update.ini"
# The installed, stripped module passes the check the browser host makes
# before loading it (the host, its input closed, loads it and ends with 0);
# a copy of it cut short beside a copy of the host is refused with one line.
run_host() {
  (cd / && timeout 60 env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$home" XDG_RUNTIME_DIR="$home/runtime" \
    QT_QPA_PLATFORM=offscreen "$1" </dev/null) >"$work/host.log" 2>&1
}
set +e
run_host "$program_directory/orlenta-browser"
code=$?
set -e
[ "$code" -eq 0 ] && ! grep -q 'not loaded' "$work/host.log" ||
  { cat "$work/host.log"; fail "the installed module was refused or the host ended with $code"; }
cut_copy=$work/cut
mkdir -p "$cut_copy"
cp "$program_directory/orlenta-browser" "$cut_copy/"
head -c "$(($(stat -c %s "$program_directory/orlenta-webengine.so") / 2))" "$program_directory/orlenta-webengine.so" \
  >"$cut_copy/orlenta-webengine.so"
set +e
run_host "$cut_copy/orlenta-browser"
code=$?
set -e
[ "$code" -eq 1 ] && grep -q 'orlenta-webengine.so not loaded: cut short' "$work/host.log" ||
  { cat "$work/host.log"; fail "a cut copy of the installed module: host ended with $code"; }
echo "installed module: whole, and a cut copy of it refused"

# What an interrupted rewrite of update.ini and another session may leave.
touch "$program_directory/.update.ini.tmp4242-0" "$program_directory/klxd.she"

dpkg_in_root --remove orlenta
[ ! -e "$program_directory" ] || fail "left after remove: $(ls -A "$program_directory")"
[ ! -e "$system/usr/bin/orlenta" ] || fail "left after remove: /usr/bin/orlenta"
dpkg_in_root --purge orlenta
echo "installed as root, run, removed: /usr/lib/orlenta is gone"

# A file of the user's own in the directory stays, and with it the directory.
dpkg_in_root --install "$deb"
echo "mine" >"$program_directory/notes.txt"
touch "$program_directory/update.ini"
dpkg_in_root --purge orlenta
[ "$(ls -A "$program_directory")" = notes.txt ] ||
  fail "purge with a foreign file left: $(ls -A "$program_directory")"
echo "purged with a foreign file: only that file is left"
