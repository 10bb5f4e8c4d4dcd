# The store keeps level 6's score and time and opens level 7: -DSAVE=file
file(READ "${SAVE}" doc)
foreach(want "\"gameScore6\": {[^}]*\"int\": [1-9]" "\"timeCount6\": {[^}]*\"int\": [1-9]" "\"selectCnt\": {[^}]*: 7")
  string(REGEX MATCH "${want}" hit "${doc}")
  if(NOT hit)
    message(FATAL_ERROR "${SAVE} does not match ${want}:\n${doc}")
  endif()
endforeach()
