cmake_minimum_required(VERSION 3.25)
# Swiss German is German as Switzerland writes it: without the sharp s
# ("ss" for "ß", "SS" for "ẞ") and with guillemets for quotation marks
# («…» for „…“, ‹…› for ‚…‘). The build makes its translation from the
# German one, changing the translations alone: the English of each text
# (<source>), the translators' notes and the file's structure stay as they
# are, and the file names its language "de_CH".
#   cmake -DGERMAN=.../zelorion_de.ts -DSWISS_GERMAN=.../zelorion_de_CH.ts -P swiss_german.cmake
# The file is written only when its content changes, so that a configure
# that makes it again compiles nothing anew.
file(READ ${GERMAN} german)

# The file's language, named once in its <TS> element.
string(REGEX MATCHALL "<TS [^>]*language=\"de\"[^>]*>" header "${german}")
list(LENGTH header headers)
if(NOT headers EQUAL 1)
  message(FATAL_ERROR "${GERMAN}: no <TS> element with language=\"de\"")
endif()
string(REPLACE "language=\"de\"" "language=\"de_CH\"" swiss_header "${header}")
string(REPLACE "${header}" "${swiss_header}" german "${german}")

set(swiss "")
set(rest "${german}")
while(TRUE)
  string(FIND "${rest}" "<translation" start)
  if(start EQUAL -1)
    break()
  endif()
  # Up to the end of the opening tag: nothing to change in it.
  string(SUBSTRING "${rest}" ${start} -1 from_tag)
  string(FIND "${from_tag}" ">" tag_end)
  math(EXPR text_start "${start} + ${tag_end} + 1")
  string(SUBSTRING "${rest}" 0 ${text_start} before)
  string(APPEND swiss "${before}")
  string(SUBSTRING "${rest}" ${text_start} -1 rest)
  # An empty translation (<translation/>) has no text and no end tag.
  if(before MATCHES "/>$")
    continue()
  endif()
  string(FIND "${rest}" "</translation>" text_end)
  if(text_end EQUAL -1)
    message(FATAL_ERROR "${GERMAN}: a <translation> without its end")
  endif()
  string(SUBSTRING "${rest}" 0 ${text_end} text)
  string(SUBSTRING "${rest}" ${text_end} -1 rest)
  string(REPLACE "ß" "ss" text "${text}")
  string(REPLACE "ẞ" "SS" text "${text}")
  string(REPLACE "„" "«" text "${text}")
  string(REPLACE "“" "»" text "${text}")
  string(REPLACE "‚" "‹" text "${text}")
  string(REPLACE "‘" "›" text "${text}")
  string(APPEND swiss "${text}")
endwhile()
string(APPEND swiss "${rest}")

file(WRITE ${SWISS_GERMAN}.new "${swiss}")
file(COPY_FILE ${SWISS_GERMAN}.new ${SWISS_GERMAN} ONLY_IF_DIFFERENT)
file(REMOVE ${SWISS_GERMAN}.new)
