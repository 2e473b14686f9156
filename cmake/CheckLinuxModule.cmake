cmake_minimum_required(VERSION 3.18)
# Checks a stand-in module (.so) from its dynamic symbol table as nm shows it:
#   cmake -DNM=<nm> -DMODULE=<file.so> -DHOST_LIBRARY=<libmx.so> -P CheckLinuxModule.cmake
# - MEXFUNCTION is its one exported function;
# - the host symbols it leaves undefined are exactly the six host operations: an undefined symbol
#   is a host symbol when the host's library defines it or its name starts with mx or mex (in
#   any case). The host's error call is looked up at run time, never linked.

foreach(v NM MODULE HOST_LIBRARY)
  if(NOT ${v})
    message(FATAL_ERROR "${v} is not set")
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/HostOperations.cmake)

dynamic_symbols(undefined ${MODULE} --undefined-only)
dynamic_symbols(defined ${MODULE} --defined-only)
dynamic_symbols(host ${HOST_LIBRARY} --defined-only)
set(host_names)
foreach(entry IN LISTS host)
  string(REGEX REPLACE "^.:" "" name "${entry}")
  list(APPEND host_names ${name})
endforeach()

set(failures)
set(from_host)
foreach(entry IN LISTS undefined)
  string(REGEX REPLACE "^.:" "" name "${entry}")
  string(TOLOWER "${name}" lower)
  if(name IN_LIST host_names OR lower MATCHES "^_*(mx|mex)")
    list(APPEND from_host ${name})
  endif()
endforeach()

check_host_operations(failures "${from_host}" "the host")

# Exported functions (T, W for weak, i for indirect); objects such as the version nodes aside.
set(exports)
foreach(entry IN LISTS defined)
  if(entry MATCHES "^[TWi]:(.+)$")
    list(APPEND exports ${CMAKE_MATCH_1})
  endif()
endforeach()
check_exports(failures "${exports}")

report_module_check(${MODULE} "${failures}" "exports MEXFUNCTION; takes [${from_host}] from the host")
