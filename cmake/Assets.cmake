# <build>/assets holds all that the game reads: the baked art, and links to the files that need no baking.
set(TINYWHISK_ASSETS ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${TINYWHISK_ASSETS})
foreach(entry demo privacy sounds text icon.png)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${entry} ${TINYWHISK_ASSETS}/${entry} SYMBOLIC)
endforeach()

# The baker runs when a file of the art or the baker itself has changed, and knows best which pictures to redo. A
# file that is added or removed changes the list, which is rewritten only then, so that it counts as a change too.
file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/art/*)
set(art_list ${PROJECT_BINARY_DIR}/art-sources.txt)
file(CONFIGURE OUTPUT ${art_list} CONTENT "${art_sources}")
set(TINYWHISK_BAKED ${PROJECT_BINARY_DIR}/art.baked)
add_custom_command(
  OUTPUT ${TINYWHISK_BAKED}
  COMMAND baker bake ${PROJECT_SOURCE_DIR}/assets/art ${TINYWHISK_ASSETS}/art
  COMMAND ${CMAKE_COMMAND} -E touch ${TINYWHISK_BAKED}
  DEPENDS baker ${art_sources} ${art_list}
  COMMENT "Baking the artwork"
  VERBATIM)
add_custom_target(art ALL DEPENDS ${TINYWHISK_BAKED})

# tinywhisk_reads_art(<target>...): building the target brings the baked art up to date. Only its linking waits.
function(tinywhisk_reads_art)
  foreach(target IN LISTS ARGN)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${TINYWHISK_BAKED})
  endforeach()
endfunction()
