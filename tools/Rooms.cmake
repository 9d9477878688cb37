# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The rooms of tools/rooms.txt that this build holds, in that file's order:
# those without a condition, and those whose CMake variable holds.
function(locator_rooms out)
  file(STRINGS ${PROJECT_SOURCE_DIR}/tools/rooms.txt lines REGEX "^[a-z]")
  set(rooms)
  foreach(line IN LISTS lines)
    string(REGEX MATCH "^[a-z]+" room "${line}")
    if(line MATCHES " if +([A-Za-z0-9_]+)")
      if(NOT ${CMAKE_MATCH_1})
        continue()
      endif()
    endif()
    list(APPEND rooms ${room})
  endforeach()
  set(${out} ${rooms} PARENT_SCOPE)
endfunction()
