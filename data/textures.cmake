# Background pictures: the generated cracked marble, the default tile from a dark paper of
# mypaint-data-extras, and the background themes with their generated frames.
set(MYPAINT_PAPER "/usr/share/mypaint/backgrounds/mrmamurk/mamurk_b_1.png")

add_custom_command(
  OUTPUT ${MOSAIKO_DATA_DIR}/Backgrounds/CrackedMarble.jpg
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MOSAIKO_DATA_DIR}/Backgrounds
  COMMAND mosaiko-texturegen marble ${MOSAIKO_DATA_DIR}/Backgrounds/CrackedMarble.jpg 512
  DEPENDS mosaiko-texturegen
  COMMENT "Generating the cracked marble background"
  VERBATIM)

add_custom_command(
  OUTPUT ${MOSAIKO_DATA_DIR}/backgrounds/default.jpg
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MOSAIKO_DATA_DIR}/backgrounds
  COMMAND mosaiko-texturegen photo ${MYPAINT_PAPER} ${MOSAIKO_DATA_DIR}/backgrounds/default.jpg 0 92
  DEPENDS mosaiko-texturegen ${MYPAINT_PAPER}
  COMMENT "Converting the default background tile"
  VERBATIM)

list(APPEND MOSAIKO_DATA_OUTPUTS
  ${MOSAIKO_DATA_DIR}/Backgrounds/CrackedMarble.jpg
  ${MOSAIKO_DATA_DIR}/backgrounds/default.jpg)

set(theme_pictures background.jpg left.png top.png right.png bottom.png
                   topleft.png topright.png bottomright.png bottomleft.png)
foreach(theme Walnut Slate Gilded)
  string(TOLOWER ${theme} style)
  set(dir ${MOSAIKO_DATA_DIR}/Themes/${theme})
  set(outputs "")
  foreach(picture IN LISTS theme_pictures)
    list(APPEND outputs ${dir}/${picture})
  endforeach()
  add_custom_command(
    OUTPUT ${outputs} ${dir}/${theme}.thi
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND mosaiko-texturegen theme ${style} ${dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/themes/${theme}/${theme}.thi ${dir}/${theme}.thi
    DEPENDS mosaiko-texturegen ${CMAKE_CURRENT_SOURCE_DIR}/themes/${theme}/${theme}.thi
    COMMENT "Generating the ${theme} theme"
    VERBATIM)
  list(APPEND MOSAIKO_DATA_OUTPUTS ${outputs} ${dir}/${theme}.thi)
endforeach()
