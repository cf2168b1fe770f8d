# The help book "puzzle.htb" (a zip of the HTML help project in help/book), and the two pages
# the Help menu opens in the web browser.
find_program(ZIP_PROGRAM zip REQUIRED)
file(GLOB help_book_files CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/help/book/*.html
  ${CMAKE_CURRENT_SOURCE_DIR}/help/book/*.css
  ${CMAKE_CURRENT_SOURCE_DIR}/help/book/*.png
  ${CMAKE_CURRENT_SOURCE_DIR}/help/book/*.hhp
  ${CMAKE_CURRENT_SOURCE_DIR}/help/book/*.hhc
  ${CMAKE_CURRENT_SOURCE_DIR}/help/book/*.hhk)

# Pictures of the game's own buttons, cursors and icon, shown on some pages (made by artwork.cmake).
set(help_book_pictures
  ${MOSAIKO_DATA_DIR}/icons/klompador_icn_48.png
  ${MOSAIKO_DATA_DIR}/icons/window1.png
  ${MOSAIKO_DATA_DIR}/icons/window2.png
  ${MOSAIKO_DATA_DIR}/cursors/hand_move.png
  ${MOSAIKO_DATA_DIR}/cursors/pause.png
  ${MOSAIKO_DATA_DIR}/cursors/resume.png)

# The archive is built from scratch each time (zip would otherwise keep deleted pages), with
# no extra file attributes so the same sources give the same book.
add_custom_command(
  OUTPUT ${MOSAIKO_DATA_DIR}/puzzle.htb
  COMMAND ${CMAKE_COMMAND} -E rm -f ${MOSAIKO_DATA_DIR}/puzzle.htb
  COMMAND ${ZIP_PROGRAM} -q -X -j ${MOSAIKO_DATA_DIR}/puzzle.htb ${help_book_files} ${help_book_pictures}
  DEPENDS ${help_book_files} ${help_book_pictures}
  COMMENT "Packing the help book"
  VERBATIM)
list(APPEND MOSAIKO_DATA_OUTPUTS ${MOSAIKO_DATA_DIR}/puzzle.htb)

# The Help menu's starter tips and technical questions open in the web browser. They are pages of
# the book too, written without links so they stand on their own.
foreach(entry "keys.html|Tips/shortcuts.htm" "techfaq.html|techfaq.htm")
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 page)
  list(GET parts 1 target)
  add_custom_command(
    OUTPUT ${MOSAIKO_DATA_DIR}/${target}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/help/book/${page} ${MOSAIKO_DATA_DIR}/${target}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/help/book/${page}
    VERBATIM)
  list(APPEND MOSAIKO_DATA_OUTPUTS ${MOSAIKO_DATA_DIR}/${target})
endforeach()
