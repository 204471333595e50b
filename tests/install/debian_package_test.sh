#!/usr/bin/env bash
# Builds the Debian package with CPack into a temporary directory and checks
# its control fields and its files.
#   debian_package_test.sh <build dir> <version>
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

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
for library in libqt6widgets6 libqt6webenginewidgets6 libsqlite3-0 libc6; do
  grep -q "\b$library\b" <<<"$depends" || fail "Depends lacks $library: $depends"
done
recommends=$(field Recommends)
for package in fonts-noto-cjk qt6-translations-l10n; do
  grep -q "\b$package\b" <<<"$recommends" || fail "Recommends lacks $package: $recommends"
done

contents=$(dpkg-deb -c "$deb")
for file in ./usr/lib/orlenta/orlenta ./usr/lib/orlenta/六十四.mdb \
            ./usr/share/applications/org.orlenta.Orlenta.desktop \
            ./usr/share/metainfo/org.orlenta.Orlenta.metainfo.xml \
            ./usr/share/icons/hicolor/16x16/apps/org.orlenta.Orlenta.png \
            ./usr/share/doc/orlenta/LICENSE; do
  grep -qF " $file" <<<"$contents" || fail "not in the package: $file"
done
grep -qF './usr/bin/orlenta -> ../lib/orlenta/orlenta' <<<"$contents" || fail "bin/orlenta link"
odd=$(grep -E '^-' <<<"$contents" | grep -v -E '^-rw-r--r-- root/root|^-rwxr-xr-x root/root' || true)
[ -z "$odd" ] || fail "files not owned by root or with odd modes: $odd"
echo "debian package: ok"
