# The floor check of src/core and of src/gui.  The folders of each stand one
# above the other, from the ground floor up; a file may include its own
# folder and the folders below it, never one above.  In src/core the state of
# the whole program, program/, is the roof; in src/gui the ground floor, app/,
# holds what every window stands on and the main window, program/, is the
# roof, with the subsystems' windows between them in the core's order.
# Run as a script: cmake -DCARTELLA=<src/core or src/gui> [-DSOLO=<folder>] -P PianoTerra.cmake
# SOLO checks the files of one folder alone.  An upward include fails, named
# by file and line.
get_filename_component(strato "${CARTELLA}" NAME)
if(strato STREQUAL "gui")
  set(piani app system archive printing statistics development conditions analysis checking viewer ticketoffice
            crossword program)
else()
  set(strato core)
  set(piani app misure reduced system archive printing statistics development conditions analysis checking viewer
            ticketoffice crossword program)
endif()

if(SOLO)
  file(GLOB_RECURSE file_core RELATIVE "${CARTELLA}" "${CARTELLA}/${SOLO}/*.h" "${CARTELLA}/${SOLO}/*.cpp")
else()
  file(GLOB_RECURSE file_core RELATIVE "${CARTELLA}" "${CARTELLA}/*.h" "${CARTELLA}/*.cpp")
endif()
list(SORT file_core)

set(violazioni "")
foreach(f IN LISTS file_core)
  string(REGEX MATCH "^[^/]+" cartella "${f}")
  list(FIND piani "${cartella}" piano)
  if(piano EQUAL -1 OR NOT f MATCHES "/")
    list(APPEND violazioni "${f}: its folder is not on the floor list of cmake/PianoTerra.cmake")
    continue()
  endif()
  file(STRINGS "${CARTELLA}/${f}" righe REGEX "^[ \t]*#[ \t]*include[ \t]*\"${strato}/")
  if(NOT righe)
    continue()
  endif()
  # The line numbers: each include line is found in turn in the rest of the file.
  file(READ "${CARTELLA}/${f}" resto)
  set(numero 1)
  foreach(riga IN LISTS righe)
    string(FIND "${resto}" "${riga}" inizio)
    string(SUBSTRING "${resto}" 0 ${inizio} prima)
    string(REGEX MATCHALL "\n" capi "${prima}")
    list(LENGTH capi n)
    math(EXPR numero "${numero} + ${n}")
    string(LENGTH "${riga}" lunga)
    math(EXPR dopo "${inizio} + ${lunga}")
    string(SUBSTRING "${resto}" ${dopo} -1 resto)
    string(REGEX MATCH "\"${strato}/([^/\"]+)/" _ "${riga}")
    set(inclusa "${CMAKE_MATCH_1}")
    list(FIND piani "${inclusa}" sopra)
    if(sopra GREATER piano)
      string(STRIP "${riga}" riga)
      list(APPEND violazioni "${f}:${numero}: ${cartella}/ includes ${inclusa}/, a floor above it: ${riga}")
    elseif(sopra EQUAL -1)
      list(APPEND violazioni "${f}:${numero}: includes ${strato}/${inclusa}/, a folder not on the floor list")
    endif()
  endforeach()
endforeach()

if(violazioni)
  list(JOIN violazioni "\n  " testo)
  list(JOIN piani " " ordine)
  message(FATAL_ERROR "Upward include in src/${strato} (its floors, bottom up: ${ordine}):\n  ${testo}")
endif()
