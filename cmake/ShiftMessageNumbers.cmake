# Copies the message source IN to OUT with every message number raised by
# one: POSIX message numbers start at 1, and glibc's gencat drops message 0.
file(STRINGS ${IN} lines ENCODING UTF-8)
set(out "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([0-9]+)(.*)$")
    math(EXPR number "${CMAKE_MATCH_1} + 1")
    string(APPEND out "${number}${CMAKE_MATCH_2}\n")
  else()
    string(APPEND out "${line}\n")
  endif()
endforeach()
file(WRITE ${OUT} "${out}")
