# A module for a second language, built as a translator builds one: a
# nested build of this source tree with TNLANG_LANGUAGE=KO and a message
# source of its own (ja.msg with a few Korean texts laid over it), tests
# and tools off.  The build refuses a source that breaks the host's
# argument contract, as for Japanese; the module installs under its own
# names beside the Japanese one; a host built with find_package() loads
# both into one process, and each delivers its own texts.
#
# Expects: SOURCE_DIR BUILD_DIR CONFIG WORK_DIR TEST_DIR LIBDIR C_COMPILER
# CXX_COMPILER GENERATOR MAKE_PROGRAM PKG_CONFIG READELF EXPORTS SANITIZE.
cmake_minimum_required(VERSION 3.20)

set(prefix ${WORK_DIR}/prefix)
set(libdir ${prefix}/${LIBDIR})
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/tmp)
set(ENV{TMPDIR} ${WORK_DIR}/tmp)

function(fail)
  string(JOIN "" text ${ARGN})
  message(FATAL_ERROR "${text}")
endfunction()

# run(<output variable> <what> <command...>): fails unless the command succeeds.
function(run output what)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " command)
    fail("${what} failed (${status}):\n${command}\n${out}${err}")
  endif()
  set(${output} "${out}" PARENT_SCOPE)
endfunction()

function(overlay base texts output)
  run(ignored "laying ${texts} over ${base}" ${CMAKE_COMMAND} -DBASE=${base} -DOVERLAY=${texts}
      -DOUTPUT=${output} -P ${SOURCE_DIR}/tests/tools/tnlang/overlay.cmake)
endfunction()

set(ja ${SOURCE_DIR}/src/catalog/ja.msg)
overlay(${ja} ${TEST_DIR}/ko_texts.msg ${WORK_DIR}/ko.msg)
overlay(${WORK_DIR}/ko.msg ${TEST_DIR}/ko_broken.msg ${WORK_DIR}/ko_broken.msg)

set(sanitize_flags)
if(SANITIZE)
  set(sanitize_flags "-fsanitize=${SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all")
endif()
set(module_build ${WORK_DIR}/build-ko)
function(configure_module source)
  run(ignored "configuring the KO module" ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${module_build}
      -G ${GENERATOR} -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}
      -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
      -DCMAKE_BUILD_TYPE=${CONFIG} -DTNLANG_SANITIZE=${SANITIZE} -DTNLANG_WERROR=ON
      -DTNLANG_BUILD_TESTS=OFF -DTNLANG_BUILD_TOOLS=OFF
      -DTNLANG_LANGUAGE=KO -DTNLANG_MESSAGE_SOURCE=${source} -DCMAKE_INSTALL_LIBDIR=${LIBDIR})
endfunction()

# ---- a PO file is no message source: the build says how to make one --------

file(WRITE ${WORK_DIR}/ko.po "msgid \"\"\nmsgstr \"\"\n")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/build-po -G ${GENERATOR}
                -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DTNLANG_BUILD_TESTS=OFF -DTNLANG_BUILD_TOOLS=OFF
                -DTNLANG_LANGUAGE=KO -DTNLANG_MESSAGE_SOURCE=${WORK_DIR}/ko.po
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(status EQUAL 0)
  fail("the build took the PO file ko.po as its message source")
endif()
string(REGEX REPLACE "[ \n]+" " " said "${err}")
if(NOT said MATCHES "is a PO file, .* tnlang import [^ ]*ko.po -o ko.msg")
  fail("the build refused ko.po without the hint to import it:\n${err}")
endif()
message(STATUS "the build refuses a PO file as its message source, with the import to run")

# ---- the build-time contract check holds for another language -------------

configure_module(${WORK_DIR}/ko_broken.msg)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${module_build} --target tnlang_catalog_objects
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(status EQUAL 0)
  fail("the KO build accepted label 130 without its %d")
endif()
if(NOT "${out}${err}" MATCHES "ko_broken.msg:[0-9]+: label 130: the text carries none but the host passes %d")
  fail("the KO build failed, but not with the generator's refusal of label 130:\n${out}${err}")
endif()
message(STATUS "the KO build refuses a text that breaks the contract")

# ---- build and install both modules into one prefix -------------------------

configure_module(${WORK_DIR}/ko.msg)
run(ignored "building the KO module" ${CMAKE_COMMAND} --build ${module_build} --parallel 4)
run(ignored "installing the KO module" ${CMAKE_COMMAND} --install ${module_build} --prefix ${prefix})
run(ignored "installing the JP module" ${CMAKE_COMMAND} --install ${BUILD_DIR} --config "${CONFIG}"
    --prefix ${prefix})

foreach(code JP KO)
  foreach(file ${LIBDIR}/libtnlang${code}.so.1.0.0
               ${LIBDIR}/pkgconfig/tnlang${code}.pc
               ${LIBDIR}/cmake/tnlang${code}/tnlang${code}Config.cmake
               ${LIBDIR}/cmake/tnlang${code}/tnlang${code}ConfigVersion.cmake
               ${LIBDIR}/cmake/tnlang${code}/tnlang${code}Targets.cmake)
    if(NOT EXISTS ${prefix}/${file})
      fail("not installed below ${prefix}: ${file}")
    endif()
  endforeach()
endforeach()
file(READ_SYMLINK ${libdir}/libtnlangKO.so points_to)
if(NOT points_to STREQUAL "libtnlangKO.so.1")
  fail("libtnlangKO.so points to ${points_to}, not to libtnlangKO.so.1")
endif()
run(dynamic "readelf" ${READELF} -d ${libdir}/libtnlangKO.so.1.0.0)
if(NOT dynamic MATCHES "Library soname: \\[libtnlangKO\\.so\\.1\\]")
  fail("libtnlangKO.so.1.0.0 has not the SONAME libtnlangKO.so.1:\n${dynamic}")
endif()
run(ignored "checking the KO module's exports" ${CMAKE_COMMAND}
    -DMODULE=${libdir}/libtnlangKO.so.1.0.0 -DEXPORTS=${EXPORTS}
    -P ${SOURCE_DIR}/tests/integration/check_exports.cmake)

set(ENV{PKG_CONFIG_PATH} ${libdir}/pkgconfig)
run(libs "pkg-config --libs tnlangKO" ${PKG_CONFIG} --libs tnlangKO)
string(STRIP "${libs}" libs)
set(libs_dir "")
if(libs MATCHES "^-L([^ ]+) -ltnlangKO$")
  file(REAL_PATH "${CMAKE_MATCH_1}" libs_dir)
endif()
if(NOT libs_dir STREQUAL libdir)
  fail("pkg-config --libs tnlangKO gives '${libs}'")
endif()
message(STATUS "installed beside libtnlangJP: libtnlangKO.so.1, tnlangKO.pc, the tnlangKO package")

# ---- one host, both modules -------------------------------------------------

set(host_build ${WORK_DIR}/host)
run(ignored "configuring the two-module host" ${CMAKE_COMMAND} -S ${TEST_DIR}/consumer -B ${host_build}
    -G ${GENERATOR} -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DCMAKE_C_COMPILER=${C_COMPILER}
    -DCMAKE_BUILD_TYPE=${CONFIG} "-DCMAKE_C_FLAGS=${sanitize_flags}" -DCMAKE_PREFIX_PATH=${prefix}
    -DEXPECTED_PREFIX=${prefix} -DEXPECTED_LIBDIR=${LIBDIR})
run(ignored "building the two-module host" ${CMAKE_COMMAND} --build ${host_build})
run(printed "running the two-module host" ${host_build}/two_modules)
file(READ ${TEST_DIR}/expected_two_modules.txt expected)
if(NOT printed STREQUAL expected)
  fail("the two-module host printed\n${printed}\ninstead of\n${expected}")
endif()
message(STATUS "one process, two modules: each delivers its own texts")

# ---- the build's own names carry no language --------------------------------

# With tools and tests on as well, no target of the KO build is named after
# JP: only what is installed carries the language's code.
set(full_build ${WORK_DIR}/build-ko-full)
run(ignored "configuring the whole KO build" ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${full_build}
    -G ${GENERATOR} -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}
    -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    -DCMAKE_BUILD_TYPE=${CONFIG} -DTNLANG_LANGUAGE=KO -DTNLANG_MESSAGE_SOURCE=${WORK_DIR}/ko.msg)
run(targets "listing the KO build's targets" ${CMAKE_COMMAND} --build ${full_build} --target help)
string(REGEX MATCHALL "[^\n]*JP[^\n]*" jp_targets "${targets}")
if(jp_targets)
  fail("the KO build has targets named after JP:\n${jp_targets}")
endif()
message(STATUS "no target of the KO build is named after JP")
