# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A layer's target exposes its own folder and nothing else: the include
# directory holds one link, named as the folder, so "core/Locator.h" is found
# by core and what links it, while "ui/..." stays unknown below ui. Further
# targets built from the same folder (the "_soft" twins) expose it too.
function(expose_layer layer)
  set(directory ${PROJECT_BINARY_DIR}/layers/${layer})
  file(MAKE_DIRECTORY ${directory})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${layer} ${directory}/${layer} SYMBOLIC)
  foreach(target ${layer} ${ARGN})
    target_include_directories(${target} PUBLIC ${directory})
  endforeach()
endfunction()
