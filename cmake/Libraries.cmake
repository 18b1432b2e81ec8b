# The libraries that the project builds on. packages.txt names the Debian packages that bring them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(Cairo REQUIRED IMPORTED_TARGET cairo pangocairo)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Json REQUIRED IMPORTED_TARGET nlohmann_json)
pkg_check_modules(Pictures REQUIRED IMPORTED_TARGET libpng libturbojpeg)
pkg_check_modules(Rsvg REQUIRED IMPORTED_TARGET librsvg-2.0 pugixml)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
pkg_check_modules(Webp REQUIRED IMPORTED_TARGET libwebp)
pkg_check_modules(Yaml REQUIRED IMPORTED_TARGET yaml-cpp)
