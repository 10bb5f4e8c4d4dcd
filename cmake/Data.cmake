# The game's data folder, found by the programs relative to themselves:
# build/share/tarrowen in the build tree (links to the source folders, so an
# edit shows without a rebuild), PREFIX/share/tarrowen once installed.
set(TARROWEN_DATA_DIR "${CMAKE_BINARY_DIR}/share/tarrowen")
file(MAKE_DIRECTORY "${TARROWEN_DATA_DIR}/content")

# The content namespace `name`: every *.clips.json under `folder`, and its
# pictures (SVG paths are relative to `folder`).
function(tarrowen_content name folder)
  set(link "${TARROWEN_DATA_DIR}/content/${name}")
  file(REMOVE "${link}")
  file(CREATE_LINK "${folder}" "${link}" SYMBOLIC)
  install(DIRECTORY "${folder}/" DESTINATION share/tarrowen/content/${name}
          FILES_MATCHING PATTERN "*.clips.json" PATTERN "room.json" PATTERN "*.svg")
endfunction()

# A data file at `dest` inside the data folder.
function(tarrowen_data_file file dest)
  get_filename_component(dir "${TARROWEN_DATA_DIR}/${dest}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  file(REMOVE "${TARROWEN_DATA_DIR}/${dest}")
  file(CREATE_LINK "${file}" "${TARROWEN_DATA_DIR}/${dest}" SYMBOLIC)
  get_filename_component(idir "${dest}" DIRECTORY)
  install(FILES "${file}" DESTINATION share/tarrowen/${idir})
endfunction()

# A level of the game, from levels/levelN/CMakeLists.txt: its library (the
# sources given), its content namespace "levelN" (the folder's content/ and
# art/), and its entry in the level list. Its header is levels/levelN/levelN.h,
# declaring class levelN with a static registerClasses(rt::ClassRegistry&).
function(tarrowen_level number)
  set(lib tarrowen_level${number})
  add_library(${lib} ${ARGN})
  target_link_libraries(${lib} PUBLIC tarrowen_engine PRIVATE tarrowen_warnings)
  tarrowen_content(level${number} "${CMAKE_CURRENT_SOURCE_DIR}")
  set_property(GLOBAL APPEND PROPERTY TARROWEN_LEVELS ${number})
endfunction()
