include(GNUInstallDirs)
if(TARGET pikora)
  install(TARGETS pikora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/pikora)
install(FILES dist/pikora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/art/icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME pikora.png)
install(FILES assets/art/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME pikora.svg)
