# The Windows packages (a zip of the program folder and the NSIS installer), made after the
# program folder is laid out: target velmor_windows_packages, output in packages/.
find_program(VELMOR_MAKENSIS makensis REQUIRED)
set(packages_out ${CMAKE_BINARY_DIR}/packages)
set(packages_stamp ${CMAKE_BINARY_DIR}/packages.stamp)
add_custom_command(OUTPUT ${packages_stamp}
  COMMAND ${CMAKE_COMMAND} -DDIST=${VELMOR_DIST_DIR} -DOUT=${packages_out}
          -DWORK=${CMAKE_BINARY_DIR}/packaging-work
          -DNSI_TEMPLATE=${PROJECT_SOURCE_DIR}/packaging/windows/velmor.nsi.in
          -DICON=${VELMOR_ICON} -DRC=${PROJECT_SOURCE_DIR}/host/resources/velmor_windows.rc
          -DMAKENSIS=${VELMOR_MAKENSIS}
          -P ${PROJECT_SOURCE_DIR}/packaging/windows/make_packages.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${packages_stamp}
  DEPENDS ${VELMOR_DIST_PARTS} ${PROJECT_SOURCE_DIR}/packaging/windows/make_packages.cmake
          ${PROJECT_SOURCE_DIR}/packaging/windows/velmor.nsi.in
          ${PROJECT_SOURCE_DIR}/host/resources/velmor_windows.rc
  COMMENT "Making the Windows zip and installer"
  VERBATIM)
add_custom_target(velmor_windows_packages ALL DEPENDS ${packages_stamp})
add_dependencies(velmor_windows_packages velmor_windows_program)
