# Identifiers and outbound links the game is built with. Every value is a cache
# setting so a release build can override it; the defaults work for development.

set(TARROWEN_APP_VERSION "1.0" CACHE STRING "Version the rating prompt remembers as rated")
set(TARROWEN_ADVERT_A_PUBLISHER_ID "0123456789abcdef0123456789abcdef" CACHE STRING
    "Advert service A publisher identifier (32 lower-case hexadecimal digits)")
set(TARROWEN_ADVERT_B_KEY "01234567-89ab-cdef-0123-456789abcdef" CACHE STRING
    "Advert service B publisher key (UUID, 36 characters, lower case)")
set(TARROWEN_STORE_PAGE_URL "https://example.com/store/tarrowen" CACHE STRING
    "The maker's store page (also where the rating prompt sends the player)")

set(_walkthroughs "")
foreach(n RANGE 1 7)
  list(APPEND _walkthroughs "https://example.com/tarrowen/walkthrough/level${n}")
endforeach()
set(TARROWEN_WALKTHROUGH_URLS "${_walkthroughs}" CACHE STRING
    "Walkthrough videos, one per level, seven in all (a CMake list)")

set(_more_games "")
foreach(n RANGE 1 17)
  list(APPEND _more_games "https://example.com/store/game${n}")
endforeach()
set(TARROWEN_MORE_GAMES_URLS "${_more_games}" CACHE STRING
    "Store pages of the seventeen games in the more-games panel (a CMake list)")

function(_tarrowen_check_match name value regex what)
  if(NOT value MATCHES "${regex}")
    message(FATAL_ERROR "${name} is \"${value}\": it must be ${what}.")
  endif()
endfunction()

function(_tarrowen_check_url name value)
  _tarrowen_check_match(${name} "${value}" "^https?://[A-Za-z0-9.-]+(:[0-9]+)?(/[^\"\\\\ \t]*)?$"
                        "an http(s) address without quotes, backslashes or spaces")
endfunction()

function(_tarrowen_check_urls name count)
  list(LENGTH ${name} len)
  if(NOT len EQUAL count)
    message(FATAL_ERROR "${name} holds ${len} addresses: it must hold ${count}, separated by ';'.")
  endif()
  foreach(url IN LISTS ${name})
    _tarrowen_check_url(${name} "${url}")
  endforeach()
endfunction()

set(_hex "[0-9a-f]")
string(REPEAT "${_hex}" 4 _h4)
string(REPEAT "${_hex}" 32 _h32)
_tarrowen_check_match(TARROWEN_ADVERT_A_PUBLISHER_ID "${TARROWEN_ADVERT_A_PUBLISHER_ID}" "^${_h32}$"
  "32 lower-case hexadecimal digits")
_tarrowen_check_match(TARROWEN_ADVERT_B_KEY "${TARROWEN_ADVERT_B_KEY}"
  "^${_h4}${_h4}-${_h4}-${_h4}-${_h4}-${_h4}${_h4}${_h4}$"
  "a UUID of 36 characters: lower-case hexadecimal digits in groups of 8-4-4-4-12")
_tarrowen_check_match(TARROWEN_APP_VERSION "${TARROWEN_APP_VERSION}" "^[0-9A-Za-z._-]+$"
  "letters, digits, '.', '_' or '-'")
_tarrowen_check_url(TARROWEN_STORE_PAGE_URL "${TARROWEN_STORE_PAGE_URL}")
_tarrowen_check_urls(TARROWEN_WALKTHROUGH_URLS 7)
_tarrowen_check_urls(TARROWEN_MORE_GAMES_URLS 17)

function(_tarrowen_c_strings out list_name)
  set(body "")
  foreach(url IN LISTS ${list_name})
    string(APPEND body "\n    \"${url}\",")
  endforeach()
  set(${out} "${body}" PARENT_SCOPE)
endfunction()
_tarrowen_c_strings(TARROWEN_WALKTHROUGH_LINES TARROWEN_WALKTHROUGH_URLS)
_tarrowen_c_strings(TARROWEN_MORE_GAMES_LINES TARROWEN_MORE_GAMES_URLS)

set(_settings_dir "${PROJECT_BINARY_DIR}/generated")
configure_file("${PROJECT_SOURCE_DIR}/config/Settings.h.in" "${_settings_dir}/tarrowen/Settings.h" @ONLY)
add_library(tarrowen_settings INTERFACE)
target_include_directories(tarrowen_settings INTERFACE "${_settings_dir}")
