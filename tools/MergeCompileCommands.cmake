# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Merges the compilation databases of several builds into one that names each
# matching source once, with the flags of the first build that compiles it:
# clang-tidy checks a file once per entry, and a source shared by several
# test programs would be checked that many times. Also lists the sources.
#   cmake -DBUILDS="build;build-fuzz" -DSOURCES=regex -DOUTPUT=folder -P tools/MergeCompileCommands.cmake
cmake_minimum_required(VERSION 3.25)

set(merged "")
set(seen "")
foreach(build IN LISTS BUILDS)
  file(READ "${build}/compile_commands.json" database)
  string(JSON count LENGTH "${database}")
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    string(JSON source GET "${database}" ${index} file)
    if(source MATCHES "${SOURCES}" AND NOT source IN_LIST seen)
      list(APPEND seen "${source}")
      string(JSON entry GET "${database}" ${index})
      string(APPEND merged "${separator}${entry}")
      set(separator ",\n")
    endif()
  endforeach()
endforeach()
file(WRITE "${OUTPUT}/compile_commands.json" "[\n${merged}\n]\n")
list(JOIN seen "\n" listing)
file(WRITE "${OUTPUT}/sources.txt" "${listing}\n")
