# What `cmake --install` puts in place besides the desktop program's own files (installed
# by src/shell): the command-line tools, a manual page for each program, and the terms of
# the glyphs built into them.
install(TARGETS tessaly-run tessaly-world RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(MAN_PAGES tessaly-run.6 tessaly-world.6)
if(TESSALY_DESKTOP)
  list(APPEND MAN_PAGES tessaly.6)
endif()
foreach(page ${MAN_PAGES})
  configure_file(docs/man/${page}.in man/${page} @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/man/${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endforeach()

install(FILES assets/GLYPHS-LICENSE.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tessaly)
