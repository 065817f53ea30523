# Installing: `cmake --install <build> --prefix DIR` gives DIR/bin/plumwick, its string tables under
# DIR/share/plumwick (where the program looks after beside itself, relative to itself, so the prefix
# can move), and a desktop entry with its icon in the usual share folders. `cpack -G DEB` packs the
# same under /usr into a Debian package whose library dependencies dpkg-shlibdeps computes.

# The layout the program's content search expects (engine/content/Localization.cpp).
set(PLUMWICK_INSTALL_BINDIR bin)
set(PLUMWICK_INSTALL_CONTENTDIR share/plumwick)

install(TARGETS plumwick RUNTIME DESTINATION ${PLUMWICK_INSTALL_BINDIR})
# The tests' own table stays behind.
install(DIRECTORY content/localization DESTINATION ${PLUMWICK_INSTALL_CONTENTDIR}
        FILES_MATCHING PATTERN "*.json" PATTERN "TestStringTable" EXCLUDE)
install(FILES app/install/plumwick.desktop DESTINATION share/applications)
install(FILES app/install/plumwick.svg DESTINATION share/icons/hicolor/scalable/apps)

set(CPACK_PACKAGE_NAME plumwick)
set(CPACK_PACKAGE_VENDOR "Plumwick developers")
set(CPACK_PACKAGE_CONTACT "Plumwick developers <maintainers@plumwick.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Trick puzzles where the answer is rarely where it seems")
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
