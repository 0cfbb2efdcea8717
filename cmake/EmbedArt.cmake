# Turns every file of assets/art into string literals of a generated source,
# so the program carries its artwork and reads no file at start. A small tool
# does the writing: CMake's own string handling takes seconds per megabyte.
file(GLOB ORVENNE_ART_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/art/*.json)
list(SORT ORVENNE_ART_FILES)
add_executable(embedart ${CMAKE_SOURCE_DIR}/tools/embedart/embedart.cpp)
set(ORVENNE_ART_SOURCE ${CMAKE_BINARY_DIR}/generated/embedded_art.cpp)
add_custom_command(
  OUTPUT ${ORVENNE_ART_SOURCE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND embedart ${ORVENNE_ART_SOURCE} ${ORVENNE_ART_FILES}
  DEPENDS embedart ${ORVENNE_ART_FILES}
  COMMENT "Embedding artwork"
  VERBATIM)
