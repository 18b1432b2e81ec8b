# tinywhisk_module(<name> [COLD] [FOLDER <folder>] [WITHOUT <subfolder>...] [USES <module>...] [LIBRARIES <library>...])
#
# A static library of all sources in a folder (by default the module's name), less any main.cpp. A module may include
# only its own headers and those of the modules that it uses, directly or not, and of the libraries that these link; the
# build fails on any other. COLD: its code runs when a step or a page is built, not in every frame, so it is optimised
# for size.
function(tinywhisk_module name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "COLD" "FOLDER" "WITHOUT;USES;LIBRARIES")
  if(NOT arg_FOLDER)
    set(arg_FOLDER ${name})
  endif()
  set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${arg_FOLDER})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  foreach(subfolder IN LISTS arg_WITHOUT)
    list(FILTER sources EXCLUDE REGEX "/${arg_FOLDER}/${subfolder}/")
  endforeach()

  set(reachable ${arg_FOLDER})
  set(linked ${arg_LIBRARIES})
  foreach(used IN LISTS arg_USES)
    get_target_property(further ${used} REACHABLE_FOLDERS)
    get_target_property(furtherLinked ${used} REACHABLE_LIBRARIES)
    list(APPEND reachable ${further})
    list(APPEND linked ${furtherLinked})
  endforeach()
  list(REMOVE_DUPLICATES reachable)
  list(REMOVE_DUPLICATES linked)
  get_property(forbidden GLOBAL PROPERTY TINYWHISK_LIBRARIES)
  list(REMOVE_ITEM forbidden ${linked})
  set(forbiddenHeaders)
  foreach(library IN LISTS forbidden)
    get_target_property(headers ${library} HEADERS)
    list(APPEND forbiddenHeaders ${headers})
  endforeach()

  set(checked ${CMAKE_CURRENT_BINARY_DIR}/${name}.includes)
  add_custom_command(
    OUTPUT ${checked}
    COMMAND ${CMAKE_COMMAND} "-DSOURCES=${sources}" "-DALLOWED=${reachable}" "-DFORBIDDEN_HEADERS=${forbiddenHeaders}"
            -DROOT=${PROJECT_SOURCE_DIR}/src -DSTAMP=${checked} -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMENT "Checking the includes of ${name}"
    VERBATIM)

  add_library(${name} STATIC ${sources} ${checked})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX REACHABLE_FOLDERS "${reachable}"
                                           REACHABLE_LIBRARIES "${linked}")
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${arg_USES} ${arg_LIBRARIES})
  if(arg_COLD)
    target_compile_options(${name} PRIVATE $<$<CONFIG:Release>:-Os>)
  endif()
endfunction()

# tinywhisk_tool(<program> [FOLDER <folder>] ...)
#
# A program: the folder's main.cpp over a module <program>_core of the rest, which tests and other tools can use.
function(tinywhisk_tool name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "")
  if(NOT arg_FOLDER)
    set(arg_FOLDER ${name})
  endif()
  tinywhisk_module(${name}_core FOLDER ${arg_FOLDER} ${arg_UNPARSED_ARGUMENTS})
  target_include_directories(${name}_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/${arg_FOLDER})
  file(GLOB main CONFIGURE_DEPENDS ${arg_FOLDER}/main.cpp)
  if(main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${name}_core)
  endif()
endfunction()
