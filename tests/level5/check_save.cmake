# A first completion of level 5 stores its score and its clock count: -DSAVE=file
file(READ "${SAVE}" doc)
foreach(want "\"gameScore5\": {[^}]*\"int\": [1-9][0-9]*" "\"timeCount5\": {[^}]*\"int\": [1-9][0-9]*")
  string(REGEX MATCH "${want}" hit "${doc}")
  if(NOT hit)
    message(FATAL_ERROR "${SAVE} does not match ${want}:\n${doc}")
  endif()
endforeach()
