# The ground floor, src/core/app, is what every subsystem uses: it includes
# nothing of the subsystems (nor of the program-wide state above them).
# Run as a script: cmake -DCARTELLA=<src/core/app> -P PianoTerra.cmake
file(GLOB file_piano_terra "${CARTELLA}/*.h" "${CARTELLA}/*.cpp")
set(violazioni "")
foreach(f IN LISTS file_piano_terra)
  file(STRINGS "${f}" righe REGEX "^[ \t]*#[ \t]*include[ \t]*\"core/")
  foreach(riga IN LISTS righe)
    if(NOT riga MATCHES "\"core/app/")
      get_filename_component(nome "${f}" NAME)
      list(APPEND violazioni "${nome}: ${riga}")
    endif()
  endforeach()
endforeach()
if(violazioni)
  list(JOIN violazioni "\n  " testo)
  message(FATAL_ERROR "src/core/app includes a subsystem:\n  ${testo}")
endif()
