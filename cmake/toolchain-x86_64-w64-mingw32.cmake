# Cross-building the Windows modules (64-bit, .mexw64) with Debian's MinGW-w64
# (g++-mingw-w64-x86-64):
#   cmake -S . -B build-win64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-x86_64-w64-mingw32.cmake
# The posix thread model is preferred (its C++ runtime has std::mutex, which GoogleTest needs);
# everything is linked statically (GeomexWindows.cmake), winpthread included, so a module imports
# nothing but the host's libmx.dll and Windows system DLLs.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(GEOMEX_MINGW_TRIPLET x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/MingwToolchain.cmake)
