# The installed program. The layout is fixed relative to the prefix, so the
# program finds its engine and its world from its own folder wherever the
# prefix is (/usr for the package, /usr/local for a plain cmake --install):
#   bin/kelvo, bin/kelvo-config
#   lib/kelvo/libqx.so                         the engine, private to the program
#   share/kelvo/kelvo.bnk                      the demo world
#   libexec/xscreensaver/kelvo -> ../../bin/kelvo   the hack entry
#   share/xscreensaver/config/kelvo.xml        the hack's settings for its dialog
#   share/applications/screensavers/kelvo.desktop
#   share/man/man6/kelvo.6
# KELVO_INSTALL_ENGINE_DIR and KELVO_INSTALL_WORLD_DIR (set at the top level)
# are also compiled into the program (src/runtime).
set(KELVO_DIST_DIR ${PROJECT_SOURCE_DIR}/dist)

install(TARGETS kelvo kelvo-config RUNTIME DESTINATION bin)
install(TARGETS qx LIBRARY DESTINATION ${KELVO_INSTALL_ENGINE_DIR})
install(FILES ${CMAKE_BINARY_DIR}/game/kelvo.bnk DESTINATION ${KELVO_INSTALL_WORLD_DIR})

# The hack entry is a relative link, so the program still sees its own folder
# (/proc/self/exe) as bin/ and finds everything beside it.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/hack)
file(CREATE_LINK ../../bin/kelvo ${CMAKE_BINARY_DIR}/hack/kelvo SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/hack/kelvo DESTINATION libexec/xscreensaver)
install(FILES ${KELVO_DIST_DIR}/kelvo.xml DESTINATION share/xscreensaver/config)
install(FILES ${KELVO_DIST_DIR}/kelvo.desktop DESTINATION share/applications/screensavers)
install(FILES ${KELVO_DIST_DIR}/kelvo.6 DESTINATION share/man/man6)

set(CPACK_PACKAGE_NAME kelvo)
set(CPACK_PACKAGE_VENDOR "Kelvo")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A living island: a screen saver with characters who live their days")
set(CPACK_PACKAGE_CONTACT "Kelvo developers <kelvo@localhost>")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xscreensaver")
# Music needs a General MIDI sound font; the engine reads the Debian one.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fluid-soundfont-gm")
set(CPACK_STRIP_FILES ON)
include(CPack)
