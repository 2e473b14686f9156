# MATLAB: every module built from the Octave binding's sources (octave/mexhost.cpp)
# through CMake's FindMatlab, wherever MATLAB and a compiler it accepts are (Linux, macOS,
# Windows with MinGW-w64). A MATLAB that is not found by itself is named with
# -DMatlab_ROOT_DIR=<its folder>. Sets GEOMEX_MATLAB_BUILD.
#
# The C MEX API is named, never left to CMake's default: R2017b, the separate-complex API (see
# docs/hosts.md for why). The oldest release the binding supports is R2015a, the first
# with mxCreateUninitNumericArray; the binding uses nothing newer.

set(GEOMEX_MATLAB_API R2017b CACHE STRING
  "MATLAB's C MEX API for the modules: R2017b (separate complex) or R2018a (interleaved complex)")
set_property(CACHE GEOMEX_MATLAB_API PROPERTY STRINGS R2017b R2018a)
if(NOT GEOMEX_MATLAB_API MATCHES "^(R2017b|R2018a)$")
  message(FATAL_ERROR "GEOMEX_MATLAB_API is ${GEOMEX_MATLAB_API}: R2017b or R2018a")
endif()
set(GEOMEX_MATLAB_INSTALL_DIR share/geomex/matlab CACHE STRING
  "Where cmake --install puts the MATLAB modules and their help texts (under the prefix)")
set(geomex_matlab_oldest R2015a)
set(geomex_matlab_oldest_version 8.5)

find_package(Matlab QUIET COMPONENTS MX_LIBRARY)

set(GEOMEX_MATLAB_BUILD FALSE)
if(NOT Matlab_FOUND)
  message(STATUS "MATLAB modules: not built: no MATLAB found "
                 "(name its folder with -DMatlab_ROOT_DIR=..., or turn this off with -DGEOMEX_MATLAB=OFF)")
elseif(Matlab_VERSION_STRING MATCHES "^[0-9]" AND Matlab_VERSION_STRING VERSION_LESS geomex_matlab_oldest_version)
  message(WARNING "MATLAB modules: not built: MATLAB ${Matlab_VERSION_STRING} (${Matlab_ROOT_DIR}) is "
                  "older than ${geomex_matlab_oldest} (${geomex_matlab_oldest_version}), the oldest release geomex supports")
else()
  set(GEOMEX_MATLAB_BUILD TRUE)
  if(CMAKE_INSTALL_PREFIX)
    set(where "${CMAKE_INSTALL_PREFIX}/${GEOMEX_MATLAB_INSTALL_DIR}")
  endif()
  message(STATUS "MATLAB modules: built for MATLAB ${Matlab_VERSION_STRING} (${Matlab_ROOT_DIR}) with the "
                 "${GEOMEX_MATLAB_API} C API into ${PROJECT_BINARY_DIR}/matlab (*.${Matlab_MEX_EXTENSION}); "
                 "cmake --install puts them with their help texts in ${where}")
endif()
