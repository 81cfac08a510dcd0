# libpng built from Debian's source of it, for the Windows build, where
# Debian has zlib for mingw-w64 (libz-mingw-w64-dev) but no libpng.
#
# The same library as the Linux build's keeps one writer of PNG files,
# output/png_file.cc, and the same bytes for the same picture on both
# systems, which the end-to-end comparisons of pictures rely on: libpng of
# the same version over zlib of the same version compresses alike. A writer
# of our own over zlib would have to copy libpng's choices (how the window
# size is cut for small pictures, where IDAT chunks split) to keep today's
# bytes, and stb_image_write compresses with its own deflate, so the Linux
# build would either change its pictures or keep a second writer. libpng
# comes from Debian's source package with Debian's patches
# (tools/libpng_source.sh), never from elsewhere.
set(VINTAREX_LIBPNG_SOURCE "" CACHE PATH
    "Debian's libpng source tree to build libpng from (tools/libpng_source.sh)")
if(NOT EXISTS "${VINTAREX_LIBPNG_SOURCE}/png.h")
  message(FATAL_ERROR "VINTAREX_LIBPNG_SOURCE='${VINTAREX_LIBPNG_SOURCE}' "
          "holds no libpng source: fetch Debian's with "
          "tools/libpng_source.sh DIR")
endif()
# The import library libz.dll.a would need zlib1.dll beside the program.
set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)

enable_language(C)
set(libpng_src ${VINTAREX_LIBPNG_SOURCE})
# The configuration libpng ships for a default build, the one Debian's
# configure makes too.
set(libpng_config ${CMAKE_BINARY_DIR}/libpng/pnglibconf.h)
configure_file(${libpng_src}/scripts/pnglibconf.h.prebuilt ${libpng_config}
               COPYONLY)
add_library(vintarex_png STATIC
  ${libpng_src}/png.c ${libpng_src}/pngerror.c ${libpng_src}/pngget.c
  ${libpng_src}/pngmem.c ${libpng_src}/pngpread.c ${libpng_src}/pngread.c
  ${libpng_src}/pngrio.c ${libpng_src}/pngrtran.c ${libpng_src}/pngrutil.c
  ${libpng_src}/pngset.c ${libpng_src}/pngtrans.c ${libpng_src}/pngwio.c
  ${libpng_src}/pngwrite.c ${libpng_src}/pngwtran.c ${libpng_src}/pngwutil.c)
target_include_directories(vintarex_png SYSTEM PUBLIC ${libpng_src}
                           ${CMAKE_BINARY_DIR}/libpng)
target_link_libraries(vintarex_png PUBLIC ZLIB::ZLIB)
add_library(PNG::PNG ALIAS vintarex_png)
