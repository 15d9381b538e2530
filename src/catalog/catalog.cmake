# Compiling a message source into a catalogue.
#
# tnlang_catalog(TARGET SOURCE CONTRACT) makes the object library TARGET
# holding TarnText generated from SOURCE; the generator refuses a source
# that breaks CONTRACT, the host's argument contract, as it binds the texts
# of TNLANG_LANGUAGE.
function(tnlang_catalog target source contract)
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}/tarn_text.cpp)
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${target})
  if(TNLANG_MSGGEN)
    set(generator ${TNLANG_MSGGEN})
  else()
    set(generator tnlang_msggen)
  endif()
  add_custom_command(
    OUTPUT ${generated}
    COMMAND ${generator} --language ${TNLANG_LANGUAGE} ${source} ${contract} ${generated}
    DEPENDS ${generator} ${source} ${contract}
    COMMENT "Compiling the message catalogue ${source}"
    VERBATIM)
  add_library(${target} OBJECT ${generated})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/include ${PROJECT_SOURCE_DIR}/src)
endfunction()

# The generator runs on the build machine.  A cross build cannot run the
# one it makes for the target, so it is given one built natively first.
set(TNLANG_MSGGEN "" CACHE FILEPATH
    "tnlang_msggen built for the build machine, run in place of this build's own (needed to cross-compile)")
if(CMAKE_CROSSCOMPILING AND NOT TNLANG_MSGGEN)
  message(FATAL_ERROR " a cross build runs the catalogue generator on the build machine: build "
                      "tnlang_msggen natively first and give it as -DTNLANG_MSGGEN=/path/to/tnlang_msggen")
endif()

set(TNLANG_MESSAGE_SOURCE ${CMAKE_CURRENT_LIST_DIR}/ja.msg CACHE FILEPATH
    "Message source the module's catalogue is built from")
if(NOT TNLANG_LANGUAGE STREQUAL "JP" AND TNLANG_MESSAGE_SOURCE STREQUAL "${CMAKE_CURRENT_LIST_DIR}/ja.msg")
  message(FATAL_ERROR "TNLANG_LANGUAGE=${TNLANG_LANGUAGE} needs its own message source: "
                      "-DTNLANG_MESSAGE_SOURCE=FILE.msg (tnlang export or tnlang import makes one)")
endif()
if(TNLANG_MESSAGE_SOURCE MATCHES "\\.[pP][oO][tT]?$")
  get_filename_component(tnlang_po_stem "${TNLANG_MESSAGE_SOURCE}" NAME_WE)
  message(FATAL_ERROR "TNLANG_MESSAGE_SOURCE ${TNLANG_MESSAGE_SOURCE} is a PO file, but the build "
                      "takes a gencat message source: make one first with "
                      "tnlang import ${TNLANG_MESSAGE_SOURCE} -o ${tnlang_po_stem}.msg")
endif()
if(NOT EXISTS "${TNLANG_MESSAGE_SOURCE}")
  message(FATAL_ERROR "TNLANG_MESSAGE_SOURCE ${TNLANG_MESSAGE_SOURCE} does not exist")
endif()

# The style rules of tnlang lint belong to a language: the Japanese ones to
# the Japanese module, none to another unless its own file is given.
if(TNLANG_LANGUAGE STREQUAL "JP")
  set(tnlang_style_default ${CMAKE_CURRENT_LIST_DIR}/style-ja.txt)
else()
  set(tnlang_style_default "")
endif()
set(TNLANG_STYLE_RULES "${tnlang_style_default}" CACHE FILEPATH
    "Style rules of tnlang lint for the module's language (empty: none)")
set(TNLANG_ARGUMENT_CONTRACT ${CMAKE_CURRENT_LIST_DIR}/arguments.txt CACHE INTERNAL "")
# The subject of each label range, which the PO export gives translators.
set(TNLANG_LABEL_SUBJECTS ${CMAKE_CURRENT_LIST_DIR}/label_subjects.txt CACHE INTERNAL "")
# The texts the host relies on word for word, which the catalogue test
# holds the compiled texts to and tnlang report marks as fixed.
set(TNLANG_FIXED_TEXTS ${CMAKE_CURRENT_LIST_DIR}/fixed_texts.txt CACHE INTERNAL "")
