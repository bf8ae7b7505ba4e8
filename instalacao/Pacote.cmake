# The Debian package, built by CPack from the install rules:
#   cmake --build BUILD --target package   gives BUILD/quovara_VERSION_amd64.deb
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quovara)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Equipe Quovara")
set(CPACK_PACKAGE_CONTACT "Equipe Quovara <quovara@example.com>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Equipe Quovara <quovara@example.com>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The library dependencies come from dpkg-shlibdeps; the toolkit loads its
# window-system plugins and its own texts in Portuguese (the file dialogs,
# the colour chooser) at run time, which no library names.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
# The stand-ins of the fonts the windows name.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "análise de treliças planas / plane truss analysis")
set(CPACK_PACKAGE_DESCRIPTION [=[
Quovara faz a análise estática linear de treliças planas pelo método da
rigidez direta. As barras, os nós, os apoios e as cargas entram em seis
tabelas de uma janela, ficam num arquivo de dados (*.dat) e dão um
relatório de deslocamentos, reações e esforços nas barras, com o desenho
da estrutura. O pacote traz também quovara-calc, que analisa um arquivo
de dados pela linha de comando, e arquivos de exemplo.

Quovara performs the linear static analysis of plane trusses by the
direct stiffness method. Bars, nodes, supports and loads are entered in
six tables of one window, kept in a data file (*.dat), and give a report
of displacements, reactions and bar forces, with a drawing of the
structure. The package also holds quovara-calc, which analyses a data
file from the command line, and sample files. The program speaks
Portuguese.]=])
include(CPack)
