# What `cmake --install` puts where: the game and brulo-drive, the content beside them under share/, a desktop entry
# and the icon. The programs find the installed content from where they are, so the prefix can be any folder.
include(GNUInstallDirs)
set(BRULO_SHARED_FOLDER ${CMAKE_INSTALL_DATADIR}/brulo-holiday)
target_compile_definitions(app PRIVATE BRULO_INSTALLED_CONTENT="${BRULO_SHARED_FOLDER}/content")

install(TARGETS brulo brulo-drive RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The sources of the sounds are needed only to bake them again.
install(DIRECTORY content DESTINATION ${BRULO_SHARED_FOLDER} REGEX "/content/sound$" EXCLUDE)

add_executable(render-icon tools/render-icon/main.cpp)
target_link_libraries(render-icon PRIVATE third_party)
set(icon ${PROJECT_SOURCE_DIR}/desktop/brulo-holiday.svg)
set(icon_png ${CMAKE_BINARY_DIR}/icons/brulo-holiday.png)
add_custom_command(OUTPUT ${icon_png}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons
  COMMAND render-icon ${icon} 256 ${icon_png}
  DEPENDS render-icon ${icon}
  COMMENT "Drawing the icon at 256 px")
add_custom_target(icon ALL DEPENDS ${icon_png})

install(FILES desktop/brulo-holiday.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${icon_png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
