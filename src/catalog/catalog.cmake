# Included from src/CMakeLists.txt: the generated source must be made in
# the directory of the target that compiles it.
# TarnText is generated from the translators' message source at build time;
# the generator refuses a source that breaks the host's argument contract.
set(TNLANG_MESSAGE_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/catalog/ja.msg CACHE FILEPATH
    "Message source the catalogue is built from")
set(TNLANG_ARGUMENT_CONTRACT ${CMAKE_CURRENT_SOURCE_DIR}/catalog/arguments.txt)
set(generated ${CMAKE_CURRENT_BINARY_DIR}/catalog/tarn_text.cpp)

file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/catalog)
add_custom_command(
  OUTPUT ${generated}
  COMMAND tnlang_msggen ${TNLANG_MESSAGE_SOURCE} ${TNLANG_ARGUMENT_CONTRACT} ${generated}
  DEPENDS tnlang_msggen ${TNLANG_MESSAGE_SOURCE} ${TNLANG_ARGUMENT_CONTRACT}
  COMMENT "Compiling the message catalogue"
  VERBATIM)

target_sources(tnlangJP_objects PRIVATE ${generated})
