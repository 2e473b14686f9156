# The six host operations a module takes from the host's matrix library, and the check that a
# module's binary takes exactly those: included by CheckLinuxModule.cmake and
# CheckWindowsModule.cmake.
set(geomex_host_operations MXGETM700 MXGETN700 MXCREATEDOUBLEMATRIX700 MXGETPR
                           MXCOPYPTRTOREAL8700 MXCOPYREAL8TOPTR700)

# Appends to the list `failures` (in the caller's scope) a line for every name in `taken` that
# is not a host operation and for every host operation missing from `taken`; `source` says where
# the names come from ("libmx.dll", "the host").
function(check_host_operations failures_var taken source)
  set(failures ${${failures_var}})
  foreach(name IN LISTS taken)
    if(NOT name IN_LIST geomex_host_operations)
      list(APPEND failures "takes ${name} from ${source}, which is not one of the six host operations")
    endif()
  endforeach()
  foreach(name IN LISTS geomex_host_operations)
    if(NOT name IN_LIST taken)
      list(APPEND failures "does not take ${name} from ${source}")
    endif()
  endforeach()
  set(${failures_var} ${failures} PARENT_SCOPE)
endfunction()
