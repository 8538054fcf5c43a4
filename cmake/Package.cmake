# The Debian package of this build: what `cmake --install` installs with the prefix /usr, plus
# the copyright file and the changelog, with the manual page and the larger documents compressed
# (cmake/deb-prepare.cmake). Dependencies come from the binary (dpkg-shlibdeps).
#
#   scripts/package-deb.sh [BUILD_DIR]    ->  BUILD_DIR/vl-gpu-miner_<version>_<arch>.deb

set(VL_PACKAGE_MAINTAINER "vl-gpu-miner developers <maintainers@vlm.test>" CACHE STRING
    "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vl-gpu-miner)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_PACKAGE_CONTACT "${VL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "GPU mining client for the velmora proof-of-work coin")
# The summary is the synopsis line; this is the extended description under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "vl-gpu-miner mines velmora on the machine's Vulkan GPUs. It checks each
card's BLAKE3 kernel against the CPU, mines the jobs of the one pool compiled
into the program on every card in parallel, checks every nonce a card reports
again on the CPU before it submits it, reports hash rates every 10 seconds
and reconnects for ever.
.
It runs from the command line or as the systemd service vl-gpu-miner@<rig>,
without root, reading its wallet from /etc/default/vl-gpu-miner.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "mesa-vulkan-drivers | vulkan-icd")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${PROJECT_SOURCE_DIR}/packaging/debian/conffiles
    ${PROJECT_SOURCE_DIR}/packaging/debian/postinst
    ${PROJECT_SOURCE_DIR}/packaging/debian/prerm
    ${PROJECT_SOURCE_DIR}/packaging/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Install as `cmake --install --prefix /usr` does, into a staging folder through DESTDIR, so the
# install script sees the real prefix (it puts the defaults file in /etc).
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# cpack's staging install first builds the install step's dependencies, by default every
# target (the whole test suite, minutes without a line of output); the package's maker builds
# the program alone beforehand, so the install step installs what is built and builds nothing.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# The changelog's latest entry takes the project's version, as the package and the agent text do.
configure_file(packaging/debian/changelog.in packaging/debian/changelog @ONLY)
set(VL_DEB_CHANGELOG "${PROJECT_BINARY_DIR}/packaging/debian/changelog")
set(VL_DEB_COPYRIGHT "${PROJECT_SOURCE_DIR}/packaging/debian/copyright")
configure_file(cmake/deb-prepare.cmake.in deb-prepare.cmake @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS "${PROJECT_BINARY_DIR}/deb-prepare.cmake")

include(CPack)
