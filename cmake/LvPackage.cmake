# `cpack -G DEB`: one Debian package "lorvane" with the program, lvcal and the koyomi library
# with its development files, installed under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lorvane)
set(CPACK_PACKAGE_VENDOR "Lorvane developers")
set(CPACK_PACKAGE_CONTACT "Lorvane developers <dev@lorvane.jp>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "calendar and notes with moon phases, holidays and the Japanese almanac")
# The long description below the summary line; CPack indents it for the control file.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Lorvane shows a month calendar with the moon of every day, the Japanese
national holidays and a mark on each day that has notes. A week view holds
the notes of each day in four categories, one composed from the almanac:
the old lunisolar date, the six-day cycle, the sexagenary day and the solar
terms. Memo pages, a search over all notes and a notice of today's notes
complete it. The user interface is in Japanese.

The package also holds lvcal, which prints the calendar in a terminal or
as PDF pages, and
the almanac library libkoyomi with its C header and pkg-config file.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://lorvane.jp/")
# Dependencies from the binaries themselves; the shlibs entry for libkoyomi. Its ldconfig
# trigger is ours: CPack only adds maintainer scripts that call ldconfig.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
file(WRITE ${PROJECT_BINARY_DIR}/debian-control/triggers "activate-noawait ldconfig\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_BINARY_DIR}/debian-control/triggers)
# Qt's own buttons in Japanese, and a Japanese font for the windows.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-translations-l10n, fonts-ipafont-gothic | fonts-japanese-gothic")

include(CPack)
