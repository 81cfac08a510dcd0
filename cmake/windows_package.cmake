# What the Windows build installs, and its zip: `cpack` in the build folder
# writes vintarex-VERSION-win64.zip, whose folder a user unzips and puts on
# the PATH.

# The manual page as text, for a system without man: plain ASCII, without the
# overstrikes a terminal shows as bold.
find_program(GROFF_EXECUTABLE groff)
if(NOT GROFF_EXECUTABLE)
  message(FATAL_ERROR "groff (groff-base) is needed for the manual page as "
          "text")
endif()
set(manual_text ${CMAKE_BINARY_DIR}/vintarex.txt)
add_custom_command(OUTPUT ${manual_text}
  COMMAND ${GROFF_EXECUTABLE} -man -Tascii -P-cbou ${manual_page}
          > ${manual_text}
  DEPENDS ${manual_page})
add_custom_target(manual_text ALL DEPENDS ${manual_text})
# After manual_page, so that the two targets never write the page at once.
add_dependencies(manual_text manual_page)

install(TARGETS vintarex RUNTIME DESTINATION .)
install(FILES README.md ${manual_text} DESTINATION .)
install(FILES packaging/copyright DESTINATION . RENAME copyright.txt)
# The guide, the pictures it and the README show, and the bundled examples.
install(FILES docs/vtx01.png docs/colormap_nodes.png docs/contact_sheet.png
              docs/fractint_colors.png docs/objects.png docs/guide.md
        DESTINATION docs)
install(FILES examples/vtx.par examples/glow.map examples/vtxscn1.pov
              examples/vtxscn2.pov examples/gallery.par examples/objects.par
              examples/objects.pov
        DESTINATION examples)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME vintarex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME vintarex-${PROJECT_VERSION}-win64)
set(CPACK_STRIP_FILES ON)
include(CPack)
