# The store keeps level 3's score and time after the walkthrough: -DSAVE=file
file(READ "${SAVE}" doc)
foreach(want "\"gameScore3\": {[^}]*\"int\": 208333" "\"timeCount3\": {[^}]*\"int\": 24")
  string(REGEX MATCH "${want}" hit "${doc}")
  if(NOT hit)
    message(FATAL_ERROR "${SAVE} does not match ${want}:\n${doc}")
  endif()
endforeach()
