# The game itself, and what `cmake --install` puts where. The program finds its assets from its own place.
add_executable(tinywhisk src/main.cpp)
target_link_libraries(tinywhisk PRIVATE app desktop demo-server_core)
tinywhisk_reads_art(tinywhisk)

install(TARGETS tinywhisk DESTINATION bin)
# Without its symbols the program is a fifth smaller; a build folder keeps them for debugging.
install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/tinywhisk\" COMMAND_ERROR_IS_FATAL ANY)")
install(DIRECTORY assets DESTINATION share/tinywhisk REGEX "/assets/art$" EXCLUDE)
install(DIRECTORY ${TINYWHISK_ASSETS}/art DESTINATION share/tinywhisk/assets)
install(FILES assets/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME tinywhisk.png)
install(FILES packaging/tinywhisk.desktop DESTINATION share/applications)
