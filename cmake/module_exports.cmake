# Writes a linker dynamic list naming every dynamic symbol of a module, for
# the executable that loads it: the executable exports what the module takes
# from it, and the module's own copies of shared statics and type information
# give way to the executable's. Exporting all of the executable's 7,900
# symbols instead cost each launch about 0.7 ms in the dynamic loader.
#
#   cmake -DNM=<nm> -DMODULE=<module.so> -DOUTPUT=<list> -P module_exports.cmake
execute_process(COMMAND ${NM} -D --format=posix ${MODULE}
  OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot list the dynamic symbols of ${MODULE}")
endif()
string(REGEX MATCHALL "(^|\n)[^ \n]+" names "${symbols}")
set(list "{\n")
foreach(name IN LISTS names)
  string(STRIP "${name}" name)
  # Versioned names belong to system libraries, never to the executable.
  if(NOT name MATCHES "@")
    string(APPEND list "  ${name};\n")
  endif()
endforeach()
string(APPEND list "};\n")
file(WRITE ${OUTPUT}.new "${list}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
