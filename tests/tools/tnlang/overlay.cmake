# cmake -DBASE=file -DOVERLAY=file -DOUTPUT=file -P overlay.cmake
#
# Writes BASE to OUTPUT with the line of every label that OVERLAY lists
# ("LABEL ..." at the start of a line) replaced by OVERLAY's line.  Works
# for message sources and argument contracts alike.  The texts are never
# split into CMake lists, so semicolons in them survive.
file(READ "${BASE}" base)
file(READ "${OVERLAY}" overlay)
set(base "\n${base}")
if(NOT base MATCHES "\n$")
  string(APPEND base "\n")
endif()
string(REGEX MATCHALL "(^|\n)[0-9]+ " labels "${overlay}")
foreach(label IN LISTS labels)
  string(STRIP "${label}" label)
  string(REGEX REPLACE "\n${label} [^\n]*" "" base "${base}")
endforeach()
string(SUBSTRING "${base}" 1 -1 base)
file(WRITE "${OUTPUT}" "${base}${overlay}")
