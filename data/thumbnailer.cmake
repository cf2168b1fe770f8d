# File managers draw thumbnails of puzzle files and templates with the command-line companion;
# the entry tells them which command draws which file type.
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/mosaiko.thumbnailer DESTINATION share/thumbnailers)
