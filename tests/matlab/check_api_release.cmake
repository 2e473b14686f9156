# The binding uses nothing newer than the oldest MATLAB release it supports, R2015a (README):
# every name of MATLAB's C API in octave/mexhost.cpp must be one of those below, listed with the
# release that brought it; the interleaved complex API's own names (R2018a) are allowed only
# where that API is compiled in (#if MX_HAS_INTERLEAVED_COMPLEX). A new name fails here until it
# is listed: check the release that introduced it, and if it is newer than R2015a, raise the
# oldest release in the README and in cmake/GeomexMatlab.cmake, or do without it.
#
#   cmake -DBINDING=octave/mexhost.cpp -P check_api_release.cmake

cmake_minimum_required(VERSION 3.18)

# Older than R2015a.
set(older mexFunction mexErrMsgIdAndTxt mwSize mxArray mxREAL mxCOMPLEX mxDOUBLE_CLASS
          mxFUNCTION_CLASS mxCreateDoubleMatrix mxDestroyArray mxGetClassID mxGetClassName
          mxGetM mxGetN mxGetNumberOfDimensions mxGetNumberOfElements mxGetPr mxIsCell mxIsChar
          mxIsComplex mxIsDouble mxIsLogical mxIsSparse mxIsStruct)
set(r2015a mxCreateUninitNumericArray)
# R2018a, the interleaved complex API only.
set(r2018a_interleaved mxGetComplexDoubles mxComplexDouble)
# The module ABI's own handle type (gateway/mexabi.h), not MATLAB's.
set(ours mxArray_tag)

file(READ ${BINDING} text)
string(REPLACE ";" " " text "${text}")
string(REPLACE "\n" ";" lines "${text}")
set(interleaved FALSE)
set(faults)
set(n 0)
foreach(line IN LISTS lines)
  math(EXPR n "${n} + 1")
  string(REGEX REPLACE "//.*" "" line "${line}")
  if(line MATCHES "^#if +MX_HAS_INTERLEAVED_COMPLEX")
    set(interleaved TRUE)
  elseif(line MATCHES "^#(endif|else)")
    set(interleaved FALSE)
  endif()
  string(REGEX MATCHALL "(^|[^A-Za-z0-9_])(mx|mex|mw)[A-Z][A-Za-z0-9_]*" names "${line}")
  foreach(name IN LISTS names)
    string(REGEX REPLACE "^[^A-Za-z]" "" name "${name}")
    if(name IN_LIST older OR name IN_LIST r2015a OR name IN_LIST ours)
    elseif(name IN_LIST r2018a_interleaved AND interleaved)
    elseif(name IN_LIST r2018a_interleaved)
      list(APPEND faults "line ${n}: ${name} is R2018a's interleaved complex API, used outside #if MX_HAS_INTERLEAVED_COMPLEX")
    else()
      list(APPEND faults "line ${n}: ${name} is not listed with the release that brought it")
    endif()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " faults)
  message(FATAL_ERROR "${BINDING}:\n  ${faults}")
endif()
message(STATUS "${BINDING} uses MATLAB's C API of R2015a and older (and R2018a's under its interleaved API only)")
