# Cross-building the Windows modules (32-bit, .mexw32) with Debian's MinGW-w64
# (g++-mingw-w64-i686):
#   cmake -S . -B build-win32 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-i686-w64-mingw32.cmake
# The posix thread model is preferred (its C++ runtime has std::mutex, which GoogleTest needs);
# everything is linked statically (GeomexWindows.cmake), winpthread included, so a module imports
# nothing but the host's libmx.dll and Windows system DLLs.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(GEOMEX_MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/MingwToolchain.cmake)
