# Installs the build into a scratch folder, stripped as the Debian package
# is, and checks the result: each file in its place and nothing else, named
# after the application id; the desktop entry, the icon and the AppStream
# metadata naming each other; a hardened program without the compiler's
# notes; and the files only the Debian package carries (the "debian"
# component). ctest runs it as the test install_tree:
#
#   cmake -D BUILD_DIR=<build> -D STAGE_DIR=<scratch> -D APP_ID=<id>
#         -D VERSION=<project version> -D ICON_SOURCE=<zelorion.svg>
#         -D BINDIR=<bin> -D DOCDIR=<share/doc/...> -D MANDIR=<share/man>
#         -D DATADIR=<share> -D PACKAGE_NAME=<Debian package name>
#         -D DEBIAN_VERSION=<package version> -D CHANGELOG=<changelog source>
#         [-D READELF=<readelf>] [-D APPSTREAMCLI=<appstreamcli>]
#         -P check_install_tree.cmake

cmake_minimum_required(VERSION 3.25)

foreach(required BUILD_DIR STAGE_DIR APP_ID VERSION ICON_SOURCE BINDIR DOCDIR MANDIR DATADIR PACKAGE_NAME
                 DEBIAN_VERSION CHANGELOG)
    if(NOT DEFINED ${required} OR "${${required}}" STREQUAL "")
        message(FATAL_ERROR "check_install_tree.cmake needs -D ${required}=...")
    endif()
endforeach()

set(failures "")
macro(fail text)
    string(APPEND failures "  ${text}\n")
endmacro()

# Debian wants its compressed documents made with gzip -9n: no file name and
# no time stamp in the header (RFC 1952: flags, then the time, then the
# compression level, 2 for the best).
macro(check_gzip path)
    file(READ "${path}" header LIMIT 10 HEX)
    if(NOT header MATCHES "^1f8b08(..)(........)(..)")
        fail("${path} is not gzip-compressed")
    elseif(NOT CMAKE_MATCH_1 STREQUAL "00" OR NOT CMAKE_MATCH_2 STREQUAL "00000000")
        fail("${path} keeps a file name or a time stamp (flags ${CMAKE_MATCH_1}, time ${CMAKE_MATCH_2}): use gzip -n")
    elseif(NOT CMAKE_MATCH_3 STREQUAL "02")
        fail("${path} is not compressed with gzip -9")
    endif()
endmacro()

file(REMOVE_RECURSE "${STAGE_DIR}")
set(root "${STAGE_DIR}/usr")
execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${root}" --strip
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

# Where desktops look: the XDG desktop-entry, icon-theme and AppStream
# specifications fix these folders under the prefix's share/.
set(desktop_entry "share/applications/${APP_ID}.desktop")
set(icon "share/icons/hicolor/scalable/apps/${APP_ID}.svg")
set(metainfo "share/metainfo/${APP_ID}.metainfo.xml")
set(manual_page "${MANDIR}/man1/ZelOrbit.1.gz")
set(expected
    "${BINDIR}/ZelOrbit"
    "${desktop_entry}"
    "${icon}"
    "${metainfo}"
    "${manual_page}"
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

check_gzip("${root}/${manual_page}")

# The program as the package ships it: position-independent, every symbol
# bound at start-up into read-only relocations, and stripped of the
# compiler's version notes.
if(READELF AND installed_program)
    execute_process(
        COMMAND "${READELF}" --wide --file-header --program-headers --section-headers --dynamic "${installed_program}"
        RESULT_VARIABLE result OUTPUT_VARIABLE elf ERROR_VARIABLE elf)
    if(NOT result EQUAL 0)
        fail("readelf ${BINDIR}/ZelOrbit:\n${elf}")
    else()
        if(NOT elf MATCHES "Type:[ ]+DYN ")
            fail("${BINDIR}/ZelOrbit is not a position-independent executable")
        endif()
        if(NOT elf MATCHES "GNU_RELRO")
            fail("${BINDIR}/ZelOrbit has no read-only relocations")
        endif()
        if(NOT elf MATCHES "\\(FLAGS\\)[^\n]*BIND_NOW" AND NOT elf MATCHES "\\(FLAGS_1\\)[^\n]*NOW")
            fail("${BINDIR}/ZelOrbit is not linked with -z now")
        endif()
        if(elf MATCHES "\\] \\.comment ")
            fail("${BINDIR}/ZelOrbit keeps its .comment section")
        endif()
    endif()
endif()

# The files of the Debian package alone, installed only when asked for by
# their component: its changelog, whose newest entry is this package
# version, and the lintian overrides under the package's name.
set(debian_root "${STAGE_DIR}/debian/usr")
execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${debian_root}" --component debian
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install --component debian failed:\n${output}")
endif()
set(debian_expected "${DOCDIR}/changelog.Debian.gz" "${DATADIR}/lintian/overrides/${PACKAGE_NAME}")
file(GLOB_RECURSE debian_installed LIST_DIRECTORIES false RELATIVE "${debian_root}" "${debian_root}/*")
if(NOT debian_installed STREQUAL debian_expected)
    fail("the debian component installs '${debian_installed}', expected '${debian_expected}'")
else()
    check_gzip("${debian_root}/${DOCDIR}/changelog.Debian.gz")
endif()
file(STRINGS "${CHANGELOG}" newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^${PACKAGE_NAME} \\(([^)]*)\\) " OR NOT CMAKE_MATCH_1 STREQUAL DEBIAN_VERSION)
    fail("${CHANGELOG}: the newest entry is '${newest}', not version ${DEBIAN_VERSION}; add an entry")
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
