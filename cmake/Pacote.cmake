# Installation layout and the Debian package (`cpack -G DEB` in the build folder).
#
# The programs go to bin, with a desktop entry and an icon for the menu and a manual page for
# the command line. The package names the libraries the programs link (found by dpkg-shlibdeps)
# and the pieces loaded at run time: the Firebird driver of Qt SQL, the Firebird engine that
# opens a database file without a server, and the report fonts.

include(GNUInstallDirs)

install(TARGETS tcemt tcemt-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/tcemt.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/tcemt.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The manual page with the version filled in, compressed as Debian keeps them.
set(TCEMT_VERSION "${PROJECT_VERSION}")
configure_file(packaging/tcemt-cli.1 "${PROJECT_BINARY_DIR}/packaging/tcemt-cli.1" @ONLY)
add_custom_command(
  OUTPUT "${PROJECT_BINARY_DIR}/packaging/tcemt-cli.1.gz"
  COMMAND gzip -9nf -k "${PROJECT_BINARY_DIR}/packaging/tcemt-cli.1"
  DEPENDS "${PROJECT_BINARY_DIR}/packaging/tcemt-cli.1"
  COMMENT "Compressing the manual page")
add_custom_target(tcemt_manual ALL DEPENDS "${PROJECT_BINARY_DIR}/packaging/tcemt-cli.1.gz")
install(FILES "${PROJECT_BINARY_DIR}/packaging/tcemt-cli.1.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_PACKAGE_NAME tcemt)
set(CPACK_PACKAGE_VENDOR "tcemt")
set(CPACK_PACKAGE_CONTACT "Equipe do módulo TCE/MT <tcemt@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Módulo TCE/MT: arquivos do Aplic, LRF Cidadão e anexos do TCE-MT")
set(CPACK_PACKAGE_DESCRIPTION
    "Lê a base Firebird da contabilidade do município e gera os arquivos XML do Aplic, os\n"
    "arquivos do LRF Cidadão e os anexos impressos que o Tribunal de Contas do Estado do Mato\n"
    "Grosso exige, com um log que diz onde corrigir cada problema. Traz o programa de janelas\n"
    "(tcemt) e a linha de comando (tcemt-cli).")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-ibase, firebird3.0-server-core, fonts-dejavu-core")
set(CPACK_STRIP_FILES TRUE)
set(CPACK_GENERATOR DEB)
include(CPack)
