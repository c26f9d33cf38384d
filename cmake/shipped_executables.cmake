# A Windows build checks what it ships: every program and command-line tool imports only DLLs
# that Windows provides, is built for the build's processor and subsystem, and loads on
# Windows 7 to 11. A last test shows that the check catches a compiler runtime DLL.
include_guard(GLOBAL)

if(NOT WIN32)
  return()
endif()

find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(_check ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/check_executables.py
           --machine ${CMAKE_SYSTEM_PROCESSOR})

add_test(NAME shipped_programs_start_on_windows
         COMMAND ${_check} --subsystem gui $<TARGET_FILE:gy> $<TARGET_FILE:ferret>)
if(NOT BUILD_PROGRAMS_ONLY)
  add_test(NAME shipped_tools_start_on_windows
           COMMAND ${_check} --subsystem console $<TARGET_FILE:gy-names> $<TARGET_FILE:ferret-cli>)
endif()

execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE _compiler_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
if(EXISTS ${_compiler_runtime})
  add_test(NAME executable_check_refuses_compiler_runtime
           COMMAND ${_check} --subsystem console ${_compiler_runtime})
  set_tests_properties(executable_check_refuses_compiler_runtime PROPERTIES
                       PASS_REGULAR_EXPRESSION "libstdc\\+\\+-6.dll: imports libgcc_s_[a-z0-9]+-1.dll, which Windows does not provide")
endif()
