cmake_minimum_required(VERSION 3.18)
# Checks the fuzzing host's dynamic symbol table as nm shows it:
#   cmake -DNM=<nm> -DHOST=<geomex_fuzz> -P check_host_exports.cmake
# The functions it exports are exactly the six host operations and the error call: the program
# links every routine (through the registry of functions), and a module's import must never bind
# to a copy of one of the program's own functions. The C++ library's instantiations in namespace
# std that the program holds and libstdc++ also defines are exported by the linker whatever the
# program asks (the library's own references bind to them); they are left aside.
foreach(v NM HOST)
  if(NOT ${v})
    message(FATAL_ERROR "${v} is not set")
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostOperations.cmake)

dynamic_symbols(defined ${HOST} --defined-only)
set(exports)
foreach(entry IN LISTS defined)
  # Functions: T, W for weak, i for indirect; data such as a copy-relocated variable aside.
  if(entry MATCHES "^[TWi]:(.+)$")
    set(name ${CMAKE_MATCH_1})
    if(NOT name MATCHES "^_ZN?K?St")
      list(APPEND exports ${name})
    endif()
  endif()
endforeach()
set(expected ${geomex_host_operations} MXERRMSGIDANDTXT)
set(failures)
foreach(name IN LISTS exports)
  if(NOT name IN_LIST expected)
    list(APPEND failures "exports ${name}, which is no host operation")
  endif()
endforeach()
foreach(name IN LISTS expected)
  if(NOT name IN_LIST exports)
    list(APPEND failures "does not export ${name}")
  endif()
endforeach()
report_module_check(${HOST} "${failures}" "exports [${exports}]")
