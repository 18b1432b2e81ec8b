# The game itself, and what `cmake --install` puts where. The program finds its assets from its own place.
add_executable(tinywhisk src/main.cpp)
# The demo server is a plug-in that it opens for `--demo-services` (tools/CMakeLists.txt), so it links only the opener.
target_link_libraries(tinywhisk PRIVATE app desktop demo-plugin)
# Its relative relocations are packed into a bitmap (DT_RELR, since glibc 2.36): 0.1 MiB less, still position-independent.
target_link_options(tinywhisk PRIVATE LINKER:-z,pack-relative-relocs)

# The help text is a file of its own, so that ./play can print it before anything is built.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS src/usage.txt)
file(READ src/usage.txt TINYWHISK_USAGE)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/Usage.h
  CONTENT "#pragma once\n\nnamespace tw {\ninline constexpr const char* usage = R\"(@TINYWHISK_USAGE@)\";\n}\n" @ONLY)
target_include_directories(tinywhisk PRIVATE ${PROJECT_BINARY_DIR}/generated)
tinywhisk_reads_art(tinywhisk)

# The game's own files go where Debian puts the data of games, apart from the player's saves: those are in the XDG data
# folder, share/tinywhisk, which a parent may delete to start afresh.
set(TINYWHISK_DATA share/games/tinywhisk)
install(TARGETS tinywhisk DESTINATION bin)
install(TARGETS tinywhisk-demo LIBRARY DESTINATION bin)
# Without their symbols the program is a fifth smaller, and its plug-in too; a build folder keeps them for debugging.
foreach(file tinywhisk tinywhisk-demo.so)
  install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/${file}\" COMMAND_ERROR_IS_FATAL ANY)")
endforeach()
install(DIRECTORY assets DESTINATION ${TINYWHISK_DATA} REGEX "/assets/(art|icon\\.png)$" EXCLUDE)
install(DIRECTORY ${TINYWHISK_ASSETS}/art DESTINATION ${TINYWHISK_DATA}/assets)
# The game's icon is the desktop's, installed once: the game's own path to it is a link.
set(icons share/icons/hicolor/256x256/apps)
install(FILES assets/icon.png DESTINATION ${icons} RENAME tinywhisk.png)
file(RELATIVE_PATH icon_from_assets /${TINYWHISK_DATA}/assets /${icons}/tinywhisk.png)
install(CODE "file(CREATE_LINK ${icon_from_assets} \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${TINYWHISK_DATA}/assets/icon.png\" SYMBOLIC)")
install(FILES packaging/tinywhisk.desktop DESTINATION share/applications)
