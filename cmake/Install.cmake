# Installs the module of the configured language under its own names: for
# the code XX, libtnlangXX.so, pkg-config tnlangXX and the CMake package
# tnlangXX with the target tnlangXX::tnlangXX.  Every module shares the one
# header, tnlangJP.h, which declares the interface they all export.
include(CMakePackageConfigHelpers)

set(module ${TNLANG_MODULE})
if(TNLANG_LANGUAGE STREQUAL "JP")
  set(TNLANG_MODULE_DESCRIPTION "${PROJECT_DESCRIPTION}")
else()
  set(TNLANG_MODULE_DESCRIPTION "Language module ${TNLANG_LANGUAGE} of the TARN recording toolkit")
endif()

install(TARGETS tnlang_module EXPORT ${module}Targets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

install(EXPORT ${module}Targets NAMESPACE ${module}::
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/${module})

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/moduleConfig.cmake.in
  ${PROJECT_BINARY_DIR}/${module}Config.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/${module})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/${module}ConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/${module}Config.cmake
              ${PROJECT_BINARY_DIR}/${module}ConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/${module})

# The manual page of the C interface, lib<module>(3), named after the module.
string(TOUPPER "lib${module}" TNLANG_MAN_TITLE)
configure_file(${PROJECT_SOURCE_DIR}/docs/man/libtnlang.3.in
  ${PROJECT_BINARY_DIR}/man/lib${module}.3 @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/man/lib${module}.3 DESTINATION ${CMAKE_INSTALL_MANDIR}/man3)

# The .pc file finds the prefix from its own place (${pcfiledir}), so the
# installed tree may be moved, unpacked elsewhere (dpkg-deb -x) or live below
# a folder whose name holds a space.  Only an absolute library folder ties it
# to one place: then it gets the prefix when installing, which
# cmake --install --prefix or a packager may have changed since configuring.
set(TNLANG_PC_LIBDIR "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
set(TNLANG_PC_INCLUDEDIR "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
if(IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
  set(TNLANG_PC_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}")
endif()
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(TNLANG_PC_LIBDIR "${CMAKE_INSTALL_LIBDIR}")
  set(TNLANG_PC_PREFIX "@CMAKE_INSTALL_PREFIX@")
  configure_file(${PROJECT_SOURCE_DIR}/cmake/module.pc.in
    ${PROJECT_BINARY_DIR}/${module}.pc.install @ONLY)
  install(CODE "configure_file([[${PROJECT_BINARY_DIR}/${module}.pc.install]]
    [[${PROJECT_BINARY_DIR}/${module}.pc]] @ONLY)")
else()
  # From <prefix>/<libdir>/pkgconfig back up to <prefix>.
  file(RELATIVE_PATH pc_up /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
  string(REGEX REPLACE "/$" "" pc_up "${pc_up}")
  set(TNLANG_PC_PREFIX "\${pcfiledir}/${pc_up}")
  configure_file(${PROJECT_SOURCE_DIR}/cmake/module.pc.in ${PROJECT_BINARY_DIR}/${module}.pc @ONLY)
endif()
install(FILES ${PROJECT_BINARY_DIR}/${module}.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
