# The web page, built by scripts/build-web.sh into web/ beside the programs, where
# tessaly-world web finds it; installed into share/tessaly/web. The script builds only what
# changed, so the target runs it on every build.
add_custom_target(web ALL
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/build-web.sh ${CMAKE_BINARY_DIR}/web ${CMAKE_BINARY_DIR}
  DEPENDS make-soundfx tessaly-world
  USES_TERMINAL
  COMMENT "Building the web page")
install(DIRECTORY ${CMAKE_BINARY_DIR}/web DESTINATION ${CMAKE_INSTALL_DATADIR}/tessaly)
if(BUILD_TESTING)
  find_program(CHROMIUM chromium REQUIRED)
  find_program(NODE node REQUIRED)
  add_test(NAME Browser.Page
    COMMAND ${NODE} ${CMAKE_SOURCE_DIR}/tests/frontends/web/page_test.mjs
            --page ${CMAKE_BINARY_DIR}/web --run $<TARGET_FILE:tessaly-run>
            --world-tool $<TARGET_FILE:tessaly-world> --chromium ${CHROMIUM}
            --scratch ${CMAKE_BINARY_DIR}/browser-test)
  # The tests serve the folder and drive one browser; they run alone, so their timings
  # are not another test's load.
  set_tests_properties(Browser.Page PROPERTIES RUN_SERIAL TRUE TIMEOUT 300 LABELS browser)
endif()
