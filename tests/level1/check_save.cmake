# After levels 1 and 2 on one save folder the store holds both levels' scores
# and times: -DSAVE=file
file(READ "${SAVE}" doc)
foreach(want "\"gameScore1\": {[^}]*\"int\": 555555" "\"timeCount1\": {[^}]*\"int\": 9"
             "\"gameScore2\": {[^}]*\"int\": 200000" "\"timeCount2\": {[^}]*\"int\": 25")
  string(REGEX MATCH "${want}" hit "${doc}")
  if(NOT hit)
    message(FATAL_ERROR "${SAVE} does not match ${want}:\n${doc}")
  endif()
endforeach()
