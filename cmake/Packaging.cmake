# A Debian package: cmake --build build --target package
# Besides the program, the package carries what Debian asks of every package
# in /usr/share/doc/nuklidor (copyright, changelog.Debian.gz), the manual
# page nuklidor(1) and the HTML help's registration with doc-base.
set(package_dir ${PROJECT_SOURCE_DIR}/res/debian)
set(package_build_dir ${PROJECT_BINARY_DIR}/debian)
find_program(NUKLIDOR_GZIP gzip REQUIRED)

# The copyright file names the atomic-mass data, with its citation, when the
# tree holds it.
if(EXISTS ${PROJECT_SOURCE_DIR}/data/ame2020/mass.mas20)
    set(NUKLIDOR_COPYRIGHT_DATA [=[
Files: data/ame2020/mass.mas20
Copyright: 2021 W. J. Huang, M. Wang, F. G. Kondev, G. Audi and S. Naimi
License: AME2020
Comment: The atomic masses of the 2020 Atomic Mass Evaluation, built into
 the program unchanged.

]=])
    set(NUKLIDOR_COPYRIGHT_DATA_LICENSE [=[

License: AME2020
 The atomic masses are those of the 2020 Atomic Mass Evaluation, published in
 W. J. Huang, M. Wang, F. G. Kondev, G. Audi and S. Naimi, "The AME 2020
 atomic mass evaluation (I)", Chinese Physics C 45, 030002 (2021), and
 M. Wang, W. J. Huang, F. G. Kondev, G. Audi and S. Naimi, "The AME 2020
 atomic mass evaluation (II). Tables, graphs and references", Chinese Physics
 C 45, 030003 (2021). Works that use them are asked to cite both articles.
]=])
endif()
configure_file(${package_dir}/copyright.in ${package_build_dir}/copyright @ONLY)
if(NUKLIDOR_COPYRIGHT_DATA_LICENSE)
    file(APPEND ${package_build_dir}/copyright "${NUKLIDOR_COPYRIGHT_DATA_LICENSE}")
endif()

# Compressed as Debian wants them: best compression, no name or time stamp.
set(compressed)
foreach(pair "debian/changelog|changelog.Debian.gz" "man/nuklidor.1|nuklidor.1.gz")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 source)
    list(GET pair 1 target)
    add_custom_command(OUTPUT ${package_build_dir}/${target}
        COMMAND ${NUKLIDOR_GZIP} -9n -c ${PROJECT_SOURCE_DIR}/res/${source} > ${package_build_dir}/${target}
        DEPENDS ${PROJECT_SOURCE_DIR}/res/${source}
        COMMENT "Compressing ${target}")
    list(APPEND compressed ${package_build_dir}/${target})
endforeach()
add_custom_target(nuklidor_package_files ALL DEPENDS ${compressed})

install(FILES ${package_build_dir}/copyright ${package_build_dir}/changelog.Debian.gz
    DESTINATION ${NUKLIDOR_DOC_DIR})
install(FILES ${package_build_dir}/nuklidor.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The HTML help, registered with the system's documentation index.
install(FILES ${package_dir}/doc-base DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc-base RENAME nuklidor)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nuklidor)
set(CPACK_PACKAGE_VENDOR "Nuklidor developers")
set(CPACK_PACKAGE_CONTACT "Nuklidor developers <developers@nuklidor.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Nuklidor核能星盘 - mass and energy balance of one atom")
file(READ ${package_dir}/description.txt CPACK_DEBIAN_PACKAGE_DESCRIPTION)
string(STRIP "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}" CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The package's own revision, the one its changelog names.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The print system's client library is loaded at the first print.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-zenhei | fonts-noto-cjk, libcups2")
# Something to open the help file with on a desktop that has no viewer yet,
# and Qt's native Wayland platform (without it the window runs through
# XWayland).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xchm | kchmviewer | okular-extra-backends, qt6-wayland")
# A print queue that writes PDF files, for users without a printer.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "printer-driver-cups-pdf")
if(NUKLIDOR_WEB_ADDRESS)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${NUKLIDOR_WEB_ADDRESS}")
endif()
include(CPack)
