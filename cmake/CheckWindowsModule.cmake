cmake_minimum_required(VERSION 3.18)
# Checks a Windows module's binary, from its PE headers and code as objdump shows them:
#   cmake -DOBJDUMP=<objdump> -DMODULE=<file.mexw32|.mexw64> [-DCHECK_ALIGNED_MOVES=1] -P CheckWindowsModule.cmake
# - MEXFUNCTION is its one export;
# - it depends on libmx.dll, KERNEL32.dll and msvcrt.dll and no other DLL (the compiler's runtime
#   is linked in);
# - what it takes from libmx.dll is exactly the six host operations, nothing else (the host's
#   error call is looked up at run time: a host whose libmx.dll lacks it must still load it);
# - with CHECK_ALIGNED_MOVES, no aligned 32- or 64-byte vector move touches memory (64-bit
#   Windows aligns the stack to 16 bytes only).

foreach(v OBJDUMP MODULE)
  if(NOT ${v})
    message(FATAL_ERROR "${v} is not set")
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/HostOperations.cmake)

execute_process(COMMAND ${OBJDUMP} -p ${MODULE} OUTPUT_VARIABLE headers RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${MODULE} failed (${rc})")
endif()
string(REPLACE ";" "," headers "${headers}")
string(REPLACE "\n" ";" lines "${headers}")

set(failures)
set(dlls)
set(from_libmx)
set(exports)
set(dll "")
set(in_exports FALSE)
foreach(line IN LISTS lines)
  if(line MATCHES "^[ \t]*DLL Name: (.+)$")
    set(dll ${CMAKE_MATCH_1})
    list(APPEND dlls ${dll})
  elseif(dll STREQUAL "libmx.dll" AND line MATCHES "^[ \t]*[0-9a-f]+[ \t]+[0-9]+[ \t]+([A-Za-z_][A-Za-z0-9_@]*)[ \t]*$")
    list(APPEND from_libmx ${CMAKE_MATCH_1})
  elseif(line MATCHES "^\\[Ordinal/Name Pointer\\] Table")
    set(in_exports TRUE)
    set(dll "")
  elseif(in_exports AND line MATCHES "^[ \t]*\\[ *[0-9]+\\] (.+)$")
    list(APPEND exports ${CMAKE_MATCH_1})
  elseif(in_exports AND line MATCHES "^[ \t]*$")
    set(in_exports FALSE)
  endif()
endforeach()

set(expected_dlls KERNEL32.dll libmx.dll msvcrt.dll)
list(SORT dlls)
list(SORT expected_dlls)
if(NOT dlls STREQUAL expected_dlls)
  list(APPEND failures "imports DLLs [${dlls}], expected [${expected_dlls}]")
endif()

check_host_operations(failures "${from_libmx}" "libmx.dll")

check_exports(failures "${exports}")

if(CHECK_ALIGNED_MOVES)
  execute_process(COMMAND ${OBJDUMP} -d --no-show-raw-insn ${MODULE} OUTPUT_VARIABLE code RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -d ${MODULE} failed (${rc})")
  endif()
  # AT&T syntax: an aligned move with a ymm/zmm register and a memory operand "(...)".
  string(REGEX MATCHALL
    "[^\n]*vmov(apd|aps|dqa|dqa32|dqa64|ntpd|ntps|ntdq)[ \t]+[^\n]*%[yz]mm[^\n]*\\([^\n]*|[^\n]*vmov(apd|aps|dqa|dqa32|dqa64|ntpd|ntps|ntdq)[ \t]+[^\n]*\\([^\n]*%[yz]mm[^\n]*"
    aligned "${code}")
  list(LENGTH aligned count)
  if(count GREATER 0)
    list(GET aligned 0 first)
    list(APPEND failures "${count} aligned 32/64-byte vector moves to or from memory, e.g. ${first}")
  endif()
endif()

list(LENGTH from_libmx n)
report_module_check(${MODULE} "${failures}"
                    "exports MEXFUNCTION; imports [${dlls}]; ${n} host operations from libmx.dll")
