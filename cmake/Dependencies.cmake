# Every outside library is found here once and exposed as an imported target.
# Each one is linked by exactly one engine folder (see docs/architecture.md).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 CONFIG QUIET)
find_package(glm REQUIRED)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(ZLIB REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(XXHASH REQUIRED IMPORTED_TARGET libxxhash)
find_package(OpenSSL REQUIRED)

# Recast and Detour ship neither CMake nor pkg-config files.
add_library(grim_recast INTERFACE)
target_include_directories(grim_recast SYSTEM INTERFACE /usr/include/recastnavigation)
target_link_libraries(grim_recast INTERFACE Recast Detour DetourCrowd DetourTileCache)

# Header-only or plain libraries.
add_library(grim_tinygltf INTERFACE)
target_link_libraries(grim_tinygltf INTERFACE tinygltf)
add_library(grim_meshopt INTERFACE)
target_link_libraries(grim_meshopt INTERFACE meshoptimizer)
add_library(grim_lzf INTERFACE)
target_link_libraries(grim_lzf INTERFACE lzf)
# Debian builds cpp-httplib as a library; its pkg-config file carries the feature macros it was built with,
# which must match so that the header's classes agree with the library's.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
add_library(grim_httplib INTERFACE)
target_link_libraries(grim_httplib INTERFACE PkgConfig::HTTPLIB OpenSSL::SSL OpenSSL::Crypto Threads::Threads)
add_library(grim_cli11 INTERFACE)
if(TARGET CLI11::CLI11)
    target_link_libraries(grim_cli11 INTERFACE CLI11::CLI11)
endif()
