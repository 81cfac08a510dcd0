# Cross build of a 64-bit Windows vintarex.exe with Debian's mingw-w64
# (g++-mingw-w64-x86-64 and libz-mingw-w64-dev):
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
#         -DVINTAREX_LIBPNG_SOURCE=DIR
#
# DIR holds Debian's source of libpng (tools/libpng_source.sh fetches it),
# which Debian builds for Linux only.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(mingw_triple x86_64-w64-mingw32)

# The POSIX thread model: GCC 12's win32 model has no std::thread, which the
# test helpers use; its runtime, winpthread, is linked in statically below.
set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Everything linked in, so that vintarex.exe needs no DLL beside it but
# Windows' own: -static makes the linker take libz.a, libwinpthread.a and the
# C++ runtime's archives over their import libraries.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# The programs the build runs itself (the manual page's generator, the test
# discovery) and ctest's tests run under Wine, in the prefix WINEPREFIX
# names (~/.wine without it).
find_program(VINTAREX_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(NOT VINTAREX_WINE)
  message(FATAL_ERROR "Wine is needed to run the programs the build runs: "
          "install wine64")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${VINTAREX_WINE})
