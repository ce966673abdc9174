# The program finds its package at ../share/gin-rummy, so the installed tree runs from anywhere.
install(TARGETS gin-rummy RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/package/ DESTINATION share/gin-rummy)
install(FILES assets/gin-rummy.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/package/icon.png DESTINATION share/pixmaps RENAME gin-rummy.png)
install(DIRECTORY ${PROJECT_BINARY_DIR}/package/fonts/ DESTINATION share/doc/gin-rummy
        FILES_MATCHING PATTERN "*-LICENSE.txt")
