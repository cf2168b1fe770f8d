# Sample photos for the first run, from lomiri-wallpapers (see CREDITS for each licence):
# scaled to at most 2048 pixels on the long side and re-encoded, which drops their metadata.
set(sample_photos
  "picosdeeuropa_by_Aitzol_Berasategi.jpg|Mountain Trail.jpg"
  "aitzgorri_by_Aitzol_Berasategi.jpg|Autumn Pasture.jpg"
  "life_by_Aitzol_Berasategi.jpg|Forest Stream.jpg"
  "friends_by_Aitzol_Berasategi.jpg|Two Friends.jpg"
  "Picture_1A_by_freespace.jpg|Paint Brushes.jpg"
  "Picture_0B_by_freespace.jpg|Fig on a Red Plate.jpg"
  "Dragonfly_by_Bolly.jpg|Dragonfly.jpg"
  "Kleiber_by_Lukas_Baubkus.jpg|Nuthatch.jpg"
  "seeding_by_Clements_Engelhardt.jpg|Dandelion Clocks.jpg")

foreach(entry IN LISTS sample_photos)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 source)
  list(GET parts 1 target)
  set(output "${MOSAIKO_DATA_DIR}/Samples/${target}")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -E make_directory ${MOSAIKO_DATA_DIR}/Samples
    COMMAND mosaiko-texturegen photo /usr/share/backgrounds/${source} "${output}" 2048 88
    DEPENDS mosaiko-texturegen /usr/share/backgrounds/${source}
    COMMENT "Preparing the sample ${target}"
    VERBATIM)
  list(APPEND MOSAIKO_DATA_OUTPUTS "${output}")
endforeach()
