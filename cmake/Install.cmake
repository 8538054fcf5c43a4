# What `cmake --install` puts on a system: the program, its manual page, the systemd template
# unit with its defaults file, the Prometheus alerting rules, and the README and LICENSE. The loopback program, the pool
# simulator, the tests and the benchmarks stay in the build tree.
#
#   cmake --install build --prefix /usr              (DESTDIR=... for a staging folder)
#
# The defaults file and the unit depend on the prefix given at install time, which can differ
# from the configured one: with /usr they go to /etc/default and the distribution's unit folder
# (/lib/systemd/system on Debian 12), with any other prefix below it, and the unit names the
# program where this installation puts it.

set(CMAKE_INSTALL_DOCDIR "share/doc/vl-gpu-miner" CACHE PATH "Documentation (DATAROOTDIR/doc/vl-gpu-miner)")
include(GNUInstallDirs)

# The unit folder of a /usr installation: what the distribution's systemd says, when it says.
find_package(PkgConfig QUIET)
set(_vl_unit_dir_default "/lib/systemd/system")
if(PKG_CONFIG_FOUND)
    pkg_get_variable(_vl_unit_dir_pc systemd systemdsystemunitdir)
    if(_vl_unit_dir_pc)
        set(_vl_unit_dir_default "${_vl_unit_dir_pc}")
    endif()
endif()
set(VL_SYSTEMD_UNIT_DIR "${_vl_unit_dir_default}" CACHE PATH
    "systemd unit folder of an installation with the prefix /usr (other prefixes: PREFIX/lib/systemd/system)")

configure_file(packaging/vl-gpu-miner.1.in packaging/vl-gpu-miner.1 @ONLY)

install(TARGETS vl-gpu-miner RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_BINARY_DIR}/packaging/vl-gpu-miner.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES packaging/prometheus/vl-gpu-miner.rules.yml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/vl-gpu-miner/prometheus)

set(VL_UNIT_TEMPLATE "${PROJECT_SOURCE_DIR}/packaging/vl-gpu-miner@.service.in")
set(VL_DEFAULTS_SOURCE "${PROJECT_SOURCE_DIR}/packaging/vl-gpu-miner.default")
set(VL_UNIT_STAGING "${PROJECT_BINARY_DIR}/packaging/install")
configure_file(cmake/install-system-files.cmake.in install-system-files.cmake @ONLY)
install(SCRIPT "${PROJECT_BINARY_DIR}/install-system-files.cmake")
