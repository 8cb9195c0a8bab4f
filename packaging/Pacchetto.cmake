# The Debian package (scripts/quintastella.sh pacchetto, or cpack -G DEB in the
# build folder): everything the install rules lay out, under /usr.
set(CPACK_PACKAGE_NAME quintastella)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Sviluppatori di Quintastella <sviluppo@quintastella.it>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sistemi per il Quintastella: sviluppo, riduzione, controllo e stampa")
set(CPACK_PACKAGE_DESCRIPTION
  "Il programma dei giocatori e delle ricevitorie del Quintastella (cinque numeri
da 1 a 50 e due EuroNumeri da 1 a 12 a estrazione): costruisce un sistema da
un pronostico, un tipo di sviluppo e delle condizioni, ne sviluppa le colonne,
le riduce con i sistemi ridotti del catalogo, le controlla con le estrazioni,
studia le statistiche dell'archivio e stampa schedine, tabulati e cedolini.")
# Not "games": Debian puts games' programs in /usr/games, and this one is a
# player's tool found as bin/quintastella on the PATH.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Libraries from the binary (Qt Help's among them); the fonts the windows and
# printouts use, a General MIDI sound font for the music and the SQLite driver
# Qt Help reads the compiled help through (a plugin) are read at run time, so
# named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, timgm6mb-soundfont | sf2-soundfont-gm, libqt6sql6-sqlite")
# Without Qt's translations the standard dialogs speak English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

# A Debian package carries its copyright and a compressed changelog.
set(QS_DOC ${CMAKE_INSTALL_DATADIR}/doc/quintastella)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  COMMAND gzip -9 -n -c ${CMAKE_BINARY_DIR}/packaging/changelog > ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog)
add_custom_target(qs_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${QS_DOC})

include(CPack)
