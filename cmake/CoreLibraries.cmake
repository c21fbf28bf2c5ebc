# Each layer of the engine core is a library of its own, linked only to the layer below it,
# and compiled against a view of the core that holds its own folder and the folders below
# it, nothing else: an include of a layer above does not compile, and a call upward does
# not link. `tessaly_core` is the whole core, for the authoring libraries, the frontends and
# the tests.
set(CORE_SOURCES)
set(visible)
set(below)
foreach(layer ${TESSALY_CORE_LAYERS})
  list(APPEND visible ${layer})
  set(view ${CMAKE_BINARY_DIR}/core-views/${layer})
  file(REMOVE_RECURSE ${view})
  file(MAKE_DIRECTORY ${view})
  foreach(folder ${visible})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/core/${folder} ${view}/${folder} SYMBOLIC)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/core/${layer}/*.cpp)
  list(APPEND CORE_SOURCES ${sources})
  add_library(tessaly_${layer} STATIC ${sources})
  # Private: every file is compiled against its own layer's view alone, so no header is
  # reached by two paths.
  target_include_directories(tessaly_${layer} PRIVATE ${view})
  if(below)
    target_link_libraries(tessaly_${layer} PUBLIC tessaly_${below})
  endif()
  set(below ${layer})
endforeach()
if(TESSALY_FUZZ)
  # A changed list changes what is instrumented: the core is compiled again.
  set_source_files_properties(${CORE_SOURCES} PROPERTIES OBJECT_DEPENDS
    "${CMAKE_SOURCE_DIR}/fuzz/coverage-ignore.txt;${CMAKE_SOURCE_DIR}/fuzz/address-ignore.txt")
endif()
add_library(tessaly_core INTERFACE)
target_link_libraries(tessaly_core INTERFACE tessaly_${below})
target_include_directories(tessaly_core INTERFACE ${CMAKE_SOURCE_DIR}/src/core)
