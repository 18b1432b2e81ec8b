# The libraries that the project builds on. packages.txt names the Debian packages that bring them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# tinywhisk_library(<name> HEADERS <start>... MODULES <pkg-config module>...)
#
# The target PkgConfig::<name>. A module may include a header whose name begins with one of the starts only if it links
# the library, itself or through a module that it uses; the build fails on any other.
set_property(GLOBAL PROPERTY TINYWHISK_LIBRARIES)
function(tinywhisk_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;MODULES")
  pkg_check_modules(${name} REQUIRED IMPORTED_TARGET ${arg_MODULES})
  set_property(TARGET PkgConfig::${name} PROPERTY HEADERS ${arg_HEADERS})
  set_property(GLOBAL APPEND PROPERTY TINYWHISK_LIBRARIES PkgConfig::${name})
endfunction()

tinywhisk_library(Cairo HEADERS cairo pango/ glib MODULES cairo pangocairo)
tinywhisk_library(Curl HEADERS curl/ MODULES libcurl)
# The game opens libcurl at its first request (CurlLibrary.cpp), so that the launch does not wait for it and all that it
# brings in.
set_property(TARGET PkgConfig::Curl PROPERTY INTERFACE_LINK_LIBRARIES ${CMAKE_DL_LIBS})
set_property(TARGET PkgConfig::Curl PROPERTY INTERFACE_LINK_OPTIONS)
tinywhisk_library(Httplib HEADERS httplib.h MODULES cpp-httplib)
tinywhisk_library(Json HEADERS nlohmann/ MODULES nlohmann_json)
tinywhisk_library(Pictures HEADERS png.h turbojpeg.h MODULES libpng libturbojpeg)
tinywhisk_library(Rsvg HEADERS librsvg/ pugixml MODULES librsvg-2.0 pugixml)
tinywhisk_library(Sdl HEADERS SDL vorbis/ MODULES sdl2 vorbisfile)
tinywhisk_library(Webp HEADERS webp/ MODULES libwebp)
tinywhisk_library(Yaml HEADERS yaml-cpp/ MODULES yaml-cpp)
tinywhisk_library(Zlib HEADERS zlib.h MODULES zlib)
