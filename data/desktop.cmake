# The game as a desktop application: its launcher entry, its two file types with their icons,
# what software centres show about it, and the manual pages, installed where the freedesktop
# specifications and Debian look for them.
set(desktop_id org.mosaiko.Mosaiko)
set(desktop_src ${CMAKE_CURRENT_SOURCE_DIR}/desktop)
set(desktop_work ${CMAKE_CURRENT_BINARY_DIR}/desktop)
file(MAKE_DIRECTORY ${desktop_work})

install(FILES ${desktop_src}/${desktop_id}.desktop DESTINATION share/applications)
install(FILES ${desktop_src}/${desktop_id}.xml DESTINATION share/mime/packages)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/icons/application-x-mosaiko-puzzle.svg
              ${CMAKE_CURRENT_SOURCE_DIR}/icons/application-x-mosaiko-template.svg
        DESTINATION share/icons/hicolor/scalable/mimetypes)
install(FILES ${desktop_src}/${desktop_id}.metainfo.xml DESTINATION share/metainfo)

# Debian wants manual pages compressed without a time stamp, so that the same sources give the
# same package.
find_program(GZIP gzip REQUIRED)
foreach(page mosaiko mosaiko-cli)
  add_custom_command(OUTPUT ${desktop_work}/${page}.6.gz
    COMMAND ${GZIP} -9n --stdout ${CMAKE_CURRENT_SOURCE_DIR}/man/${page}.6 > ${desktop_work}/${page}.6.gz
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/man/${page}.6)
  list(APPEND MOSAIKO_DATA_OUTPUTS ${desktop_work}/${page}.6.gz)
  install(FILES ${desktop_work}/${page}.6.gz DESTINATION share/man/man6)
endforeach()
