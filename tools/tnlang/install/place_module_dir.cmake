# Run at install time, after tnlang is copied: writes the library folder of
# the prefix being installed to (which cmake --install --prefix may have
# changed since configuring) into the installed tnlang.  DESTDIR stages the
# file, but the folder is where the module will be at run time.
#
# Expects TNLANG_PLACER (tnlang_place_module_dir), TNLANG_EXECUTABLE (the
# file name of tnlang, tnlangXX for another language), TNLANG_BINDIR and
# TNLANG_LIBDIR (relative to the prefix, or absolute).
foreach(dir IN ITEMS TNLANG_BINDIR TNLANG_LIBDIR)
  if(NOT IS_ABSOLUTE "${${dir}}")
    set(${dir} "${CMAKE_INSTALL_PREFIX}/${${dir}}")
  endif()
endforeach()
set(tnlang_executable "$ENV{DESTDIR}${TNLANG_BINDIR}/${TNLANG_EXECUTABLE}")
message(STATUS "Module folder of ${tnlang_executable}: ${TNLANG_LIBDIR}")
execute_process(COMMAND "${TNLANG_PLACER}" "${tnlang_executable}" "${TNLANG_LIBDIR}"
                RESULT_VARIABLE tnlang_placed)
if(NOT tnlang_placed EQUAL 0)
  message(FATAL_ERROR "could not write the module folder into ${tnlang_executable}")
endif()
