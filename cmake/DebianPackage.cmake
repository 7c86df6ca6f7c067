# The Debian package: `cpack -G DEB` in the build folder packs what `cmake --install` lays out
# (the program folder with its templates and help, the quorvel link, the desktop entry and the icon) under /usr, and takes
# the package's library dependencies from what the program and the function library link.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "graphs of functions of one variable")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Quorvel draws graphs of functions of one variable: type an expression in X, pick the X "
    "range, colour, width and dots or lines, and the curves are drawn over graduated axes. "
    "The interface is in Chinese.")
if(NOT CPACK_PACKAGE_CONTACT)
    set(CPACK_PACKAGE_CONTACT "Quorvel maintainers <maintainers@quorvel.example>")
endif()
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The interface needs a font with Chinese glyphs, and Qt's own dialogs their Chinese texts.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei | fonts-noto-cjk, qt6-translations-l10n")

include(CPack)
