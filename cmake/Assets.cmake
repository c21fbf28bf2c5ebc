# Data files compiled into the core (the glyph sheet, into its pixels layer): each file of assets/embed becomes a byte array.
file(GLOB EMBEDDED_ASSETS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/embed/*)
foreach(asset ${EMBEDDED_ASSETS})
  get_filename_component(name ${asset} NAME)
  string(MAKE_C_IDENTIFIER ${name} symbol)
  set(out ${CMAKE_BINARY_DIR}/embedded/${symbol}.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${asset} -DOUTPUT=${out} -DSYMBOL=${symbol}
            -P ${CMAKE_SOURCE_DIR}/cmake/EmbedFile.cmake
    DEPENDS ${asset} ${CMAKE_SOURCE_DIR}/cmake/EmbedFile.cmake)
  target_sources(tessaly_pixels PRIVATE ${out})
endforeach()
