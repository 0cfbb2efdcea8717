# Turns every file of assets/art into bytes of a generated source, so the
# program carries its artwork and reads no file at start.
file(GLOB ORVENNE_ART_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/art/*.json)
list(SORT ORVENNE_ART_FILES)
set(ORVENNE_ART_SOURCE ${CMAKE_BINARY_DIR}/generated/embedded_art.cpp)
add_custom_command(
  OUTPUT ${ORVENNE_ART_SOURCE}
  COMMAND ${CMAKE_COMMAND} -DOUT=${ORVENNE_ART_SOURCE} "-DFILES=${ORVENNE_ART_FILES}"
          -P ${CMAKE_SOURCE_DIR}/cmake/EmbedArtGen.cmake
  DEPENDS ${ORVENNE_ART_FILES} ${CMAKE_SOURCE_DIR}/cmake/EmbedArtGen.cmake
  COMMENT "Embedding artwork")
