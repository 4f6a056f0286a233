#!/usr/bin/env bash
# Cross-builds koyomi.dll for 32-bit Windows and checks its export table: exactly the nine
# entry points under their undecorated names (the callers look them up by these names), and
# no import from a MinGW runtime DLL that a Windows machine does not have.
# Usage: dll_exports_test.sh <source folder>; exit 77 (skipped) without the cross compiler.
set -euo pipefail
cd "$1"
fail() { echo "FAIL: $*" >&2; exit 1; }
if ! command -v i686-w64-mingw32-g++ >/dev/null; then
    echo "i686-w64-mingw32-g++ not installed (Debian package g++-mingw-w64-i686): skipped"
    exit 77
fi

cmake --preset koyomi-dll >/dev/null
cmake --build --preset koyomi-dll
dll=build/koyomi-dll/bin/koyomi.dll
table=$(i686-w64-mingw32-objdump -p "$dll")

[[ $(i686-w64-mingw32-objdump -f "$dll") == *"architecture: i386"* ]] || fail "not a 32-bit DLL"
exports=$(sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' <<<"$table" | awk '/\[/ && NR > 1 { print $NF }' | sort)
expected=$(printf '%s\n' EtoDll KisetuDll KyuseiDll MoonDll MoonageDll RokuyoDll SekkiDll SetdataDll SunDll | sort)
if [[ $exports != "$expected" ]]; then
    echo "exported:"; echo "$exports"
    fail "the export table is not exactly the nine undecorated names"
fi

imports=$(awk '/DLL Name:/ { print tolower($3) }' <<<"$table" | sort -u)
echo "imports: $(tr '\n' ' ' <<<"$imports")"
while read -r name; do
    case $name in
    kernel32.dll | msvcrt.dll | user32.dll | advapi32.dll) ;;
    *) fail "koyomi.dll needs $name, which Windows does not provide" ;;
    esac
done <<<"$imports"
echo "koyomi.dll exports the nine names and needs only Windows' own DLLs"
