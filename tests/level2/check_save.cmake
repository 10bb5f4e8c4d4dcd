# The store keeps level 2's first score and time: -DSAVE=file
file(READ "${SAVE}" doc)
foreach(want "\"gameScore2\": {[^}]*\"int\": 200000" "\"timeCount2\": {[^}]*\"int\": 25")
  string(REGEX MATCH "${want}" hit "${doc}")
  if(NOT hit)
    message(FATAL_ERROR "${SAVE} does not match ${want}:\n${doc}")
  endif()
endforeach()
