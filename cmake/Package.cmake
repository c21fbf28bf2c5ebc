# `cpack -G DEB` in the build folder makes a Debian package of what `cmake --install`
# installs, under /usr. Build it from a release build: the package's dependencies are read
# from the programs themselves (dpkg-shlibdeps), so a sanitizer build would ask for the
# sanitizer libraries.
set(CPACK_PACKAGE_NAME tessaly)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Tessaly developers" CACHE STRING "The package's maintainer")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "player for QOR tile-based adventure worlds")
set(CPACK_PACKAGE_DESCRIPTION
    "Tessaly plays QOR worlds: tile-based adventure games kept in binary world files\n"
    "(.qor), with scripted objects, sound and music. A running game can be saved (.sav)\n"
    "and restored.\n"
    "\n"
    "Besides the desktop program, the package holds two command-line tools for world\n"
    "authors: tessaly-world looks inside world files, and tessaly-run plays a world\n"
    "without a window, from a key script, and reports what happened.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
