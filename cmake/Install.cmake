include(CMakePackageConfigHelpers)

install(TARGETS tnlangJP EXPORT tnlangJPTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

install(EXPORT tnlangJPTargets NAMESPACE tnlangJP::
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/tnlangJP)

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/tnlangJPConfig.cmake.in
  ${PROJECT_BINARY_DIR}/tnlangJPConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/tnlangJP)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/tnlangJPConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/tnlangJPConfig.cmake
              ${PROJECT_BINARY_DIR}/tnlangJPConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/tnlangJP)

# cmake --install --prefix, or a packager, may install to another prefix than
# the configured one, and a .pc file cannot find its own place: it gets the
# prefix when installing.  The first pass fills in everything else.
set(TNLANG_PC_PREFIX "@CMAKE_INSTALL_PREFIX@")
configure_file(${PROJECT_SOURCE_DIR}/cmake/tnlangJP.pc.in
  ${PROJECT_BINARY_DIR}/tnlangJP.pc.install @ONLY)
install(CODE "configure_file([[${PROJECT_BINARY_DIR}/tnlangJP.pc.install]]
  [[${PROJECT_BINARY_DIR}/tnlangJP.pc]] @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/tnlangJP.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
