# Third-party libraries. All are Debian 12 packages; tools/install-deps lists them.

find_package(PkgConfig REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(Boost 1.74 REQUIRED)
# The HTTP library speaks in the standard library's string views.
add_compile_definitions(BOOST_BEAST_USE_STD_STRING_VIEW)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(SdlVideo REQUIRED IMPORTED_TARGET sdl2)
# The game loads SDL_image when it first needs it, so it builds with its headers alone.
add_library(SdlImageOnDemand INTERFACE)
target_include_directories(SdlImageOnDemand INTERFACE ${SDL_INCLUDE_DIRS})
target_link_libraries(SdlImageOnDemand INTERFACE PkgConfig::SdlVideo ${CMAKE_DL_LIBS})
pkg_check_modules(Png REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(Pango REQUIRED IMPORTED_TARGET pangocairo pangoft2 fontconfig)
# The game loads Pango when it first lays out a text, so it builds with its headers alone.
add_library(PangoOnDemand INTERFACE)
target_include_directories(PangoOnDemand INTERFACE ${Pango_INCLUDE_DIRS})
target_compile_options(PangoOnDemand INTERFACE ${Pango_CFLAGS_OTHER})
target_link_libraries(PangoOnDemand INTERFACE ${CMAKE_DL_LIBS})
pkg_check_modules(Audio REQUIRED IMPORTED_TARGET openal vorbisfile)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
# The programs load libcurl when they first go online, so they build with its headers alone.
add_library(CurlOnDemand INTERFACE)
target_include_directories(CurlOnDemand INTERFACE ${Curl_INCLUDE_DIRS})
target_link_libraries(CurlOnDemand INTERFACE ${CMAKE_DL_LIBS})
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(Rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
find_library(SQLITECPP_LIBRARY SQLiteCpp REQUIRED)
# Only the tests and the benchmarks speak HTTP through this one: without it, the game and the server still build.
pkg_check_modules(Httplib QUIET IMPORTED_TARGET cpp-httplib)
