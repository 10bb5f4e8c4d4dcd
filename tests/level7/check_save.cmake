# The store keeps level 7's first score and time, as the totals screen showed
# them, and level 7 stays open: -DSAVE=file
file(READ "${SAVE}" doc)
foreach(want "\"gameScore7\": {[^}]*\"int\": 54347" "\"timeCount7\": {[^}]*\"int\": 92"
             "\"selectCnt\": {[^}]*\"number\": 7")
  string(REGEX MATCH "${want}" hit "${doc}")
  if(NOT hit)
    message(FATAL_ERROR "${SAVE} does not match ${want}:\n${doc}")
  endif()
endforeach()
