# Writes the licence texts of what a package ships into OUT (cmake -P).
#   OUT           the licences folder next to the program
#   PACKAGING     this folder (packaging/)
#   QT_PREFIX     Qt for Windows install prefix: its LGPL texts and where its source came from
#   SIMDJSON_DIR  simdjson source tree, when simdjson is compiled into the program
#   MINGW_RUNTIME ON when the mingw-w64 runtime DLLs ship (libstdc++, libgcc, winpthreads)
# The fonts ship in every package: Bebas Neue under the SIL OFL 1.1, Material Icons under the
# Apache License 2.0. The texts come from the Debian packages the files come from.
cmake_minimum_required(VERSION 3.25)

function(copy_text from to)
  if(NOT EXISTS "${from}")
    message(FATAL_ERROR "licence text ${from} is missing")
  endif()
  get_filename_component(dir "${to}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  configure_file("${from}" "${to}" COPYONLY)
endfunction()

file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
copy_text(${PACKAGING}/licenses/README.txt ${OUT}/README.txt)

copy_text(/usr/share/doc/fonts-bebas-neue/copyright ${OUT}/fonts/BebasNeue-OFL-1.1.txt)
copy_text(/usr/share/doc/fonts-material-design-icons-iconfont/copyright
          ${OUT}/fonts/MaterialIcons-copyright.txt)
copy_text(/usr/share/common-licenses/Apache-2.0 ${OUT}/fonts/MaterialIcons-Apache-2.0.txt)

if(QT_PREFIX)
  foreach(text LGPL-3.0-only GPL-3.0-only GPL-2.0-only)
    copy_text(${QT_PREFIX}/licenses/${text}.txt ${OUT}/qt/${text}.txt)
  endforeach()
  file(READ ${QT_PREFIX}/SOURCE qt_source)
  string(STRIP "${qt_source}" qt_source)
  configure_file(${PACKAGING}/licenses/qt-notice.txt.in ${OUT}/qt/NOTICE.txt @ONLY)
endif()

if(SIMDJSON_DIR)
  copy_text(${SIMDJSON_DIR}/LICENSE ${OUT}/simdjson/LICENSE.txt)
endif()

if(MINGW_RUNTIME)
  copy_text(/usr/share/doc/gcc-mingw-w64-base/copyright ${OUT}/runtime/gcc-runtime-copyright.txt)
  copy_text(/usr/share/doc/mingw-w64-x86-64-dev/copyright ${OUT}/runtime/mingw-w64-copyright.txt)
endif()
