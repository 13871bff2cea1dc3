# Installing on Linux (cmake --install) and the .deb package (CPack).
#
#   <prefix>/lib/velmor/                 the program folder as it runs in place: velmor,
#                                        data/app.so, data/app_assets/..., licenses/
#   <prefix>/bin/velmor                  a link to lib/velmor/velmor
#   <prefix>/share/applications/ph.velmor.reviewer.desktop
#   <prefix>/share/icons/hicolor/<n>x<n>/apps/ph.velmor.reviewer.png
#   <prefix>/share/metainfo/ph.velmor.reviewer.metainfo.xml
set(VELMOR_APP_ID ph.velmor.reviewer)
set(VELMOR_PROGRAM_FOLDER lib/velmor)
set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)

install(DIRECTORY ${VELMOR_DIST_DIR}/ DESTINATION ${VELMOR_PROGRAM_FOLDER} USE_SOURCE_PERMISSIONS)

# The licence texts of the fonts the program ships.
set(licenses_out ${packaging_out}/licenses)
add_custom_command(OUTPUT ${licenses_out}/README.txt
  COMMAND ${CMAKE_COMMAND} -DOUT=${licenses_out} -DPACKAGING=${packaging_dir}
          -P ${packaging_dir}/write_licenses.cmake
  DEPENDS ${packaging_dir}/write_licenses.cmake ${packaging_dir}/licenses/README.txt
  COMMENT "Collecting the licence texts")

# The icon in the hicolor sizes, drawn by the same tool as the Windows icon.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(icon_outputs)
foreach(size 16 24 32 48 64 128 256)
  set(icon ${packaging_out}/icons/${size}x${size}/apps/${VELMOR_APP_ID}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${packaging_out}/icons/${size}x${size}/apps
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/iconmaker/iconmaker.py --png ${size} ${icon}
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/iconmaker/iconmaker.py
    COMMENT "Drawing the ${size}-pixel icon")
  list(APPEND icon_outputs ${icon})
endforeach()
add_custom_target(velmor_linux_package_files ALL DEPENDS ${icon_outputs} ${licenses_out}/README.txt)

# bin/velmor: a relative link, so the tree can be installed under any prefix.
file(MAKE_DIRECTORY ${packaging_out}/bin)
file(CREATE_LINK ../${VELMOR_PROGRAM_FOLDER}/velmor ${packaging_out}/bin/velmor SYMBOLIC)

install(DIRECTORY ${licenses_out}/ DESTINATION ${VELMOR_PROGRAM_FOLDER}/licenses)
install(FILES ${packaging_out}/bin/velmor DESTINATION bin)
install(FILES ${packaging_dir}/linux/${VELMOR_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${packaging_dir}/linux/${VELMOR_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${packaging_out}/icons/ DESTINATION share/icons/hicolor)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmor)
set(CPACK_PACKAGE_VENDOR "Velmor Philippines")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Offline reviewer for the seafarers' competence examinations")
set(CPACK_PACKAGE_DESCRIPTION
    "Question banks of the 59 competences of the deck, engine and GMDSS examinations, studied in scan, search, practice and timed mock examination modes, with the results kept on the computer.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_FILE_NAME velmor_${PROJECT_VERSION}_amd64)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Velmor Philippines")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
# The Qt, simdjson and C++ libraries the program links, found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see it: Qt's X11 platform plugin.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
include(CPack)
