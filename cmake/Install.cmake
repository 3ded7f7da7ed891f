# What `cmake --install` puts under a prefix: the game and the development tools in bin/, the assets under
# share/vendange/assets (where the programs look first, relative to their own folder), and the desktop entry with
# its icon drawn from packaging/vendange.svg at 256 and 512 pixels. Saves go to the user's data folder, never here.
add_executable(icon-render ${CMAKE_SOURCE_DIR}/packaging/IconRender.cpp)
target_link_libraries(icon-render PRIVATE PkgConfig::SDL2)

set(vendange_icon_svg ${CMAKE_SOURCE_DIR}/packaging/vendange.svg)
set(vendange_icons)
foreach(size IN ITEMS 256 512)
  set(png ${CMAKE_BINARY_DIR}/packaging/vendange-${size}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND icon-render ${vendange_icon_svg} ${size} ${png}
    DEPENDS icon-render ${vendange_icon_svg}
    COMMENT "Drawing the game's icon at ${size} pixels")
  list(APPEND vendange_icons ${png})
  install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME vendange.png)
endforeach()
add_custom_target(vendange_icons ALL DEPENDS ${vendange_icons})

install(TARGETS vendange vendange-devtools RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION share/vendange/assets)
install(FILES ${vendange_icon_svg} DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/vendange.desktop DESTINATION share/applications)

if(VENDANGE_TESTS)
  # Installs into a temporary prefix and runs what was installed from there, with no window.
  add_test(NAME install.prefix
    COMMAND ${CMAKE_SOURCE_DIR}/tests/install/InstallTest.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(install.prefix PROPERTIES LABELS install TIMEOUT 300)
endif()
