# `cpack -G DEB` in the build folder makes a Debian package of what `cmake --install`
# installs, under /usr. Build it from a release build: the package's dependencies are read
# from the programs themselves (dpkg-shlibdeps), so a sanitizer build would ask for the
# sanitizer libraries.
set(CPACK_PACKAGE_NAME tessaly)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Tessaly developers <developers@tessaly.invalid>"
    CACHE STRING "The package's maintainer, as NAME <MAIL>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "player and workshop for QOR tile-based adventure worlds")
set(CPACK_PACKAGE_DESCRIPTION
    "Tessaly plays QOR worlds: tile-based adventure games kept in binary world\n"
    "files (.qor), with scripted objects, sound and music. A running game can be\n"
    "saved (.sav) and restored, and every game is recorded for replay. The player\n"
    "holds an editor for making worlds.\n"
    "\n"
    "Two command-line tools come with it for world authors: tessaly-world shows a\n"
    "world's header and boards (info, dump), renders a board as a picture\n"
    "(render), checks a world for what would go wrong in play (check), builds a\n"
    "world from its text source and back (build, decompile) and publishes it as a\n"
    "web page (web); tessaly-run plays a world without a window, from a key script\n"
    "or a recording, and reports what happened.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The programs live in /usr/bin, beside tools for authors: not the games section, whose
# programs go to /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
