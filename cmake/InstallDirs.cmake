# The first install rule (rules run in the order they are declared, a subdirectory's where it
# is added): which directories the toolkit installs into are not there yet. The manifest lists
# them, so that make uninstall removes the ones the install made, once empty, and leaves the
# ones it found, such as /usr/local/lib.
if(PROJECT_IS_TOP_LEVEL)
  set(vrk_install_dirs .)
  foreach(dir ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_INCLUDEDIR} ${CMAKE_INSTALL_LIBDIR}/cmake
              ${CMAKE_INSTALL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_DOCDIR} ${CMAKE_INSTALL_MANDIR}/man1
              ${CMAKE_INSTALL_DATAROOTDIR}/vrk)
    if(IS_ABSOLUTE "${dir}")
      continue()  # outside the prefix: not the install's to make or to remove
    endif()
    while(dir AND NOT dir STREQUAL ".")
      list(APPEND vrk_install_dirs ${dir})
      cmake_path(GET dir PARENT_PATH dir)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES vrk_install_dirs)
  # An install over an earlier one keeps the earlier one's record of what it made.
  install(CODE "
    set(vrk_dirs_made \"\")
    set(vrk_manifest_before \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/vrk/install_manifest.txt\")
    if(EXISTS \"\${vrk_manifest_before}\")
      file(STRINGS \"\${vrk_manifest_before}\" vrk_dirs_made REGEX \"/$\")
      list(TRANSFORM vrk_dirs_made REPLACE \"/$\" \"\")
    endif()
    foreach(vrk_dir ${vrk_install_dirs})
      if(NOT IS_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${vrk_dir}\")
        list(APPEND vrk_dirs_made \${vrk_dir})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES vrk_dirs_made)
  ")
endif()
