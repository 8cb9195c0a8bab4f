# The help's project files, made from the heads of the pages (cmake -P):
#   cmake -DPAGINE=<folder of the pages> -DUSCITA=<build folder of the help> -P AiutoProgetto.cmake
# Writes USCITA/quintastella.qhp (contents by chapter, keywords, files) and
# USCITA/quintastella.qhcp, and copies the pages and the style sheet beside them.
# A page whose head is malformed, names an unknown chapter, or claims a window
# or a topic another page claims stops the build with a message naming it.
cmake_minimum_required(VERSION 3.25)

set(CAPITOLI "Per iniziare" "Pronostico e sistema" "File dei sistemi" "Archivio delle estrazioni" "Condizioni"
  "Colonne filtro" "Sviluppo e riduzioni" "Colonne sul video e operazioni" "Controllo delle vincite"
  "Statistiche" "Stampa" "Ricevitoria" "Cruciverba" "Formati dei file")
set(META_NOTI qs-capitolo qs-ordine qs-finestre qs-argomenti qs-parole)

set(ERRORI "")
macro(errore pagina testo)
  string(APPEND ERRORI "  ${pagina}: ${testo}\n")
endmacro()

# Text of a head attribute as XML text: entities read, then the XML ones written.
function(testo_xml uscita testo)
  string(REPLACE "&lt;" "<" testo "${testo}")
  string(REPLACE "&gt;" ">" testo "${testo}")
  string(REPLACE "&quot;" "\"" testo "${testo}")
  string(REPLACE "&#39;" "'" testo "${testo}")
  string(REPLACE "&amp;" "&" testo "${testo}")
  string(REPLACE "&" "&amp;" testo "${testo}")
  string(REPLACE "<" "&lt;" testo "${testo}")
  string(REPLACE ">" "&gt;" testo "${testo}")
  string(REPLACE "\"" "&quot;" testo "${testo}")
  # Numeric character references are XML too.
  string(REGEX REPLACE "&amp;(#[0-9]+;|#x[0-9a-fA-F]+;)" "&\\1" testo "${testo}")
  string(STRIP "${testo}" testo)
  set(${uscita} "${testo}" PARENT_SCOPE)
endfunction()

# The blank-separated names of `testo` into the list `elenco`, each checked
# against `forma` and claimed for the current page.
macro(rivendica elenco testo forma chi difetto)
  string(REGEX MATCHALL "[^ \t\n]+" ${elenco} "${testo}")
  foreach(nome IN LISTS ${elenco})
    if(NOT nome MATCHES "${forma}")
      errore(${pagina} "${difetto} \"${nome}\"")
    elseif(DEFINED pagina_${elenco}_${nome})
      errore(${pagina} "${chi} ${nome} ha gia la pagina ${pagina_${elenco}_${nome}}")
    else()
      set(pagina_${elenco}_${nome} ${pagina})
    endif()
  endforeach()
endmacro()

file(GLOB pagine RELATIVE ${PAGINE} ${PAGINE}/*.html)
list(SORT pagine)
set(ordinamento "")
set(immagini "")
set(n 0)
foreach(pagina IN LISTS pagine)
  file(READ ${PAGINE}/${pagina} testo)
  string(FIND "${testo}" "<head>" inizio)
  string(FIND "${testo}" "</head>" fine)
  if(inizio LESS 0 OR fine LESS inizio)
    errore(${pagina} "manca <head> ... </head>")
    continue()
  endif()
  math(EXPR lunghezza "${fine} - ${inizio}")
  string(SUBSTRING "${testo}" ${inizio} ${lunghezza} testa)
  # Every qs- meta of the head is one of the known ones, once, in the fixed form.
  string(REGEX MATCHALL "name=\"qs-[^\"]*\"" nomi "${testa}")
  set(valori "")
  foreach(nome IN LISTS nomi)
    string(REGEX REPLACE "name=\"(.*)\"" "\\1" nome "${nome}")
    if(NOT nome IN_LIST META_NOTI)
      errore(${pagina} "meta sconosciuto ${nome}")
    elseif(DEFINED valore_${nome})
      errore(${pagina} "meta ${nome} ripetuto")
    endif()
    if(NOT "${testa}" MATCHES "<meta name=\"${nome}\" content=\"([^\"]*)\" ?/?>")
      errore(${pagina} "meta ${nome} malformato (atteso <meta name=\"${nome}\" content=\"...\">)")
    endif()
    set(valore_${nome} "${CMAKE_MATCH_1}")
  endforeach()
  set(titolo "")
  if("${testa}" MATCHES "<title>([^<]*)</title>")
    testo_xml(titolo "${CMAKE_MATCH_1}")
  endif()
  if(titolo STREQUAL "")
    errore(${pagina} "manca il titolo")
  endif()

  list(FIND CAPITOLI "${valore_qs-capitolo}" capitolo)
  if(NOT DEFINED valore_qs-capitolo)
    errore(${pagina} "manca qs-capitolo")
  elseif(capitolo LESS 0)
    errore(${pagina} "capitolo sconosciuto \"${valore_qs-capitolo}\"")
  endif()
  if(NOT "${valore_qs-ordine}" MATCHES "^[0-9]+$")
    errore(${pagina} "qs-ordine manca o non e un numero intero")
  endif()

  # Each window name and each topic number is claimed by one page only.
  rivendica(finestre "${valore_qs-finestre}" "^[A-Za-z_][A-Za-z0-9_]*$" "la finestra" "nome di finestra non valido")
  rivendica(argomenti "${valore_qs-argomenti}" "^[0-9]+$" "l'argomento" "argomento non numerico")

  # The page's index words, their semicolons written @PV@ so that they stay one
  # list item each; the keywords are written once every page is read.
  set(parole_${n} "")
  # Split at the semicolons that end no character reference.
  string(REGEX REPLACE "&([A-Za-z]+|#[0-9]+|#x[0-9a-fA-F]+);" "&\\1@PV@" elenco "${valore_qs-parole}")
  string(REPLACE ";" "\n" elenco "${elenco}")
  string(REGEX MATCHALL "[^\n]+" elenco "${elenco}")
  foreach(parola IN LISTS elenco)
    string(REPLACE "@PV@" ";" parola "${parola}")
    testo_xml(parola "${parola}")
    if(NOT parola STREQUAL "")
      string(REPLACE ";" "@PV@" parola "${parola}")
      list(APPEND parole_${n} "${parola}")
    endif()
  endforeach()
  set(finestre_${n} "${finestre}")
  set(argomenti_${n} "${argomenti}")
  set(titolo_${n} "${titolo}")
  set(file_${n} "${pagina}")
  set(capitolo_${n} ${capitolo})

  string(REGEX MATCHALL "src=\"immagini/[^\"]+\"" usate "${testo}")
  foreach(u IN LISTS usate)
    string(REGEX REPLACE "src=\"(.*)\"" "\\1" u "${u}")
    list(APPEND immagini "${u}")
  endforeach()

  if(capitolo GREATER_EQUAL 0 AND "${valore_qs-ordine}" MATCHES "^[0-9]+$")
    string(LENGTH "${valore_qs-ordine}" cifre)
    set(ordine "${valore_qs-ordine}")
    while(cifre LESS 9)
      string(PREPEND ordine "0")
      math(EXPR cifre "${cifre} + 1")
    endwhile()
    if(capitolo LESS 10)
      set(capitolo "0${capitolo}")
    endif()
    string(REPLACE ";" "," chiave "${titolo}")
    list(APPEND ordinamento "${capitolo}|${ordine}|${chiave}|${n}")
  endif()
  foreach(nome IN LISTS META_NOTI)
    unset(valore_${nome})
  endforeach()
  math(EXPR n "${n} + 1")
endforeach()

if(NOT "indice.html" IN_LIST pagine)
  errore(indice.html "manca la pagina iniziale")
endif()
if(NOT ERRORI STREQUAL "")
  message(FATAL_ERROR "Pagine dell'aiuto non valide:\n${ERRORI}")
endif()

# Contents: a section per chapter (its first page), its pages in order.
list(SORT ordinamento COMPARE STRING CASE INSENSITIVE)
set(sommario "")
set(parole "")
set(in_ordine "")
set(capitolo_aperto "")
foreach(voce IN LISTS ordinamento)
  string(REGEX REPLACE "^([0-9]+)\\|.*\\|([0-9]+)$" "\\1;\\2" parti "${voce}")
  list(GET parti 0 capitolo)
  list(GET parti 1 i)
  if(NOT capitolo STREQUAL capitolo_aperto)
    if(NOT capitolo_aperto STREQUAL "")
      string(APPEND sommario "      </section>\n")
    endif()
    math(EXPR c "${capitolo}")
    list(GET CAPITOLI ${c} nome)
    string(APPEND sommario "      <section title=\"${nome}\" ref=\"${file_${i}}\">\n")
    set(capitolo_aperto ${capitolo})
  endif()
  string(APPEND sommario "        <section title=\"${titolo_${i}}\" ref=\"${file_${i}}\"/>\n")
  list(APPEND in_ordine ${i})
endforeach()
if(NOT capitolo_aperto STREQUAL "")
  string(APPEND sommario "      </section>\n")
endif()

# The index lists a word once whatever its capitals, with one page: the page
# whose title it is (a page with a window or a topic has its title in the
# index), else a page whose title holds it, else the page that lists it
# earliest among its own words; on a tie the first page of the contents.
# The page's rank for a word: its class and its place in the page's words.
function(candidato pagina parola classe posto)
  string(TOLOWER "${parola}" chiave)
  string(MD5 h "${chiave}")
  set(rango "${classe}${posto}")
  if(NOT DEFINED rango_${h} OR rango STRLESS rango_${h})
    set(rango_${h} "${rango}" PARENT_SCOPE)
    set(vince_${h} ${pagina} PARENT_SCOPE)
    set(forma_${h} "${parola}" PARENT_SCOPE)
  endif()
endfunction()
foreach(i IN LISTS in_ordine)
  string(TOLOWER "${titolo_${i}}" titolo_minuscolo)
  if(finestre_${i} OR argomenti_${i})
    candidato(${i} "${titolo_${i}}" 0 000)
  endif()
  set(posto 0)
  foreach(parola IN LISTS parole_${i})
    string(REPLACE "@PV@" ";" parola "${parola}")
    string(TOLOWER "${parola}" parola_minuscola)
    string(FIND "${titolo_minuscolo}" "${parola_minuscola}" dentro)
    set(classe 2)
    if(dentro GREATER_EQUAL 0)
      set(classe 1)
    endif()
    set(p3 "00${posto}")
    string(LENGTH "${p3}" l3)
    math(EXPR da "${l3} - 3")
    string(SUBSTRING "${p3}" ${da} 3 p3)
    candidato(${i} "${parola}" ${classe} ${p3})
    math(EXPR posto "${posto} + 1")
  endforeach()
endforeach()
# In contents order: the words each page won, then one keyword per window and
# per topic of the page (the id F1 finds it by), named by the title as the
# index shows it.
foreach(i IN LISTS in_ordine)
  foreach(parola IN LISTS parole_${i})
    string(REPLACE "@PV@" ";" parola "${parola}")
    string(TOLOWER "${parola}" chiave)
    string(MD5 h "${chiave}")
    if("${vince_${h}}" STREQUAL "${i}" AND NOT rango_${h} STREQUAL "0000" AND NOT scritta_${h})
      set(scritta_${h} TRUE)
      string(APPEND parole "      <keyword name=\"${forma_${h}}\" ref=\"${file_${i}}\"/>\n")
    endif()
  endforeach()
  string(TOLOWER "${titolo_${i}}" chiave)
  string(MD5 h "${chiave}")
  foreach(f IN LISTS finestre_${i})
    string(APPEND parole "      <keyword name=\"${forma_${h}}\" id=\"finestra.${f}\" ref=\"${file_${i}}\"/>\n")
  endforeach()
  foreach(a IN LISTS argomenti_${i})
    string(APPEND parole "      <keyword name=\"${forma_${h}}\" id=\"argomento.${a}\" ref=\"${file_${i}}\"/>\n")
  endforeach()
endforeach()

set(elenco_file "")
foreach(f IN LISTS pagine ITEMS stile.css)
  string(APPEND elenco_file "      <file>${f}</file>\n")
endforeach()
list(REMOVE_DUPLICATES immagini)
list(SORT immagini)
foreach(f IN LISTS immagini)
  string(APPEND elenco_file "      <file>${f}</file>\n")
endforeach()

file(MAKE_DIRECTORY ${USCITA})
# The pages as they are now: none left over from a page removed or renamed.
file(GLOB vecchie ${USCITA}/*.html)
if(vecchie)
  file(REMOVE ${vecchie})
endif()
file(COPY ${PAGINE}/ DESTINATION ${USCITA} FILES_MATCHING PATTERN "*.html" PATTERN "*.css")
set(qhp "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<QtHelpProject version=\"1.0\">
  <namespace>it.quintastella.aiuto</namespace>
  <virtualFolder>aiuto</virtualFolder>
  <filterSection>
    <toc>
${sommario}    </toc>
    <keywords>
${parole}    </keywords>
    <files>
${elenco_file}    </files>
  </filterSection>
</QtHelpProject>
")
set(qhcp "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<QHelpCollectionProject version=\"1.0\">
  <docFiles>
    <generate>
      <file>
        <input>quintastella.qhp</input>
        <output>quintastella.qch</output>
      </file>
    </generate>
    <register>
      <file>quintastella.qch</file>
    </register>
  </docFiles>
</QHelpCollectionProject>
")
# Written only when changed, so an unchanged project does not compile the help again.
foreach(f qhp qhcp)
  file(WRITE ${USCITA}/quintastella.${f}.nuovo "${${f}}")
  file(COPY_FILE ${USCITA}/quintastella.${f}.nuovo ${USCITA}/quintastella.${f} ONLY_IF_DIFFERENT)
  file(REMOVE ${USCITA}/quintastella.${f}.nuovo)
endforeach()
