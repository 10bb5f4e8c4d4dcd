# A fresh save folder holding only SEED as its store: -DDIR=folder -DSEED=file
file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}")
configure_file("${SEED}" "${DIR}/Tarrowen.json" COPYONLY)
