# Cross build for 64-bit Windows with Debian's mingw-w64 (posix threads) compilers. Every program
# and DLL links the compiler's runtime as DLLs (libstdc++-6, libgcc_s_seh-1, libwinpthread-1),
# as Qt for Windows does: the host, the components, the engine and the application then share one
# C++ runtime, which the C++ objects they hand each other need. The build copies those DLLs next
# to its programs. Test programs run under Wine.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-base.cmake)

# Test programs run under Wine, through a wrapper that keeps Wine's background processes from
# holding CTest's output pipe open.
if(NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tests/windows/wine_run.sh)
endif()
