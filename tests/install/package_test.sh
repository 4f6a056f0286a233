#!/usr/bin/env bash
# Installs a build into a staging folder and packs it as a .deb, then checks what users and
# Debian's tools see: every file in its place, libkoyomi by its soname and usable through
# pkg-config, the staged programs finding their library and the program its modules, and no
# fault found by lintian, desktop-file-validate or appstreamcli.
# Usage: package_test.sh <build folder>
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/lorvane-package.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }

# lintian warnings this package keeps, each for a reason:
#  - link-to-shared-library-in-wrong-package, package-name-doesnt-match-sonames: one package
#    holds the program and the library with its development link, header and pkg-config
#    file, instead of separate libkoyomi1 and libkoyomi-dev packages.
#  - maintscript-calls-ldconfig: CPack adds these calls whenever a library goes to /usr/lib;
#    the package also has the ldconfig trigger, so the calls only repeat its work.
kept_warnings='link-to-shared-library-in-wrong-package|package-name-doesnt-match-sonames|maintscript-calls-ldconfig'

prefix=$(cached CMAKE_INSTALL_PREFIX)
libdir=$(cached CMAKE_INSTALL_LIBDIR)
sanitize=$(cached LV_SANITIZE)
stage=$work/stage
root=$stage$prefix
export ASAN_OPTIONS=detect_leaks=0

echo "== cmake --install into $stage"
DESTDIR=$stage cmake --install "$build" >/dev/null
for f in bin/Lorvane bin/lvcal bin/lvcal-pdf share/man/man1/lvcal-pdf.1.gz "$libdir/libkoyomi.so.1" "$libdir/libkoyomi.so" \
         include/koyomi.h "$libdir/pkgconfig/koyomi.pc" share/applications/lorvane.desktop \
         share/metainfo/jp.lorvane.Lorvane.metainfo.xml share/icons/hicolor/scalable/apps/lorvane.svg \
         share/man/man1/Lorvane.1.gz share/man/man1/lvcal.1.gz \
         share/man/ja/man1/Lorvane.1.gz share/man/ja/man1/lvcal.1.gz \
         share/doc/lorvane/copyright share/doc/lorvane/changelog.gz share/doc/lorvane/html/index.html; do
    [[ -e $root/$f ]] || fail "not installed: $prefix/$f"
done
for size in 16 22 24 32 48 64 128 256; do
    icon=$root/share/icons/hicolor/${size}x$size/apps/lorvane.png
    [[ $(identify -format %wx%h "$icon" 2>/dev/null) == "${size}x$size" ]] || fail "icon $icon"
done
modules=(lorvane-sound lorvane-print lorvane-ical)
for module in "${modules[@]}"; do
    [[ -f $root/$libdir/lorvane/$module.so ]] || fail "module not installed: $prefix/$libdir/lorvane/$module.so"
    # Everything the module needs is there, and its entry point is its only export.
    unresolved=$(ldd -r "$root/$libdir/lorvane/$module.so" 2>&1 | grep -E 'not found|undefined symbol' || true)
    [[ -z $unresolved ]] || fail "$module: $unresolved"
    exports=$(nm -D --defined-only "$root/$libdir/lorvane/$module.so" | awk '$2 == "T" { print $3 }')
    [[ $exports == Lorvane* && $exports != *$'\n'* ]] || fail "$module exports: $exports"
done
# What only the modules need is not linked into the program, nor Qt Network (with its
# Kerberos and proxy libraries): the single-instance socket is the program's own.
linked=$(readelf -d "$root/bin/Lorvane")
for library in libQt6Multimedia libQt6PrintSupport libical libQt6Network; do
    [[ $linked != *"[$library"* ]] || fail "Lorvane links $library"
done
soname=$(objdump -p "$root/$libdir/libkoyomi.so.1" | awk '$1 == "SONAME" { print $2 }')
[[ $soname == libkoyomi.so.1 ]] || fail "libkoyomi soname is '$soname'"

echo "== another program builds against koyomi through pkg-config"
flags=$(PKG_CONFIG_SYSROOT_DIR= PKG_CONFIG_PATH=$root/$libdir/pkgconfig pkg-config --cflags --libs koyomi)
[[ $sanitize == ON ]] && flags+=" -fsanitize=address,undefined"
# shellcheck disable=SC2086 # the flags are words
cc -o "$work/caller" "$here/koyomi_caller.c" $flags
[[ $(LD_LIBRARY_PATH=$root/$libdir "$work/caller") == "1 1 6 5" ]] || fail "koyomi through pkg-config"

echo "== the staged lvcal finds its library"
"$root/bin/lvcal" 2025-02 >"$work/lvcal.out" 2>"$work/lvcal.err"
grep -q '旧 1月 6日 癸卯 赤口' "$work/lvcal.out" || fail "lvcal printed no almanac: $(cat "$work/lvcal.err")"
[[ ! -s $work/lvcal.err ]] || fail "lvcal complained: $(cat "$work/lvcal.err")"
"$root/bin/lvcal" --pdf "$work/month.pdf" 2025-02 || fail "lvcal --pdf from the stage"
[[ $(head -c 4 "$work/month.pdf") == %PDF ]] || fail "lvcal --pdf wrote no PDF"
helper=$root/$(cached CMAKE_INSTALL_LIBEXECDIR)/lorvane/lvcal-ics
[[ -x $helper && ! -e $root/bin/lvcal-ics ]] || fail "lvcal-ics is not among the helper programs"
"$root/bin/lvcal" --ics 2025-02-01 2025-02-01 --kyureki >"$work/koyomi.ics" 2>"$work/ics.err" \
    || fail "lvcal --ics from the stage: $(cat "$work/ics.err")"
grep -q '^SUMMARY:旧1月4日' "$work/koyomi.ics" || fail "lvcal --ics found no almanac: $(cat "$work/ics.err")"

echo "== the staged program loads its library and keeps the user's files in the XDG folders"
mkdir -m 0700 "$work/runtime"
XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
    QT_QPA_PLATFORM=offscreen "$root/bin/Lorvane" &
program=$!
loaded() { grep -q "$root/$libdir/libkoyomi.so.1.0.0" "/proc/$program/maps" 2>/dev/null; }
for ((i = 0; i < 600; i++)); do loaded && break; sleep 0.1; done
if ! loaded; then
    kill -KILL "$program"
    fail "the staged Lorvane did not load $prefix/$libdir/libkoyomi.so.1"
fi
kill -TERM "$program"
wait "$program" || fail "the staged Lorvane ended with $?"
grep -q '^WinWidth=' "$work/config/Lorvane/Lorvane.INI" || fail "no settings in XDG_CONFIG_HOME"
[[ -d $work/data/Lorvane ]] || fail "no data folder in XDG_DATA_HOME"

echo "== the staged program loads a module at its first use, from the module folder"
# Today's notice at start with a sound: the file is no WAV, so after loading the sound
# module the default sound rings. Printing and iCalendar are not used, so not loaded.
mkdir -p "$work/notice/config/Lorvane" "$work/notice/data/Lorvane"
mkdir -m 0700 "$work/notice/runtime"
echo "not a sound" >"$work/notice/chime.wav"
# The program's clock is set, so that the note is today's even across midnight.
printf '[Option]\r\nMsgShow=1\r\nMsgSound=%s\r\n[Test]\r\nDebugTime=2024/05/08 10:00:00\r\n' \
    "$work/notice/chime.wav" >"$work/notice/config/Lorvane/Lorvane.INI"
printf '0020240508=today\r\n' >"$work/notice/data/Lorvane/LV_DATA.TXT"
XDG_RUNTIME_DIR=$work/notice/runtime XDG_CONFIG_HOME=$work/notice/config \
    XDG_DATA_HOME=$work/notice/data QT_QPA_PLATFORM=offscreen "$root/bin/Lorvane" &
program=$!
mapped() { grep -q "$1" "/proc/$program/maps" 2>/dev/null; }
for ((i = 0; i < 600; i++)); do mapped "$root/$libdir/lorvane/lorvane-sound.so" && break; sleep 0.1; done
mapped "$root/$libdir/lorvane/lorvane-sound.so" || { kill -KILL "$program"; fail "the staged Lorvane did not load its sound module"; }
for library in lorvane-print lorvane-ical libQt6PrintSupport libical; do
    mapped "/$library" && { kill -KILL "$program"; fail "the staged Lorvane loaded $library before its use"; }
done
kill -KILL "$program"
wait "$program" 2>/dev/null || true

echo "== desktop entry and AppStream metainfo"
desktop-file-validate "$root/share/applications/lorvane.desktop"
appstreamcli validate --no-net "$root/share/metainfo/jp.lorvane.Lorvane.metainfo.xml"

echo "== cpack -G DEB"
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/lorvane_*.deb)
# Whole outputs into variables: grep -q would end a pipe early and fail the writer.
[[ $(dpkg-deb -f "$deb" Depends) == *libqt6widgets6* ]] || fail "Depends lacks the Qt libraries"
[[ $(dpkg-deb -f "$deb" Maintainer) == 'Lorvane developers <dev@lorvane.jp>' ]] || fail "Maintainer"
contents=$(dpkg-deb -c "$deb")
[[ $contents == *" ./usr/$libdir/libkoyomi.so.1 -> libkoyomi.so.1.0.0"* ]] \
    || fail "the package lacks libkoyomi.so.1"
for module in "${modules[@]}"; do
    [[ $contents == *" ./usr/$libdir/lorvane/$module.so"* ]] || fail "the package lacks $module"
done

echo "== lintian"
lintian --no-tag-display-limit "$deb" 2>&1 | grep -v '^running with root privileges' | tee "$work/lintian.out" || true
if grep -q '^E:' "$work/lintian.out"; then fail "lintian errors"; fi
new_warnings=$(grep '^W:' "$work/lintian.out" | grep -Ev ": ($kept_warnings) " || true)
[[ -z $new_warnings ]] || fail "lintian warnings not explained here: $new_warnings"
echo "package checks passed"
