# The back ends beyond the terminal, installed for programs of one's own. A back end is an object
# library: linked into a program, it offers itself for VRK_DISPLAY=<name> without any symbol of
# the program referring to it, which a static library could not do. Installed, its object files
# go to lib/vrk-<name>/ beside the static libraries it builds on; the CMake package gets
# VRK::<name> (the component <name> of find_package(VRK)) from VRK-<name>.cmake, and pkg-config
# gets vrk-<name>.pc, both written from cmake/VRK-<name>.cmake.in and cmake/vrk-<name>.pc.in.
# A new back end writes those two files, calls vrk_install_back_end once (Install.cmake) and
# adds its name and the packages it needs to cmake/VRKComponents.cmake; the consumer tests
# (tests/package/consumer-test.sh, route window) show how to check a program built with it.

# vrk_install_back_end(name OBJECTS target [LIBRARIES targets...]): installs the object library
# target as the back end name, with the static libraries it links. In the two files, @VRK_OBJECTS@
# is the objects' names under lib/vrk-<name>/, separated by spaces, @VRK_PC_OBJECTS@ the same
# as pkg-config paths under ${objdir}, @VRK_PC_DL@ the dynamic loader's -l flags, and
# @VRK_<T>_FILE@ and @VRK_<T>_NAME@ the file name and the -l name of each library target T.
function(vrk_install_back_end name)
  cmake_parse_arguments(B "" "OBJECTS" "LIBRARIES" ${ARGN})
  set(dir ${CMAKE_INSTALL_LIBDIR}/vrk-${name})
  install(FILES $<TARGET_OBJECTS:${B_OBJECTS}> DESTINATION ${dir})
  # The generators name an object after its source: Window.cpp gives Window.cpp.o.
  get_target_property(sources ${B_OBJECTS} SOURCES)
  set(objects "")
  foreach(source IN LISTS sources)
    get_filename_component(source_name ${source} NAME)
    list(APPEND objects ${source_name}${CMAKE_CXX_OUTPUT_EXTENSION})
  endforeach()
  list(JOIN objects " " VRK_OBJECTS)
  list(TRANSFORM objects PREPEND "\${objdir}/" OUTPUT_VARIABLE pc_objects)
  list(JOIN pc_objects " " VRK_PC_OBJECTS)
  set(VRK_PC_DL "")
  foreach(dl IN LISTS CMAKE_DL_LIBS)
    string(APPEND VRK_PC_DL " -l${dl}")
  endforeach()
  foreach(library IN LISTS B_LIBRARIES)
    install(TARGETS ${library} ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
    add_dependencies(vrk_installed ${library})
    get_target_property(output ${library} OUTPUT_NAME)
    set(VRK_${library}_NAME ${output})
    set(VRK_${library}_FILE
        ${CMAKE_STATIC_LIBRARY_PREFIX}${output}${CMAKE_STATIC_LIBRARY_SUFFIX})
  endforeach()
  add_dependencies(vrk_installed ${B_OBJECTS})
  set(VRK_BACK_END_DIR vrk-${name})
  configure_file(cmake/VRK-${name}.cmake.in ${CMAKE_CURRENT_BINARY_DIR}/VRK-${name}.cmake @ONLY)
  configure_file(cmake/vrk-${name}.pc.in ${CMAKE_CURRENT_BINARY_DIR}/vrk-${name}.pc @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/VRK-${name}.cmake DESTINATION ${VRK_CMAKE_DIR})
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/vrk-${name}.pc
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
  set_property(GLOBAL APPEND PROPERTY VRK_INSTALLED_BACK_ENDS ${name})
endfunction()
