# cmake -DSOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=... -P language_code_test.cmake
#
# A language code that breaks the rule stops configure at once, with one
# line that names TNLANG_LANGUAGE and the rule, before anything uses the
# code in a file name.
string(REPEAT "A" 250 very_long)
foreach(code "${very_long}" "ABCDEFGHI" "ko" "1X" "K-O")
  file(REMOVE_RECURSE ${WORK_DIR})
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR} -G ${GENERATOR}
                          -DTNLANG_LANGUAGE=${code}
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
  if(status EQUAL 0)
    message(FATAL_ERROR "configure accepted the language code ${code}")
  endif()
  string(REGEX MATCHALL "[^\n]*TNLANG_LANGUAGE[^\n]*" named "${errors}")
  list(LENGTH named lines)
  set(rule "TNLANG_LANGUAGE must match ^[A-Z][A-Z0-9]{0,7}$")
  string(FIND "${errors}" "${rule}" found)
  string(FIND "${errors}" "\"${code}\"" shown)
  string(FIND "${errors}" "configure_file" deep)
  if(NOT lines EQUAL 1 OR found EQUAL -1 OR shown EQUAL -1 OR NOT deep EQUAL -1)
    message(FATAL_ERROR "for ${code}, expected one line naming the rule, got:\n${errors}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
