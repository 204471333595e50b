# The Debian package: `cpack -G DEB` in the build directory makes
# orlenta_<version>_<arch>.deb from the install rules, installed under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orlenta)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Orlenta authors")
set(CPACK_PACKAGE_CONTACT "The Orlenta authors <maintainers@orlenta.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reference to the sixty-four hexagrams of the Book of Changes")
# The long description under the summary line, one control-file line each.
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Orlenta is a desktop reference to the sixty-four hexagrams of the Book of"
  "Changes (Zhouyi) for Chinese readers. Type a hexagram's name and pick it from"
  "the matches: a window draws its six lines, names every line position, shows"
  "the natures of its two trigrams, its judgement, image text and line texts."
  "The derived hexagrams open in windows of their own beside it.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ORLENTA_HOMEPAGE})
# Depends: computed by dpkg-shlibdeps from the libraries the program links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Chinese font the windows are laid out for, and Qt's own Chinese texts.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# On remove and purge, what the program wrote into /usr/lib/orlenta.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/tools/debian/postrm)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_SOURCE_IGNORE_FILES "/build/;/\\\\.git/")
include(CPack)
