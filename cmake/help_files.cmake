# Each program's help. The plain pages of docs/help/NAME are copied beside the program as
# help/NAME/ (the browser fallback, and the context map the program reads), and compiled
# into NAME.chm beside the program by chmcmd (Debian's fp-utils) when it is installed.
include_guard(GLOBAL)

find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(_help_check ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/check_help.py)

# The pages themselves, on every build: the project lists every page, every link and every
# context lead to a page that exists.
foreach(name gy ferret)
  add_test(NAME ${name}_help_pages_link_up
           COMMAND ${_help_check} ${CMAKE_SOURCE_DIR}/docs/help/${name}/${name}.hhp)
endforeach()

if(NOT WIN32)
  return()
endif()

find_program(CHMCMD chmcmd)
if(NOT CHMCMD)
  message(STATUS "chmcmd not found (Debian's fp-utils): the .chm help files are not built; "
                 "the programs open the plain pages instead")
endif()

function(help_file name program)
  set(source ${CMAKE_SOURCE_DIR}/docs/help/${name})
  set(bin ${CMAKE_BINARY_DIR}/bin)
  file(GLOB pages CONFIGURE_DEPENDS ${source}/*)
  add_custom_command(OUTPUT ${bin}/help/${name}/${name}.hhp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${bin}/help/${name}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${source} ${bin}/help/${name}
    DEPENDS ${pages}
    COMMENT "Copying the help pages of ${name}")
  set(outputs ${bin}/help/${name}/${name}.hhp)
  if(CHMCMD)
    add_custom_command(OUTPUT ${bin}/${name}.chm
      COMMAND ${CMAKE_COMMAND} -DCHMCMD=${CHMCMD} -DSOURCE=${source}
              -DSTAGING=${CMAKE_BINARY_DIR}/help/${name} -DNAME=${name} -DOUTPUT=${bin}/${name}.chm
              -P ${CMAKE_SOURCE_DIR}/cmake/compile_chm.cmake
      DEPENDS ${pages} ${CMAKE_SOURCE_DIR}/cmake/compile_chm.cmake
      COMMENT "Compiling ${name}.chm")
    list(APPEND outputs ${bin}/${name}.chm)
    add_test(NAME ${name}_chm_lists_every_page
             COMMAND ${_help_check} ${source}/${name}.hhp --chm ${bin}/${name}.chm)
  endif()
  add_custom_target(${name}_help ALL DEPENDS ${outputs})
  add_dependencies(${program} ${name}_help)
endfunction()

help_file(gy gy)
help_file(ferret ferret)
