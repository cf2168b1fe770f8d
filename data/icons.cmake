# Toolbar button pictures: the small set (16 x 15) and the large set (40 x 40, "_large"). Most
# come from the public-domain Tango icon theme; the two tray buttons are our own drawings
# (artwork.cmake). Each has a "_2x" twin of twice its pixels, drawn from the scalable picture,
# for screens of scale factor 2.
set(tango_dir /usr/share/icons/Tango)
set(icons_out ${MOSAIKO_DATA_DIR}/icons)
file(MAKE_DIRECTORY ${icons_out})
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# button name=Tango context/name
set(tango_buttons
  new=actions/document-new
  open=actions/document-open
  save=actions/document-save
  undo=actions/edit-undo
  redo=actions/edit-redo
  home=actions/go-home
  help=apps/help-browser)

foreach(entry IN LISTS tango_buttons)
  string(REPLACE "=" ";" pair ${entry})
  list(GET pair 0 button)
  list(GET pair 1 source)
  # The 16-pixel pictures are cut to 16 x 15 when the game loads them.
  add_custom_command(OUTPUT ${icons_out}/${button}.png
    COMMAND ${CMAKE_COMMAND} -E copy ${tango_dir}/16x16/${source}.png ${icons_out}/${button}.png
    DEPENDS ${tango_dir}/16x16/${source}.png VERBATIM)
  add_custom_command(OUTPUT ${icons_out}/${button}_large.png
    COMMAND ${RSVG_CONVERT} -w 40 -h 40 -o ${icons_out}/${button}_large.png
            ${tango_dir}/scalable/${source}.svg
    DEPENDS ${tango_dir}/scalable/${source}.svg VERBATIM)
  foreach(twin ${button}_2x=32 ${button}_large_2x=80)
    string(REPLACE "=" ";" pair ${twin})
    list(GET pair 0 name)
    list(GET pair 1 side)
    add_custom_command(OUTPUT ${icons_out}/${name}.png
      COMMAND ${RSVG_CONVERT} -w ${side} -h ${side} -o ${icons_out}/${name}.png ${tango_dir}/scalable/${source}.svg
      DEPENDS ${tango_dir}/scalable/${source}.svg VERBATIM)
    list(APPEND MOSAIKO_DATA_OUTPUTS ${icons_out}/${name}.png)
  endforeach()
  list(APPEND MOSAIKO_DATA_OUTPUTS ${icons_out}/${button}.png ${icons_out}/${button}_large.png)
endforeach()
