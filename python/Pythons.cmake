# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Python 3 versions to build the module for: every one the release
# supports (py3versions -s, from python3-all and dh-python), with its
# headers; LOCATOR_PYTHON_INTERPRETERS names their interpreters. The
# module is built by default where pybind11 and all of them are there.
# The interpreters are found here, one per version, not by pybind11.
set(PYBIND11_NOPYTHON ON)
find_package(pybind11 2.6 CONFIG QUIET)
find_program(LOCATOR_PY3VERSIONS py3versions)
set(LOCATOR_PYTHON_INTERPRETERS)
set(locator_python_found OFF)
if(pybind11_FOUND AND LOCATOR_PY3VERSIONS)
  execute_process(COMMAND ${LOCATOR_PY3VERSIONS} -s OUTPUT_VARIABLE supported OUTPUT_STRIP_TRAILING_WHITESPACE)
  separate_arguments(supported UNIX_COMMAND "${supported}")
  set(locator_python_found ON)
  foreach(name IN LISTS supported)
    find_program(interpreter_${name} ${name} PATHS /usr/bin NO_DEFAULT_PATH)
    if(interpreter_${name})
      execute_process(COMMAND ${interpreter_${name}} -c
                      "import sysconfig, os; print(os.path.exists(sysconfig.get_paths()['include'] + '/Python.h'))"
                      OUTPUT_VARIABLE headers OUTPUT_STRIP_TRAILING_WHITESPACE)
    endif()
    if(interpreter_${name} AND headers STREQUAL "True")
      list(APPEND LOCATOR_PYTHON_INTERPRETERS ${interpreter_${name}})
    else()
      set(locator_python_found OFF)
    endif()
  endforeach()
endif()
