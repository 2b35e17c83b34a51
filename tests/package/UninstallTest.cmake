# make install into a prefix that already holds files of others, then make uninstall: every
# file of the toolkit and its own directories are gone, the others' files are still there.
# Run with -DSOURCE=... -DBUILD=... -DPREFIX=...
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${PREFIX}")
set(theirs lib/libtheirs.a share/man/man1/theirs.1 include/theirs.h)
foreach(file IN LISTS theirs)
  file(WRITE "${PREFIX}/${file}" "not the toolkit's\n")
endforeach()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed:\n${out}")
  endif()
endfunction()

run(${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}")
file(STRINGS "${PREFIX}/share/vrk/install_manifest.txt" manifest)
foreach(expected include/vrk/MenuVRK.h lib/cmake/VRK/VRKConfig.cmake lib/pkgconfig/vrk.pc
                 bin/vrkdemo share/man/man1/vrkdemo.1)
  if(NOT expected IN_LIST manifest)
    message(FATAL_ERROR "the manifest does not list ${expected}:\n${manifest}")
  endif()
endforeach()

run(make -C "${SOURCE}" uninstall "PREFIX=${PREFIX}")
file(GLOB_RECURSE left RELATIVE "${PREFIX}" "${PREFIX}/*")
file(GLOB_RECURSE left_dirs LIST_DIRECTORIES true RELATIVE "${PREFIX}" "${PREFIX}/*")
list(FILTER left_dirs INCLUDE REGEX "(^|/)[Vv][Rr][Kk](/|$)")
list(SORT left)
list(SORT theirs)
if(NOT left STREQUAL theirs OR left_dirs)
  message(FATAL_ERROR "after make uninstall the prefix holds ${left} ${left_dirs}, "
                      "not only ${theirs}")
endif()
