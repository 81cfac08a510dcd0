# GoogleTest built from the source Debian's libgtest-dev installs in
# /usr/src/googletest, for the Windows build: Debian ships no GoogleTest
# for mingw-w64.
set(VINTAREX_GOOGLETEST_SOURCE /usr/src/googletest/googletest CACHE PATH
    "GoogleTest's source tree, for builds that find no GoogleTest to link")
if(NOT EXISTS "${VINTAREX_GOOGLETEST_SOURCE}/CMakeLists.txt")
  message(FATAL_ERROR "No GoogleTest source in "
          "VINTAREX_GOOGLETEST_SOURCE='${VINTAREX_GOOGLETEST_SOURCE}': "
          "install libgtest-dev")
endif()
# Windows' own threads rather than winpthread's; none of it installed with
# the program.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${VINTAREX_GOOGLETEST_SOURCE}
                 ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
add_library(GTest::gtest ALIAS gtest)
add_library(GTest::gtest_main ALIAS gtest_main)
