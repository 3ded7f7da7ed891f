# Outside libraries. Only engine/platform, engine/render and engine/audio include SDL, GL, SQLite or curl; the
# serializer alone includes nlohmann/json.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image SDL2_mixer)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(Threads REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation recast REQUIRED)

add_library(vendange_platform_deps INTERFACE)
add_library(vendange::platform_deps ALIAS vendange_platform_deps)
target_link_libraries(vendange_platform_deps INTERFACE PkgConfig::SDL2 PkgConfig::GLES SQLite::SQLite3 CURL::libcurl
  nlohmann_json::nlohmann_json fmt::fmt glm::glm CLI11::CLI11 Threads::Threads ${RECAST_LIBRARY} ${DETOUR_LIBRARY})
target_include_directories(vendange_platform_deps SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_compile_definitions(vendange_platform_deps INTERFACE GLM_FORCE_XYZW_ONLY)
