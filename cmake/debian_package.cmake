# What the Linux build installs, and its Debian package.

# The manual page and the changelog are installed compressed, as Debian
# packages carry them; -n keeps the time and name out, so that the bytes
# depend on the text alone.
find_program(GZIP_EXECUTABLE gzip)
if(NOT GZIP_EXECUTABLE)
  message(FATAL_ERROR "gzip is needed to compress the manual page")
endif()
# The newest entry of the changelog is the version the project builds.
file(STRINGS packaging/changelog changelog_top LIMIT_COUNT 1)
string(REGEX MATCH "\\(([^)]*)\\)" changelog_version "${changelog_top}")
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/changelog begins with version "
          "${CMAKE_MATCH_1}, the project is ${PROJECT_VERSION}")
endif()
set(manual_page_gz ${manual_page}.gz)
set(changelog_gz ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${manual_page_gz}
  COMMAND ${GZIP_EXECUTABLE} -9nc ${manual_page} > ${manual_page_gz}
  DEPENDS ${manual_page})
add_custom_command(OUTPUT ${changelog_gz}
  COMMAND ${GZIP_EXECUTABLE} -9nc ${CMAKE_SOURCE_DIR}/packaging/changelog
          > ${changelog_gz}
  DEPENDS packaging/changelog)
add_custom_target(compressed_docs ALL DEPENDS ${manual_page_gz} ${changelog_gz})
# After manual_page, so that the two targets never write the page at once.
add_dependencies(compressed_docs manual_page)

include(GNUInstallDirs)
install(TARGETS vintarex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${manual_page_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES packaging/copyright ${changelog_gz}
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES examples/vtx.par examples/glow.map examples/vtxscn1.pov
              examples/vtxscn2.pov examples/gallery.par examples/objects.par
              examples/objects.pov
        DESTINATION ${CMAKE_INSTALL_DATADIR}/vintarex)
# The README, the guide and the pictures they show.
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES docs/vtx01.png docs/colormap_nodes.png docs/contact_sheet.png
              docs/fractint_colors.png docs/objects.png docs/guide.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)

# `cpack -G DEB` in the build folder makes the Debian package of what the
# rules above install.
set(VINTAREX_MAINTAINER "Vintarex maintainers <maintainers@vintarex.invalid>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vintarex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "convert Fractint views into POV-Ray pigments")
set(CPACK_PACKAGE_DESCRIPTION
    "Vintarex turns a view found in the fractal generator Fractint (an entry
of a Fractint parameter file, or a view given by centre and width) and its
256-colour palette into a POV-Ray include file that declares a pigment on
POV-Ray's mandel (or julia) pattern, with a colour map that follows the
palette and the transformations that put exactly that view onto the pattern.
The types Fractint draws point by point are drawn as it draws them, into a
PNG picture the pigment shows. Example scenes to render the result with
POV-Ray are included.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VINTAREX_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS povray)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
include(CPack)
