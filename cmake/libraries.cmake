find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
pkg_check_modules(LIBRARIES REQUIRED IMPORTED_TARGET
  sdl2 SDL2_ttf librsvg-2.0 cairo libutf8proc openal opusfile yaml-cpp pugixml libcurl openssl)
find_library(BOX2D box2d REQUIRED)
find_path(FONT_FOLDER Andika-Bold.ttf PATHS ${CMAKE_SYSTEM_PREFIX_PATH} REQUIRED
  PATH_SUFFIXES share/fonts/truetype/andika share/fonts/sil-andika-fonts share/fonts/TTF)

add_library(third_party INTERFACE)
target_link_libraries(third_party INTERFACE PkgConfig::LIBRARIES ${BOX2D} Threads::Threads)
set_source_files_properties(src/engine/graphics/font.cpp PROPERTIES COMPILE_DEFINITIONS FONT_FOLDER="${FONT_FOLDER}")
