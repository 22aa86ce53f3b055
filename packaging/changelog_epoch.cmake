# zel_changelog_epoch(<changelog> <variable>) sets <variable> to the date of
# the newest entry of a Debian changelog, in seconds since 1 January 1970
# UTC, as dpkg-parsechangelog gives it: the time Debian's tools give
# SOURCE_DATE_EPOCH when nothing else sets it. The date is the one on the
# entry's trailer line, " -- Name <address>  Sat, 12 Dec 2026 12:00:00 +0000".
function(zel_changelog_epoch changelog variable)
  file(STRINGS "${changelog}" trailers REGEX "^ -- ")
  if(NOT trailers)
    message(FATAL_ERROR "${changelog} has no entry")
  endif()
  list(GET trailers 0 newest)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  if(NOT newest MATCHES "  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([+-])([0-9][0-9])([0-9][0-9])$")
    message(FATAL_ERROR "${changelog}: no date in \"${newest}\"")
  endif()
  set(day ${CMAKE_MATCH_1})
  list(FIND months "${CMAKE_MATCH_2}" month)
  if(month LESS 0)
    message(FATAL_ERROR "${changelog}: no month \"${CMAKE_MATCH_2}\" in \"${newest}\"")
  endif()
  math(EXPR month "${month} + 1")
  set(year ${CMAKE_MATCH_3})
  math(EXPR seconds "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6}")
  math(EXPR offset "${CMAKE_MATCH_7}(${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60)")

  # Days from 1 January 1970 to the date in the proleptic Gregorian calendar,
  # counting years from 1 March so that a leap day ends its year.
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR year_of_era "${year} - ${era} * 400")
  math(EXPR day_of_year "(153 * ((${month} + 9) % 12) + 2) / 5 + ${day} - 1")
  math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
  math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")

  math(EXPR epoch "${days} * 86400 + ${seconds} - ${offset}")
  set(${variable} ${epoch} PARENT_SCOPE)
endfunction()
