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
  # An install over an earlier one keeps the earlier one's record of what it made: those of
  # these directories its manifest lists, read only from a file of its own, never through a link.
  install(CODE "
    set(vrk_dirs_made \"\")
    set(vrk_install_dirs ${vrk_install_dirs})
    set(vrk_manifest_before \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/vrk/install_manifest.txt\")
    if(EXISTS \"\${vrk_manifest_before}\" AND NOT IS_SYMLINK \"\${vrk_manifest_before}\")
      file(STRINGS \"\${vrk_manifest_before}\" vrk_lines REGEX \"/$\")
      foreach(vrk_line IN LISTS vrk_lines)
        string(REGEX REPLACE \"/$\" \"\" vrk_dir \"\${vrk_line}\")
        list(FIND vrk_install_dirs \"\${vrk_dir}\" vrk_at)
        if(vrk_at GREATER -1)
          list(APPEND vrk_dirs_made \"\${vrk_dir}\")
        endif()
      endforeach()
    endif()
    foreach(vrk_dir IN LISTS vrk_install_dirs)
      if(NOT IS_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${vrk_dir}\")
        list(APPEND vrk_dirs_made \${vrk_dir})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES vrk_dirs_made)
  ")
endif()
