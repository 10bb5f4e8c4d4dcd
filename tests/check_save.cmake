# The store file holds each KEY=VALUE of WANT (VALUE a regular expression over
# the stored number): cmake -DSAVE=file -DWANT=gameScore2=200000,timeCount2=25 -P check_save.cmake
file(READ "${SAVE}" doc)
string(REPLACE "," ";" pairs "${WANT}")
foreach(pair IN LISTS pairs)
  if(NOT pair MATCHES "^([^=]+)=(.+)$")
    message(FATAL_ERROR "check_save: \"${pair}\" is not KEY=VALUE")
  endif()
  set(want "\"${CMAKE_MATCH_1}\": {[^}]*: ${CMAKE_MATCH_2}[^0-9]")
  string(REGEX MATCH "${want}" hit "${doc}")
  if(NOT hit)
    message(FATAL_ERROR "${SAVE} does not hold ${pair}:\n${doc}")
  endif()
endforeach()
