# make install, then make uninstall: into a prefix that already holds files of others, where
# every file of the toolkit and every directory the install made are gone and the others' files
# and directories are still there; into one that does not exist yet, installed twice over, and
# into one staged under DESTDIR, which are gone whole. Run with -DSOURCE= -DBUILD= -DPREFIX=
cmake_minimum_required(VERSION 3.25)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed:\n${out}")
  endif()
endfunction()

# install_and_uninstall(PREFIX [TIMES n] [DESTDIR dir]): installs n times, then uninstalls.
function(install_and_uninstall prefix)
  cmake_parse_arguments(I "" "TIMES;DESTDIR" "" ${ARGN})
  if(NOT I_TIMES)
    set(I_TIMES 1)
  endif()
  foreach(time RANGE 1 ${I_TIMES})
    run(${CMAKE_COMMAND} -E env "DESTDIR=${I_DESTDIR}" ${CMAKE_COMMAND} --install "${BUILD}"
        --prefix "${prefix}")
  endforeach()
  set(prefix "${I_DESTDIR}${prefix}")
  file(STRINGS "${prefix}/share/vrk/install_manifest.txt" manifest)
  foreach(expected include/vrk/MenuVRK.h lib/cmake/VRK/VRKConfig.cmake lib/pkgconfig/vrk.pc
                   bin/vrkdemo share/man/man1/vrkdemo.1)
    if(NOT expected IN_LIST manifest)
      message(FATAL_ERROR "the manifest does not list ${expected}:\n${manifest}")
    endif()
  endforeach()
  run(make -C "${SOURCE}" uninstall "PREFIX=${prefix}")
endfunction()

# A prefix with files of others: theirs, and their directories, stay.
file(REMOVE_RECURSE "${PREFIX}")
set(theirs include/theirs.h lib/libtheirs.a share/man/man1/theirs.1)
foreach(file IN LISTS theirs)
  file(WRITE "${PREFIX}/${file}" "not the toolkit's\n")
endforeach()
file(MAKE_DIRECTORY "${PREFIX}/bin")  # empty, but not the install's to remove
file(GLOB_RECURSE dirs_before LIST_DIRECTORIES true RELATIVE "${PREFIX}" "${PREFIX}/*")
install_and_uninstall("${PREFIX}")
file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT left)
list(SORT dirs_before)
if(NOT left STREQUAL dirs_before)
  message(FATAL_ERROR "after make uninstall the prefix holds ${left}, not only ${dirs_before}")
endif()

# A prefix the install makes, installed into twice as an upgrade does, and one staged under
# DESTDIR: nothing is left of either.
set(fresh "${PREFIX}-fresh")
set(stage "${PREFIX}-stage")
file(REMOVE_RECURSE "${fresh}" "${stage}")
install_and_uninstall("${fresh}" TIMES 2)
install_and_uninstall("/opt/vrk" DESTDIR "${stage}")
foreach(gone "${fresh}" "${stage}/opt/vrk")
  if(EXISTS "${gone}")
    file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE "${gone}" "${gone}/*")
    message(FATAL_ERROR "make uninstall left ${gone} behind, holding ${left}")
  endif()
endforeach()
