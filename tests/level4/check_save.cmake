# The store keeps level 4's score and time: -DSAVE=file
file(READ "${SAVE}" doc)
foreach(want "\"gameScore4\": {[^}]*\"int\": 151515" "\"timeCount4\": {[^}]*\"int\": 33")
  string(REGEX MATCH "${want}" hit "${doc}")
  if(NOT hit)
    message(FATAL_ERROR "${SAVE} does not match ${want}:\n${doc}")
  endif()
endforeach()
