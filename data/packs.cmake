# The sample image pack, made by the companion's own pack command from four of the sample
# photos at a smaller size, so that "Glimmerwall Images" shows thumbnails on a fresh install.
# The first start copies it into the player's image-pack folder and unpacks it there.
set(pack_photos_dir ${CMAKE_BINARY_DIR}/sample-pack-photos)
set(pack_photos "")
foreach(photo "Dragonfly.jpg" "Nuthatch.jpg" "Fig on a Red Plate.jpg" "Dandelion Clocks.jpg")
  set(output "${pack_photos_dir}/${photo}")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -E make_directory ${pack_photos_dir}
    COMMAND mosaiko-texturegen photo "${MOSAIKO_DATA_DIR}/Samples/${photo}" "${output}" 1024 85
    DEPENDS mosaiko-texturegen "${MOSAIKO_DATA_DIR}/Samples/${photo}"
    COMMENT "Preparing ${photo} for the sample pack"
    VERBATIM)
  list(APPEND pack_photos "${output}")
endforeach()

set(sample_pack "${MOSAIKO_DATA_DIR}/Packs/samplepack001.gwj")
add_custom_command(
  OUTPUT "${sample_pack}" "${MOSAIKO_DATA_DIR}/Packs/samplepack001.gwi"
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MOSAIKO_DATA_DIR}/Packs
  COMMAND mosaiko-cli pack ${pack_photos_dir} -o "${sample_pack}" --name "Sample Pack" --key 20061
          --captions ${CMAKE_CURRENT_SOURCE_DIR}/packs/captions.txt
  DEPENDS mosaiko-cli ${pack_photos} ${CMAKE_CURRENT_SOURCE_DIR}/packs/captions.txt
  COMMENT "Making the sample image pack"
  VERBATIM)
list(APPEND MOSAIKO_DATA_OUTPUTS "${sample_pack}")
