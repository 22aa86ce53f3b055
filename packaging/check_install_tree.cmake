# Installs the build into a scratch folder and checks the result: each file in
# its place and nothing else, named after the application id, and the desktop
# entry, the icon and the AppStream metadata naming each other. ctest runs it
# as the test install_tree:
#
#   cmake -D BUILD_DIR=<build> -D STAGE_DIR=<scratch> -D APP_ID=<id>
#         -D VERSION=<project version> -D ICON_SOURCE=<zelorion.svg>
#         -D BINDIR=<bin> -D DOCDIR=<share/doc/...>
#         [-D APPSTREAMCLI=<appstreamcli>] -P check_install_tree.cmake

cmake_minimum_required(VERSION 3.25)

foreach(required BUILD_DIR STAGE_DIR APP_ID VERSION ICON_SOURCE BINDIR DOCDIR)
    if(NOT DEFINED ${required} OR "${${required}}" STREQUAL "")
        message(FATAL_ERROR "check_install_tree.cmake needs -D ${required}=...")
    endif()
endforeach()

set(failures "")
macro(fail text)
    string(APPEND failures "  ${text}\n")
endmacro()

file(REMOVE_RECURSE "${STAGE_DIR}")
set(root "${STAGE_DIR}/usr")
execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${root}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

# Where desktops look: the XDG desktop-entry, icon-theme and AppStream
# specifications fix these folders under the prefix's share/.
set(desktop_entry "share/applications/${APP_ID}.desktop")
set(icon "share/icons/hicolor/scalable/apps/${APP_ID}.svg")
set(metainfo "share/metainfo/${APP_ID}.metainfo.xml")
set(expected
    "${BINDIR}/ZelOrbit"
    "${desktop_entry}"
    "${icon}"
    "${metainfo}"
    "${DOCDIR}/LICENSE"
    "${DOCDIR}/copyright")
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${root}" "${root}/*")
foreach(path IN LISTS expected)
    if(NOT path IN_LIST installed)
        fail("not installed: ${path}")
    endif()
endforeach()
foreach(path IN LISTS installed)
    if(NOT path IN_LIST expected)
        fail("installed but not expected (add it to this check if it belongs): ${path}")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "The install tree under ${root} is not as expected:\n${failures}")
endif()

# find_program finds only files the user may execute.
find_program(installed_program ZelOrbit PATHS "${root}/${BINDIR}" NO_DEFAULT_PATH NO_CACHE)
if(NOT installed_program)
    fail("${BINDIR}/ZelOrbit is not executable")
endif()

file(SHA256 "${ICON_SOURCE}" source_hash)
file(SHA256 "${root}/${icon}" installed_hash)
if(NOT source_hash STREQUAL installed_hash)
    fail("${icon} is not ${ICON_SOURCE}")
endif()

# The desktop entry starts the installed program by name (found on PATH) and
# shows the installed icon.
file(STRINGS "${root}/${desktop_entry}" exec_lines REGEX "^Exec=")
file(STRINGS "${root}/${desktop_entry}" icon_lines REGEX "^Icon=")
if(NOT exec_lines STREQUAL "Exec=ZelOrbit")
    fail("${desktop_entry}: expected the one line Exec=ZelOrbit, found '${exec_lines}'")
endif()
if(NOT icon_lines STREQUAL "Icon=${APP_ID}")
    fail("${desktop_entry}: expected the one line Icon=${APP_ID}, found '${icon_lines}'")
endif()

# The metainfo carries the same id, launches the installed desktop entry, and
# its newest release is this version.
file(READ "${root}/${metainfo}" xml)
if(NOT xml MATCHES "<id>([^<]*)</id>" OR NOT CMAKE_MATCH_1 STREQUAL APP_ID)
    fail("${metainfo}: the component id is '${CMAKE_MATCH_1}', not ${APP_ID}")
endif()
if(NOT xml MATCHES "<launchable type=\"desktop-id\">([^<]*)</launchable>"
   OR NOT CMAKE_MATCH_1 STREQUAL "${APP_ID}.desktop")
    fail("${metainfo}: the launchable is '${CMAKE_MATCH_1}', not ${APP_ID}.desktop")
endif()
if(NOT xml MATCHES "<release version=\"([^\"]*)\"" OR NOT CMAKE_MATCH_1 STREQUAL VERSION)
    fail("${metainfo}: the newest release is '${CMAKE_MATCH_1}', not the project's ${VERSION}; "
         "add a release entry to resources/linux/zelorion.metainfo.xml.in")
endif()
if(xml MATCHES "@[A-Za-z_]+@" OR xml MATCHES "https?:///")
    fail("${metainfo}: a configured value is missing")
endif()

# AppStream's own check of the installed tree: the metainfo together with the
# desktop entry it names.
if(APPSTREAMCLI)
    execute_process(
        COMMAND "${APPSTREAMCLI}" validate-tree --no-net "${STAGE_DIR}"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        fail("appstreamcli validate-tree:\n${output}")
    endif()
endif()

if(failures)
    message(FATAL_ERROR "The install tree under ${root} is not as expected:\n${failures}")
endif()
message(STATUS "Install tree under ${root} is complete and consistent")
