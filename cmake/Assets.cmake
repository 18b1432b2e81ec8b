# <build>/assets holds all that the game reads: the baked art, and links to the files that need no baking.
set(TINYWHISK_ASSETS ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${TINYWHISK_ASSETS})
foreach(entry demo sounds text icon.png)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${entry} ${TINYWHISK_ASSETS}/${entry} SYMBOLIC)
endforeach()

# The baker knows best what has changed, so it is asked on every build.
add_custom_target(art ALL
  COMMAND baker bake ${PROJECT_SOURCE_DIR}/assets/art ${TINYWHISK_ASSETS}/art
  COMMENT "Baking the artwork"
  VERBATIM)
