# cmake -DBUILD_DIR=... -DCONFIG=... -DWORK_DIR=... -P relative_prefix_test.cmake
#
# cmake --install with a relative prefix is refused with one line that
# names the prefix, before anything is installed.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --config ${CONFIG} --prefix staged/usr
                WORKING_DIRECTORY ${WORK_DIR}
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(status EQUAL 0)
  message(FATAL_ERROR "cmake --install accepted the relative prefix staged/usr")
endif()
string(FIND "${errors}" " the install prefix \"staged/usr\" is relative: give an absolute one" found)
if(found EQUAL -1)
  message(FATAL_ERROR "expected the relative prefix to be named, got:\n${errors}")
endif()
file(GLOB_RECURSE installed ${WORK_DIR}/*)
if(installed)
  message(FATAL_ERROR "a refused install left files behind: ${installed}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
