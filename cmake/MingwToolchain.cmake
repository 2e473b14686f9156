# The part of the MinGW-w64 toolchain files that both share: the cross compilers for the triplet
# GEOMEX_MINGW_TRIPLET, the target's root, and wine to run the tests. Included by
# toolchain-i686-w64-mingw32.cmake and toolchain-x86_64-w64-mingw32.cmake.
set(CMAKE_SYSTEM_NAME Windows)

find_program(CMAKE_CXX_COMPILER NAMES ${GEOMEX_MINGW_TRIPLET}-g++-posix ${GEOMEX_MINGW_TRIPLET}-g++ REQUIRED)
find_program(CMAKE_C_COMPILER NAMES ${GEOMEX_MINGW_TRIPLET}-gcc-posix ${GEOMEX_MINGW_TRIPLET}-gcc)
find_program(CMAKE_RC_COMPILER NAMES ${GEOMEX_MINGW_TRIPLET}-windres)
find_program(CMAKE_OBJDUMP NAMES ${GEOMEX_MINGW_TRIPLET}-objdump)

set(CMAKE_FIND_ROOT_PATH /usr/${GEOMEX_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config sees the Windows libraries only, never the build machine's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/${GEOMEX_MINGW_TRIPLET}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# Tests run under wine when it is installed (CTest prefixes every test program with it);
# -DGEOMEX_WINE=OFF builds them without running them.
find_program(GEOMEX_WINE NAMES wine)
if(GEOMEX_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${GEOMEX_WINE})
endif()
