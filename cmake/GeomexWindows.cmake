# Windows (MinGW-w64, native or cross): what the whole build needs before any target exists.
# The module-specific parts (suffix, exports, imports, SIMD flags) are in GeomexModule.cmake.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  message(FATAL_ERROR "geomex builds for Windows with MinGW-w64's g++ (found ${CMAKE_CXX_COMPILER_ID}); "
                      "MATLAB accepts MinGW-w64 as its compiler on Windows too")
endif()

# Every module, libmx.dll and test program carries its own copy of the compiler's runtime
# (libgcc, libstdc++, winpthread), so that nothing but Windows system DLLs (and, for a module,
# the host's libmx.dll) is needed at run time, and no runtime DLL of a different MinGW build on
# the user's PATH can be picked up. -static keeps the system DLLs' import libraries as they are.
add_link_options(-static -static-libgcc -static-libstdc++)

# M_PI and friends from <cmath>: MinGW's headers offer them in strict ISO mode only on request.
add_compile_definitions(_USE_MATH_DEFINES)

# xsimd is header-only. A cross-build takes the build machine's copy, staged in a folder of its
# own, so that the build machine's other headers never enter the Windows compiler's search path.
if(CMAKE_CROSSCOMPILING AND NOT XSIMD_INCLUDE_DIR)
  find_path(GEOMEX_BUILD_MACHINE_XSIMD xsimd/xsimd.hpp NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  file(COPY ${GEOMEX_BUILD_MACHINE_XSIMD}/xsimd DESTINATION ${PROJECT_BINARY_DIR}/xsimd-include)
  set(XSIMD_INCLUDE_DIR ${PROJECT_BINARY_DIR}/xsimd-include CACHE PATH "Folder holding xsimd/xsimd.hpp")
endif()
