# Our own artwork: the application icon, the cursors, the tray toolbar buttons (SVGs rendered
# with rsvg-convert), the splash picture, the window backdrop of the puzzle properties
# dialog.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(art_src ${CMAKE_CURRENT_SOURCE_DIR})
set(art_work ${CMAKE_CURRENT_BINARY_DIR}/artwork)
file(MAKE_DIRECTORY ${art_work} ${MOSAIKO_DATA_DIR}/icons ${MOSAIKO_DATA_DIR}/cursors)

# Renders an SVG to a PNG of the given size.
function(mosaiko_render_svg svg png width height)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${RSVG_CONVERT} --width=${width} --height=${height} --output=${png} ${svg}
    DEPENDS ${svg}
    VERBATIM)
endfunction()

# Application icon: "klompador_icn" in the data folder at the sizes a window manager asks for
# (the plain name is the 32-pixel one), and the same pictures for the desktop's icon theme.
set(icon_sizes 16 24 32 48 64 128 256)
foreach(size IN LISTS icon_sizes)
  set(png ${MOSAIKO_DATA_DIR}/icons/klompador_icn_${size}.png)
  mosaiko_render_svg(${art_src}/icons/mosaiko.svg ${png} ${size} ${size})
  list(APPEND MOSAIKO_DATA_OUTPUTS ${png})
  install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME mosaiko.png)
endforeach()
mosaiko_render_svg(${art_src}/icons/mosaiko.svg ${MOSAIKO_DATA_DIR}/icons/klompador_icn.png 32 32)
list(APPEND MOSAIKO_DATA_OUTPUTS ${MOSAIKO_DATA_DIR}/icons/klompador_icn.png)
install(FILES ${art_src}/icons/mosaiko.svg DESTINATION share/icons/hicolor/scalable/apps)

# Toolbar buttons "window1" and "window2" (Show Tray 1 / Show Tray 2), small and large sets, each
# with its "_2x" twin for screens of scale factor 2.
foreach(tray 1 2)
  set(tray_button ${MOSAIKO_DATA_DIR}/icons/window${tray})
  mosaiko_render_svg(${art_src}/icons/tray${tray}.svg ${tray_button}.png 16 15)
  mosaiko_render_svg(${art_src}/icons/tray${tray}.svg ${tray_button}_2x.png 32 30)
  mosaiko_render_svg(${art_src}/icons/tray${tray}_large.svg ${tray_button}_large.png 40 40)
  mosaiko_render_svg(${art_src}/icons/tray${tray}_large.svg ${tray_button}_large_2x.png 80 80)
  list(APPEND MOSAIKO_DATA_OUTPUTS ${tray_button}.png ${tray_button}_2x.png ${tray_button}_large.png ${tray_button}_large_2x.png)
endforeach()

# Cursors; their hot spots are listed in cursors/README.md.
foreach(cursor hand_move pause resume)
  mosaiko_render_svg(${art_src}/cursors/${cursor}.svg ${MOSAIKO_DATA_DIR}/cursors/${cursor}.png 32 32)
  list(APPEND MOSAIKO_DATA_OUTPUTS ${MOSAIKO_DATA_DIR}/cursors/${cursor}.png)
endforeach()

# Splash picture: a sample photo cut into pieces under the title.
set(splash_photo /usr/share/backgrounds/picosdeeuropa_by_Aitzol_Berasategi.jpg)
mosaiko_render_svg(${art_src}/artwork/splash-title.svg ${art_work}/splash-title.png 480 320)
add_custom_command(
  OUTPUT ${MOSAIKO_DATA_DIR}/splash256.jpg
  COMMAND mosaiko-texturegen splash ${splash_photo} ${art_work}/splash-title.png ${MOSAIKO_DATA_DIR}/splash256.jpg
  DEPENDS mosaiko-texturegen ${splash_photo} ${art_work}/splash-title.png
  COMMENT "Generating the splash picture"
  VERBATIM)

# The maximised game window the puzzle properties dialog draws its preview on.
mosaiko_render_svg(${art_src}/artwork/window.svg ${art_work}/window.png 380 285)
add_custom_command(
  OUTPUT ${MOSAIKO_DATA_DIR}/preview.png
  COMMAND mosaiko-texturegen window ${MOSAIKO_DATA_DIR}/Backgrounds/CrackedMarble.jpg ${art_work}/window.png
          ${MOSAIKO_DATA_DIR}/preview.png
  DEPENDS mosaiko-texturegen ${MOSAIKO_DATA_DIR}/Backgrounds/CrackedMarble.jpg ${art_work}/window.png
  COMMENT "Generating the window backdrop of the properties preview"
  VERBATIM)

list(APPEND MOSAIKO_DATA_OUTPUTS ${MOSAIKO_DATA_DIR}/splash256.jpg ${MOSAIKO_DATA_DIR}/preview.png)
