# The floor check of src/core.  Its folders stand one above the other, from the
# ground floor up; a file may include its own folder and the folders below it,
# never one above (the state of the whole program, program/, is the roof).
# Run as a script: cmake -DCARTELLA=<src/core> [-DSOLO=<folder>] [-DSENZA_ECCEZIONI=ON] -P PianoTerra.cmake
# SOLO checks the files of one folder alone; with it, or with SENZA_ECCEZIONI,
# the list of exceptions below does not apply.
set(piani app misure reduced system archive printing statistics development conditions analysis checking viewer
          ticketoffice crossword program)

# The upward includes still left, as <file>:<line> below src/core.  The list
# only shrinks: a new upward include fails, and so does an entry that no
# longer names one (take it out).
set(eccezioni
  conditions/DiagnosiVincente.cpp:6
  conditions/LinkPunti.cpp:8
  conditions/RendimentoCondizione.cpp:10
  conditions/StatisticheSistema.cpp:5
  conditions/TestCondizioniArchivio.cpp:9
  conditions/TestCondizioniConteggio.cpp:5
  conditions/TestCondizioniFiltro.cpp:25
  conditions/TestCondizioniValori.cpp:4
)

if(SOLO OR SENZA_ECCEZIONI)
  set(eccezioni "")
endif()
if(SOLO)
  file(GLOB_RECURSE file_core RELATIVE "${CARTELLA}" "${CARTELLA}/${SOLO}/*.h" "${CARTELLA}/${SOLO}/*.cpp")
else()
  file(GLOB_RECURSE file_core RELATIVE "${CARTELLA}" "${CARTELLA}/*.h" "${CARTELLA}/*.cpp")
endif()
list(SORT file_core)

set(violazioni "")
set(trovate "")
foreach(f IN LISTS file_core)
  string(REGEX MATCH "^[^/]+" cartella "${f}")
  list(FIND piani "${cartella}" piano)
  if(piano EQUAL -1 OR NOT f MATCHES "/")
    list(APPEND violazioni "${f}: its folder is not on the floor list of cmake/PianoTerra.cmake")
    continue()
  endif()
  file(STRINGS "${CARTELLA}/${f}" righe REGEX "^[ \t]*#[ \t]*include[ \t]*\"core/")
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
    string(REGEX MATCH "\"core/([^/\"]+)/" _ "${riga}")
    set(inclusa "${CMAKE_MATCH_1}")
    list(FIND piani "${inclusa}" sopra)
    if(sopra GREATER piano)
      list(FIND eccezioni "${f}:${numero}" nota)
      if(nota EQUAL -1)
        string(STRIP "${riga}" riga)
        list(APPEND violazioni "${f}:${numero}: ${cartella}/ includes ${inclusa}/, a floor above it: ${riga}")
      else()
        list(APPEND trovate "${f}:${numero}")
      endif()
    elseif(sopra EQUAL -1)
      list(APPEND violazioni "${f}:${numero}: includes core/${inclusa}/, a folder not on the floor list")
    endif()
  endforeach()
endforeach()

foreach(e IN LISTS eccezioni)
  list(FIND trovate "${e}" c)
  if(c EQUAL -1)
    list(APPEND violazioni "${e}: listed as an upward include, but it is none now: take it off the list")
  endif()
endforeach()

if(violazioni)
  list(JOIN violazioni "\n  " testo)
  list(JOIN piani " " ordine)
  message(FATAL_ERROR "Upward include in src/core (its floors, bottom up: ${ordine}):\n  ${testo}")
endif()
