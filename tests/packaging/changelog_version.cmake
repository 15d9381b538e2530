# debian/changelog's newest entry is the project's version: the packages
# are named after what the build calls itself.
#
# Expects: CHANGELOG VERSION.
cmake_minimum_required(VERSION 3.20)
file(STRINGS ${CHANGELOG} first LIMIT_COUNT 1)
if(NOT first MATCHES "^[a-z0-9][a-z0-9.+-]* \\(([^)]+)\\) ")
  message(FATAL_ERROR "${CHANGELOG} starts with no entry: \"${first}\"")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "${CHANGELOG} is at ${CMAKE_MATCH_1}, the project at ${VERSION}: "
                      "add an entry for ${VERSION}")
endif()
message(STATUS "debian/changelog is at the project's version ${VERSION}")
