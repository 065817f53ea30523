# Installing: `cmake --install <build> --prefix DIR` gives DIR/bin/plumwick, its string tables under
# DIR/share/plumwick (where the program looks after beside itself, relative to itself, so the prefix
# can move), a desktop entry with its icon, and the manual page in the usual share folders.
# `cpack -G DEB` packs the same under /usr into a Debian package whose library dependencies
# dpkg-shlibdeps computes; under /usr the program goes to /usr/games, as Debian's games policy asks
# (../share/plumwick is the same folder from there).

# The layout the program's content search expects (engine/content/Localization.cpp).
set(PLUMWICK_INSTALL_BINDIR bin)
set(PLUMWICK_INSTALL_CONTENTDIR share/plumwick)

set(PLUMWICK_INSTALL_SYSTEM_BINDIR games)

# Decided when the install runs, since cpack installs the same rules into a staging folder's usr/.
install(CODE "if(CMAKE_INSTALL_PREFIX MATCHES \"(^|/)usr/?$\")
    set(PLUMWICK_BINDIR ${PLUMWICK_INSTALL_SYSTEM_BINDIR})
else()
    set(PLUMWICK_BINDIR ${PLUMWICK_INSTALL_BINDIR})
endif()")
install(TARGETS plumwick RUNTIME DESTINATION "\${PLUMWICK_BINDIR}")
# The tests' own table stays behind.
install(DIRECTORY content/localization DESTINATION ${PLUMWICK_INSTALL_CONTENTDIR}
        FILES_MATCHING PATTERN "*.json" PATTERN "TestStringTable" EXCLUDE)
install(FILES app/install/plumwick.desktop DESTINATION share/applications)
install(FILES app/install/plumwick.svg DESTINATION share/icons/hicolor/scalable/apps)

# The manual page and the changelog, compressed as Debian keeps them (gzip -9, no name or time).
find_program(PLUMWICK_GZIP gzip REQUIRED)
set(plumwick_install_out ${PROJECT_BINARY_DIR}/install)
configure_file(app/install/changelog.in ${plumwick_install_out}/changelog @ONLY)
add_custom_command(OUTPUT ${plumwick_install_out}/plumwick.6.gz ${plumwick_install_out}/changelog.gz
                   COMMAND ${PLUMWICK_GZIP} -9nc ${PROJECT_SOURCE_DIR}/app/install/plumwick.6
                           > ${plumwick_install_out}/plumwick.6.gz
                   COMMAND ${PLUMWICK_GZIP} -9nc ${plumwick_install_out}/changelog
                           > ${plumwick_install_out}/changelog.gz
                   DEPENDS app/install/plumwick.6 ${plumwick_install_out}/changelog
                   VERBATIM)
add_custom_target(plumwick_install_docs ALL
                  DEPENDS ${plumwick_install_out}/plumwick.6.gz ${plumwick_install_out}/changelog.gz)
# Built with the program, so an install after building only it finds them.
add_dependencies(plumwick plumwick_install_docs)
install(FILES ${plumwick_install_out}/plumwick.6.gz DESTINATION share/man/man6)
install(FILES app/install/copyright ${plumwick_install_out}/changelog.gz DESTINATION share/doc/plumwick)

set(CPACK_PACKAGE_NAME plumwick)
set(CPACK_PACKAGE_VENDOR "Plumwick developers")
set(CPACK_PACKAGE_CONTACT "Plumwick developers <maintainers@plumwick.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Trick puzzles where the answer is rarely where it seems")
# The extended description; cpack puts the summary above it as the synopsis.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A single-player trick-puzzle game: each level asks a question and hides its
answer behind a trick, played with the fingers and with the phone's own
sensors. On the desktop the mouse stands in for the fingers, and a device
drawer sets tilt, shake, light, sound level, battery and the other sensors
by hand.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What dpkg-shlibdeps cannot see: the fonts the text is drawn with (read from the system's font
# folders) and the TLS roots of the HTTP client.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-noto-core, fonts-noto-cjk, ca-certificates")
include(CPack)

# Installs into a fresh prefix and runs the game from another folder.
if(PLUMWICK_BUILD_TESTS)
    add_test(NAME InstallCheck
             COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DWORK_DIR=${PROJECT_BINARY_DIR}/install-check
                     -DBINDIR=${PLUMWICK_INSTALL_BINDIR} -DCONTENTDIR=${PLUMWICK_INSTALL_CONTENTDIR}
                     -P ${PROJECT_SOURCE_DIR}/tests/cmake/InstallCheck.cmake)
    # As in every test: outside hosts at loopback (tests/support/TestMain.cpp sets the same).
    set_tests_properties(InstallCheck PROPERTIES TIMEOUT 120
        ENVIRONMENT "TZ=UTC;PLUMWICK_NTP_SERVER=127.0.0.1:9;PLUMWICK_PROBE_URL=http://127.0.0.1:9/;PLUMWICK_INTERNET_CHECK_URL=http://127.0.0.1:9/;PLUMWICK_NTP_TIMEOUT_MILLISECONDS=300")
endif()
