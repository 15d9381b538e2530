# The symbols file of the runtime package names exactly the exports of
# EXPORTS (the version script), each once with the version it appeared in,
# under the library's SONAME and package.  The package build then holds the
# built module to the file (dpkg-gensymbols -c4).
#
# Expects: SYMBOLS EXPORTS SONAME PACKAGE.
cmake_minimum_required(VERSION 3.20)

function(fail)
  string(JOIN "" text ${ARGN})
  message(FATAL_ERROR "${text}")
endfunction()

file(STRINGS ${SYMBOLS} lines)
list(POP_FRONT lines header)
if(NOT header MATCHES "^${SONAME} ${PACKAGE} #MINVER#$")
  fail("${SYMBOLS} starts with \"${header}\", not \"${SONAME} ${PACKAGE} #MINVER#\"")
endif()
set(listed)
foreach(line IN LISTS lines)
  if(line MATCHES "^\\* ")          # a field such as Build-Depends-Package
    continue()
  elseif(line MATCHES "^ ([A-Za-z_][A-Za-z0-9_]*)@Base [0-9][0-9.~+a-z]*$")
    list(APPEND listed ${CMAKE_MATCH_1})
  else()
    fail("${SYMBOLS}: \"${line}\" is no line \" NAME@Base VERSION\"")
  endif()
endforeach()

file(READ ${EXPORTS} map)
string(REGEX MATCH "global:([^}]*)local:" global "${map}")
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" exported "${CMAKE_MATCH_1}")

set(twice ${listed})
list(REMOVE_DUPLICATES twice)
list(LENGTH twice unique)
list(LENGTH listed all)
if(NOT unique EQUAL all)
  fail("${SYMBOLS} names a symbol more than once")
endif()
set(unlisted ${exported})
list(REMOVE_ITEM unlisted ${listed})
set(stale ${listed})
list(REMOVE_ITEM stale ${exported})
if(unlisted OR stale)
  fail("exported but not in ${SYMBOLS}: ${unlisted}\nin ${SYMBOLS} but not exported: ${stale}")
endif()
message(STATUS "${all} symbols, exactly the exports of the version script")
