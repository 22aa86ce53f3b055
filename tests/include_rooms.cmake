# Checks that includes run one way: every header of the program is included
# by its path from the source root, and a file includes only from its own
# room or from the rooms below it. Run as
#   cmake -DSOURCE_DIR=<source root> -P tests/include_rooms.cmake
cmake_minimum_required(VERSION 3.25)

# The rooms, each with those below it that it may include from. A file
# belongs to the longest room that its path starts with.
set(rooms
  "engine:"
  "windows/kit:"
  "windows:engine,windows/kit"
  "shell/services:windows/kit"
  "shell/hub:engine,windows/kit,windows,shell/services"
  "shell/about:engine,windows/kit,windows,shell/services"
  "shell/exit_screen:engine,windows/kit,windows,shell/services"
  "shell:engine,windows/kit,windows,shell/services,shell/hub,shell/about,shell/exit_screen"
  "tools/icon_prerender:"
  "tools/signtablegen:engine"
)

set(room_names "")
foreach(room ${rooms})
  string(REPLACE ":" ";" parts "${room}")
  list(GET parts 0 name)
  list(APPEND room_names ${name})
  set(below "")
  list(LENGTH parts count)
  if(count GREATER 1)
    list(GET parts 1 below)
    string(REPLACE "," ";" below "${below}")
  endif()
  set("may_include_${name}" ${name} ${below})
endforeach()

# The room of a path from the source root, or empty.
function(room_of path out)
  set(best "")
  foreach(name ${room_names})
    string(LENGTH "${name}" length)
    string(LENGTH "${best}" best_length)
    if(path MATCHES "^${name}/" AND length GREATER best_length)
      set(best ${name})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

set(faults "")
file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}"
  "${SOURCE_DIR}/engine/*" "${SOURCE_DIR}/windows/*" "${SOURCE_DIR}/shell/*" "${SOURCE_DIR}/tools/*")
foreach(file ${files})
  if(NOT file MATCHES "\\.(h|cpp|h\\.in)$")
    continue()
  endif()
  room_of("${file}" room)
  if(room STREQUAL "")
    string(APPEND faults "  ${file}: in no room\n")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" included "${line}")
    room_of("${included}" included_room)
    if(included_room STREQUAL "")
      string(APPEND faults "  ${file}: \"${included}\" is not included by its path from the source root\n")
    elseif(NOT included_room IN_LIST may_include_${room})
      string(APPEND faults "  ${file} (${room}) includes \"${included}\" from ${included_room}, a room above or beside it\n")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes that run the wrong way:\n${faults}")
endif()
