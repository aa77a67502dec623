# A Debian package: cmake --build build --target package
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nuklidor)
set(CPACK_PACKAGE_VENDOR "Nuklidor developers")
set(CPACK_PACKAGE_CONTACT "Nuklidor developers <developers@nuklidor.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Nuklidor核能星盘 - mass and energy balance of one atom")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The print system's client library is loaded at the first print.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-zenhei | fonts-noto-cjk, libcups2")
# Something to open the help file with on a desktop that has no viewer yet.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xchm | kchmviewer | okular-extra-backends")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${NUKLIDOR_WEB_ADDRESS}")
include(CPack)
