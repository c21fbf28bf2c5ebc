# What `cmake --install` puts in place besides the desktop program's own files (installed
# by src/frontends/desktop): the command-line tools, a manual page for each program, the
# license, the terms of the glyphs built into them and the package's changelog.
install(TARGETS tessaly-run tessaly-world RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(MAN_PAGES tessaly-run.6 tessaly-world.6)
if(TESSALY_DESKTOP)
  list(APPEND MAN_PAGES tessaly.6)
endif()
# Installed compressed, as Debian keeps manual pages and changelogs; -n leaves the time
# out, so the same page gives the same bytes.
find_program(GZIP_PROGRAM gzip REQUIRED)
function(tessaly_gzip input output)
  add_custom_command(OUTPUT ${output} COMMAND ${GZIP_PROGRAM} -9nc ${input} > ${output}
                     DEPENDS ${input} VERBATIM)
endfunction()
set(COMPRESSED_DOCS)
foreach(page ${MAN_PAGES})
  configure_file(docs/man/${page}.in man/${page} @ONLY)
  tessaly_gzip(${CMAKE_BINARY_DIR}/man/${page} ${CMAKE_BINARY_DIR}/man/${page}.gz)
  list(APPEND COMPRESSED_DOCS ${CMAKE_BINARY_DIR}/man/${page}.gz)
  install(FILES ${CMAKE_BINARY_DIR}/man/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endforeach()
tessaly_gzip(${CMAKE_SOURCE_DIR}/package/changelog ${CMAKE_BINARY_DIR}/changelog.gz)
list(APPEND COMPRESSED_DOCS ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_target(compressed_docs ALL DEPENDS ${COMPRESSED_DOCS})

set(DOC_FOLDER ${CMAKE_INSTALL_DATADIR}/doc/tessaly)
install(FILES LICENSE assets/GLYPHS-LICENSE.txt package/copyright ${CMAKE_BINARY_DIR}/changelog.gz
        DESTINATION ${DOC_FOLDER})
