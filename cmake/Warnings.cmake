# Warnings, set on each of the project's own targets rather than on the whole tree, so that a
# project adding the toolkit with add_subdirectory gets them on the toolkit's targets alone:
# -Wall -Wextra, errors with VRK_WERROR. With VRK_CLANG_TIDY the toolkit's libraries are also
# checked by clang-tidy as they compile, with the checks of .clang-tidy, each finding an error
# (make tidy, which CI runs).
option(VRK_CLANG_TIDY "Check the toolkit's libraries with clang-tidy as they compile" OFF)
if(VRK_CLANG_TIDY)
  find_program(VRK_CLANG_TIDY_PROGRAM NAMES clang-tidy clang-tidy-14 REQUIRED)
endif()

# vrk_warnings(target): the warnings on one target built from C++.
function(vrk_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(VRK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  set_property(TARGET ${target} PROPERTY VRK_WARNINGS_SET TRUE)
endfunction()

# vrk_checks(target): a library of the toolkit's: its warnings, and clang-tidy when asked for.
function(vrk_checks target)
  vrk_warnings(${target})
  if(VRK_CLANG_TIDY)
    set_property(TARGET ${target} PROPERTY CXX_CLANG_TIDY ${VRK_CLANG_TIDY_PROGRAM})
  endif()
endfunction()

# vrk_warnings_below(dir): the warnings on every target built from C++ in dir and the folders
# below it that has none yet: the tests, the benchmarks, the programs and the examples.
function(vrk_warnings_below dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(set ${target} VRK_WARNINGS_SET)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$"
       AND NOT set)
      vrk_warnings(${target})
    endif()
  endforeach()
  get_property(folders DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(folder IN LISTS folders)
    vrk_warnings_below(${folder})
  endforeach()
endfunction()
