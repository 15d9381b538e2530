# Installs the built project into a scratch prefix, checks what is laid
# down, then builds a C host and a C++ host against the installed header and
# library, once with pkg-config and once with find_package(tnlangJP), runs
# them and compares what they print.  A second C host, built with
# pkg-config, meets the module at its edges (host_c_boundary.c).  Everything is written below WORK_DIR.
#
# Expects: BUILD_DIR CONFIG WORK_DIR SOURCE_DIR HEADER LIBDIR INCLUDEDIR MANDIR
# VERSION SOVERSION C_COMPILER CXX_COMPILER GENERATOR MAKE_PROGRAM
# PKG_CONFIG READELF DL_LIBS SANITIZE.
cmake_minimum_required(VERSION 3.20)

# A prefix whose name holds a space: every flag must keep it in one piece.
set(prefix "${WORK_DIR}/install prefix")
set(libdir "${prefix}/${LIBDIR}")
set(soname libtnlangJP.so.${SOVERSION})

# A stale install would hide a file that is no longer installed.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/tmp ${WORK_DIR}/pkg-config)
# The compilers' scratch files stay below the work folder as well.
set(ENV{TMPDIR} ${WORK_DIR}/tmp)

# run(<output variable> <what> <command...>): fails the test with the
# command's output unless it succeeds.
function(run output what)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${what} failed (${status}):\n${command}\n${out}${err}")
  endif()
  set(${output} "${out}" PARENT_SCOPE)
endfunction()

function(fail)
  string(JOIN "" text ${ARGN})
  message(FATAL_ERROR "${text}")
endfunction()

# expect_prints(<host> <expected file>): runs the host and compares all of
# its standard output with the file.
function(expect_prints host expected_file)
  get_filename_component(name ${host} NAME)
  run(printed "running ${name}" ${host})
  file(READ ${SOURCE_DIR}/${expected_file} expected)
  if(NOT printed STREQUAL expected)
    fail("${host} printed\n${printed}\ninstead of\n${expected}")
  endif()
  message(STATUS "${host}: output as expected")
endfunction()

# ---- install and its layout ----------------------------------------------

if(IS_ABSOLUTE "${LIBDIR}" OR IS_ABSOLUTE "${INCLUDEDIR}")
  fail("CMAKE_INSTALL_LIBDIR and CMAKE_INSTALL_INCLUDEDIR must be relative to "
       "install into another prefix; they are ${LIBDIR} and ${INCLUDEDIR}")
endif()
run(ignored "cmake --install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --config "${CONFIG}" --prefix ${prefix})

set(missing)
foreach(file ${INCLUDEDIR}/tnlangJP.h
             ${LIBDIR}/libtnlangJP.so.${VERSION}
             ${LIBDIR}/pkgconfig/tnlangJP.pc
             ${LIBDIR}/cmake/tnlangJP/tnlangJPConfig.cmake
             ${LIBDIR}/cmake/tnlangJP/tnlangJPConfigVersion.cmake
             ${LIBDIR}/cmake/tnlangJP/tnlangJPTargets.cmake
             ${MANDIR}/man3/libtnlangJP.3)
  if(NOT EXISTS ${prefix}/${file})
    list(APPEND missing ${file})
  endif()
endforeach()
file(GLOB per_config ${libdir}/cmake/tnlangJP/tnlangJPTargets-*.cmake)
if(NOT per_config)
  list(APPEND missing "${LIBDIR}/cmake/tnlangJP/tnlangJPTargets-<config>.cmake")
endif()
if(missing)
  fail("not installed below ${prefix}: ${missing}")
endif()

run(ignored "comparing the installed header" ${CMAKE_COMMAND} -E compare_files
    ${HEADER} ${prefix}/${INCLUDEDIR}/tnlangJP.h)

# libtnlangJP.so -> libtnlangJP.so.1 -> libtnlangJP.so.1.0.0, whose SONAME
# is the middle name, the one hosts load and record.
foreach(link IN ITEMS "libtnlangJP.so:${soname}" "${soname}:libtnlangJP.so.${VERSION}")
  string(REPLACE ":" ";" link ${link})
  list(GET link 0 name)
  list(GET link 1 target)
  if(NOT IS_SYMLINK ${libdir}/${name})
    fail("${libdir}/${name} is no symbolic link")
  endif()
  file(READ_SYMLINK ${libdir}/${name} points_to)
  if(NOT points_to STREQUAL target)
    fail("${libdir}/${name} points to ${points_to}, not to ${target}")
  endif()
endforeach()
if(IS_SYMLINK ${libdir}/libtnlangJP.so.${VERSION})
  fail("${libdir}/libtnlangJP.so.${VERSION} should be the library itself")
endif()
run(dynamic "readelf" ${READELF} -d ${libdir}/libtnlangJP.so.${VERSION})
if(NOT dynamic MATCHES "Library soname: \\[([^]\n]*)\\]" OR NOT CMAKE_MATCH_1 STREQUAL soname)
  fail("the installed library's SONAME is '${CMAKE_MATCH_1}', not ${soname}")
endif()
message(STATUS "installed: header, ${soname} with its links, pkg-config file, CMake package")

set(warnings -Wall -Wextra -pedantic -Werror)
set(sanitize_flags)
if(SANITIZE)
  # The installed library needs its sanitizer runtimes in the host.
  set(sanitize_flags -fsanitize=${SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
endif()
list(JOIN sanitize_flags " " flags)
if(flags)
  message(STATUS "hosts built with ${flags}")
endif()
set(dl_flags)
foreach(lib IN LISTS DL_LIBS)
  list(APPEND dl_flags -l${lib})
endforeach()

# ---- pkg-config -------------------------------------------------------------

if(NOT PKG_CONFIG)
  fail("pkg-config was not found when configuring")
endif()
set(ENV{PKG_CONFIG_PATH} ${libdir}/pkgconfig)

# The .pc file must describe the prefix it was installed to, found from
# its own place (the folders may be named through "..", a space escaped).
foreach(check IN ITEMS "prefix:${prefix}" "libdir:${libdir}" "includedir:${prefix}/${INCLUDEDIR}")
  string(REPLACE ":" ";" check ${check})
  list(GET check 0 variable)
  list(GET check 1 wanted)
  run(value "pkg-config --variable=${variable}" ${PKG_CONFIG} --variable=${variable} tnlangJP)
  string(STRIP "${value}" value)
  string(REPLACE "\\ " " " value "${value}") # pkg-config's escape of a space
  file(REAL_PATH "${value}" value)
  if(NOT value STREQUAL wanted)
    fail("tnlangJP.pc gives ${variable} ${value}, not ${wanted}")
  endif()
endforeach()
run(value "pkg-config --modversion" ${PKG_CONFIG} --modversion tnlangJP)
string(STRIP "${value}" value)
if(NOT value STREQUAL VERSION)
  fail("tnlangJP.pc gives version ${value}, not ${VERSION}")
endif()

run(cflags "pkg-config --cflags" ${PKG_CONFIG} --cflags tnlangJP)
run(libs "pkg-config --libs" ${PKG_CONFIG} --libs tnlangJP)
separate_arguments(cflags UNIX_COMMAND "${cflags}")
separate_arguments(libs UNIX_COMMAND "${libs}")

set(out ${WORK_DIR}/pkg-config)
run(ignored "building the C host with pkg-config" ${C_COMPILER} -std=c99 ${warnings} ${sanitize_flags}
    ${cflags} "-DTNLANG_MODULE_PATH=\"${libdir}/${soname}\"" ${SOURCE_DIR}/host_loader.c
    ${dl_flags} -o ${out}/host_loader)
run(ignored "building the C++ host with pkg-config" ${CXX_COMPILER} -std=c++17 ${warnings} ${sanitize_flags}
    ${cflags} ${SOURCE_DIR}/host_direct.cpp ${libs} -o ${out}/host_direct)
run(ignored "building the C boundary host with pkg-config" ${C_COMPILER} -std=c99 ${warnings} ${sanitize_flags}
    ${cflags} ${SOURCE_DIR}/host_c_boundary.c ${libs} -o ${out}/host_c_boundary)

set(library_path "$ENV{LD_LIBRARY_PATH}")
if(library_path)
  set(ENV{LD_LIBRARY_PATH} "${libdir}:${library_path}")
else()
  set(ENV{LD_LIBRARY_PATH} "${libdir}")
endif()
expect_prints(${out}/host_loader expected_loader.txt)
expect_prints(${out}/host_direct expected_direct.txt)
expect_prints(${out}/host_c_boundary expected_c_boundary.txt)
set(ENV{LD_LIBRARY_PATH} "${library_path}")

# ---- find_package -----------------------------------------------------------

set(out ${WORK_DIR}/find_package)
run(ignored "configuring the find_package consumer" ${CMAKE_COMMAND}
    -S ${SOURCE_DIR}/consumer -B ${out} -G ${GENERATOR} -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}
    -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    -DCMAKE_BUILD_TYPE=${CONFIG} "-DCMAKE_C_FLAGS=${flags}" "-DCMAKE_CXX_FLAGS=${flags}"
    -DCMAKE_PREFIX_PATH=${prefix} -DTNLANG_EXPECTED_CONFIG_DIR=${libdir}/cmake/tnlangJP)
run(ignored "building the find_package consumer" ${CMAKE_COMMAND} --build ${out})

# No LD_LIBRARY_PATH here: the C host loads the path the package gives, the
# C++ host finds the library through its build RPATH.
expect_prints(${out}/host_loader expected_loader.txt)
expect_prints(${out}/host_direct expected_direct.txt)
