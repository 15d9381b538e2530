# Compiling a message source into a catalogue.
#
# tnlang_catalogue(TARGET SOURCE CONTRACT) makes the object library TARGET
# holding TarnText generated from SOURCE; the generator refuses a source
# that breaks CONTRACT, the host's argument contract.
function(tnlang_catalogue target source contract)
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}/tarn_text.cpp)
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${target})
  add_custom_command(
    OUTPUT ${generated}
    COMMAND tnlang_msggen ${source} ${contract} ${generated}
    DEPENDS tnlang_msggen ${source} ${contract}
    COMMENT "Compiling the message catalogue ${source}"
    VERBATIM)
  add_library(${target} OBJECT ${generated})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/include ${PROJECT_SOURCE_DIR}/src)
endfunction()

set(TNLANG_MESSAGE_SOURCE ${CMAKE_CURRENT_LIST_DIR}/ja.msg CACHE FILEPATH
    "Message source the module's catalogue is built from")
set(TNLANG_STYLE_RULES ${CMAKE_CURRENT_LIST_DIR}/style-ja.txt CACHE FILEPATH
    "Style rules that tnlang lint holds the texts to (empty: none)")
set(TNLANG_ARGUMENT_CONTRACT ${CMAKE_CURRENT_LIST_DIR}/arguments.txt CACHE INTERNAL "")
