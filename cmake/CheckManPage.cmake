cmake_minimum_required(VERSION 3.25)
# Fails when `man` cannot render the manual page PAGE cleanly: a warning of the formatter
# (an unknown request, a line it cannot fill), a page without its NAME section, or a
# placeholder left in it by the build.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANROFFSEQ= MANWIDTH=80
          ${MAN} --warnings -E UTF-8 -l ${PAGE}
  OUTPUT_VARIABLE rendered ERROR_VARIABLE warnings RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "${PAGE} does not render cleanly (status ${status}):\n${warnings}")
endif()
if(NOT rendered MATCHES "\nNAME\n")
  message(FATAL_ERROR "${PAGE} has no NAME section:\n${rendered}")
endif()
if(rendered MATCHES "@[A-Z_]+@")
  message(FATAL_ERROR "${PAGE} holds a placeholder the build did not fill: ${CMAKE_MATCH_0}")
endif()
