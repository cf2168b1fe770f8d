# The seven event sounds, synthesized by tools/soundgen.
set(MOSAIKO_SOUND_FILES dooropen01.wav doorslam01.wav click01.wav ding03.wav velcro.wav tada02.wav boing01.wav)
set(mosaiko_sound_outputs "")
foreach(sound IN LISTS MOSAIKO_SOUND_FILES)
  list(APPEND mosaiko_sound_outputs ${MOSAIKO_DATA_DIR}/sounds/${sound})
endforeach()
add_custom_command(
  OUTPUT ${mosaiko_sound_outputs}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MOSAIKO_DATA_DIR}/sounds
  COMMAND mosaiko-soundgen ${MOSAIKO_DATA_DIR}/sounds
  DEPENDS mosaiko-soundgen
  COMMENT "Synthesizing the event sounds")
list(APPEND MOSAIKO_DATA_OUTPUTS ${mosaiko_sound_outputs})
