cmake_minimum_required(VERSION 3.25)
# Fails when an engine core source includes a system header that is not part of the C++
# standard library: the core must build anywhere. The world checker and the editor's model
# keep the same rule, and so does the editors' language library. A core file may include
# only the core's own headers; the checker and the editor's model may include the core's
# and theirs, the language library the source reader's too. An include is read however it is
# spaced. The trees are SOURCE_DIR's src/core and src/authoring, or CORE_ROOT and
# AUTHORING_ROOT where given (the check's own tests point them at small trees).
include(${CMAKE_CURRENT_LIST_DIR}/CoreLayers.cmake)
if(NOT CORE_ROOT)
  set(CORE_ROOT ${SOURCE_DIR}/src/core)
endif()
if(NOT AUTHORING_ROOT)
  set(AUTHORING_ROOT ${SOURCE_DIR}/src/authoring)
endif()
set(authoring_folders checker editing)
set(include_line "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]*)[>\"]")
set(bad "")
# Checks every file below `root`'s `folders` against the project folders it may include.
function(check_tree root folders allowed)
  foreach(folder ${folders})
    file(GLOB_RECURSE sources ${root}/${folder}/*.h ${root}/${folder}/*.cpp)
    foreach(file ${sources})
      file(STRINGS ${file} includes REGEX "${include_line}")
      foreach(line ${includes})
        string(REGEX REPLACE "${include_line}.*" "\\1" quote "${line}")
        string(REGEX REPLACE "${include_line}.*" "\\2" header "${line}")
        if(quote STREQUAL "<")
          # Standard headers are lower-case names without a folder or an extension.
          if(NOT header MATCHES "^[a-z_]+$")
            list(APPEND bad "${file}: <${header}>")
          endif()
        elseif(header MATCHES "^([^/]+)/" AND NOT CMAKE_MATCH_1 IN_LIST allowed)
          list(APPEND bad "${file}: ${line}")
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(bad ${bad} PARENT_SCOPE)
endfunction()
check_tree(${CORE_ROOT} "${TESSALY_CORE_LAYERS}" "${TESSALY_CORE_LAYERS}")
check_tree(${AUTHORING_ROOT} "${authoring_folders}" "${TESSALY_CORE_LAYERS};${authoring_folders}")
# The editors' language library serves from the source reader's documents too.
check_tree(${AUTHORING_ROOT} language "${TESSALY_CORE_LAYERS};${authoring_folders};source;language")
if(bad)
  list(JOIN bad "\n" text)
  message(FATAL_ERROR "The engine core includes headers from outside the core:\n${text}")
endif()
message(STATUS "The engine core includes the standard library only")
