# Runs signtablegen into a scratch folder and fails when any file it writes
# differs from the committed one.
#   cmake -DGENERATOR=<exe> -DEPHE_DIR=<folder> -DANCHORED=<file>
#         -DSOURCE_ROOT=<folder> -DSCRATCH=<folder> -DFILES=<a|b|...>
#         -P check-generated.cmake
foreach(variable GENERATOR EPHE_DIR ANCHORED SOURCE_ROOT SCRATCH FILES)
  if(NOT DEFINED ${variable} OR "${${variable}}" STREQUAL "")
    message(FATAL_ERROR "check-generated.cmake needs -D${variable}=...")
  endif()
endforeach()
string(REPLACE "|" ";" files "${FILES}")

file(REMOVE_RECURSE "${SCRATCH}")
execute_process(
  COMMAND "${GENERATOR}" --ephe-path "${EPHE_DIR}" --anchored "${ANCHORED}" --out-root "${SCRATCH}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "signtablegen failed (${result}):\n${errors}${output}")
endif()

file(GLOB_RECURSE written RELATIVE "${SCRATCH}" "${SCRATCH}/*")
list(SORT written)
set(expected ${files})
list(SORT expected)
if(NOT written STREQUAL expected)
  message(FATAL_ERROR "signtablegen wrote\n  ${written}\nbut the committed generated files are\n  ${expected}")
endif()

find_program(DIFF diff)
set(differing "")
foreach(file IN LISTS files)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E compare_files "${SOURCE_ROOT}/${file}" "${SCRATCH}/${file}"
    RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    list(APPEND differing "${file}")
    if(DIFF)
      execute_process(COMMAND "${DIFF}" -u "${SOURCE_ROOT}/${file}" "${SCRATCH}/${file}" OUTPUT_VARIABLE patch)
      string(SUBSTRING "${patch}" 0 4000 patch)
      message("${patch}")
    endif()
  endif()
endforeach()
if(differing)
  message(FATAL_ERROR "These committed files are not what signtablegen writes now: ${differing}\n"
                      "Regenerate them with `cmake --build <build folder> --target regenerate-sign-tables`.")
endif()
message(STATUS "Every generated file matches the generator's output")
