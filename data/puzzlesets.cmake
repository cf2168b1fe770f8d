# The puzzle library: edge images drawn by tools/edgegen into "PuzzleSets", checked as they are
# written (a set whose pieces would not close fails the build).
set(MOSAIKO_PUZZLESETS_OUTPUTS
    ${MOSAIKO_DATA_DIR}/PuzzleSets/Normal/puzzleset.cnf
    ${MOSAIKO_DATA_DIR}/PuzzleSets/Wavy/puzzleset.cnf
    ${MOSAIKO_DATA_DIR}/PuzzleSets/Crystal/puzzleset.cnf
    ${MOSAIKO_DATA_DIR}/PuzzleSets/Toothed/puzzleset.cnf)
add_custom_command(
  OUTPUT ${MOSAIKO_PUZZLESETS_OUTPUTS}
  COMMAND mosaiko_edgegen ${MOSAIKO_DATA_DIR}/PuzzleSets
  DEPENDS mosaiko_edgegen
  COMMENT "Drawing the puzzle sets' edge images"
  VERBATIM)
list(APPEND MOSAIKO_DATA_OUTPUTS ${MOSAIKO_PUZZLESETS_OUTPUTS})
