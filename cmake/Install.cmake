# Installation: the public headers under include/vrk (installed by vrk_public_headers), the
# libraries, the programs with their man pages, a CMake package
# (find_package(VRK 4.0 REQUIRED COMPONENTS MenuVRK IOVRK) gives VRK::FastVRK ... VRK::platform
# and VRK::VRK), a pkg-config file vrk.pc and the licence.
set(VRK_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/VRK)

# A static platform library needs terminfo in every program: linked by the path found here in
# the build tree; installed, through an imported target that the package's config file finds
# again on the user's machine, and in vrk.pc's Libs. A shared one links it itself.
get_filename_component(VRK_TINFO_NAME ${TINFO_LIBRARY} NAME_WE)
string(REGEX REPLACE "^lib" "" VRK_TINFO_NAME ${VRK_TINFO_NAME})
get_target_property(vrk_platform_type vrk_platform TYPE)
if(vrk_platform_type STREQUAL "STATIC_LIBRARY")
  set(VRK_STATIC TRUE)
  get_target_property(vrk_platform_links vrk_platform INTERFACE_LINK_LIBRARIES)
  set(vrk_tinfo_link "$<BUILD_INTERFACE:${TINFO_LIBRARY}>$<INSTALL_INTERFACE:VRK::tinfo>")
  list(TRANSFORM vrk_platform_links REPLACE "^\\$<LINK_ONLY:${TINFO_LIBRARY}>$"
       "$<LINK_ONLY:${vrk_tinfo_link}>")
  set_target_properties(vrk_platform PROPERTIES INTERFACE_LINK_LIBRARIES "${vrk_platform_links}")
  set(VRK_PC_LIBS "-l${VRK_TINFO_NAME}")
  set(VRK_PC_LIBS_PRIVATE "")
else()
  set(VRK_STATIC FALSE)
  set(VRK_PC_LIBS "")
  set(VRK_PC_LIBS_PRIVATE "-l${VRK_TINFO_NAME}")
endif()

install(TARGETS ${VRK_LIBRARY_TARGETS} vrk_all EXPORT VRKTargets)
# What make install builds first: what is installed, not the tests and the benchmarks.
add_custom_target(vrk_installed)
add_dependencies(vrk_installed ${VRK_LIBRARY_TARGETS} vrk_all)
install(EXPORT VRKTargets NAMESPACE VRK:: DESTINATION ${VRK_CMAKE_DIR})
configure_package_config_file(cmake/VRKConfig.cmake.in ${CMAKE_CURRENT_BINARY_DIR}/VRKConfig.cmake
                              INSTALL_DESTINATION ${VRK_CMAKE_DIR})
# A package has no field for its licence, so the version file says it in a comment.
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/VRKConfigVersion-check.cmake
                                 COMPATIBILITY SameMajorVersion)
file(READ ${CMAKE_CURRENT_BINARY_DIR}/VRKConfigVersion-check.cmake vrk_version_check)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/VRKConfigVersion.cmake
     "# VRK ${PROJECT_VERSION}, under the MIT licence (LICENSE in ${CMAKE_INSTALL_DOCDIR}).\n"
     "${vrk_version_check}")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/VRKConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/VRKConfigVersion.cmake cmake/VRKComponents.cmake
        DESTINATION ${VRK_CMAKE_DIR})

file(RELATIVE_PATH VRK_PC_TO_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" VRK_PC_TO_PREFIX ${VRK_PC_TO_PREFIX})
configure_file(cmake/vrk.pc.in ${CMAKE_CURRENT_BINARY_DIR}/vrk.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/vrk.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The programs this build has: vrkplay is left out without libpng, both with VRK_BUILD_TOOLS off.
foreach(program vrkdemo vrkplay)
  if(TARGET ${program})
    if(BUILD_SHARED_LIBS)
      set_target_properties(${program} PROPERTIES INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")
    endif()
    install(TARGETS ${program})
    add_dependencies(vrk_installed ${program})
    install(FILES docs/${program}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endforeach()

# Last of all: what was installed, as paths under the prefix, kept in the prefix itself so that
# make uninstall removes exactly that, whatever was built or installed elsewhere since; then the
# directories the install made (InstallDirs.cmake), each with a slash at its end. Inside a
# consumer's project the consumer's own files are installed too, so the list is left to it.
if(PROJECT_IS_TOP_LEVEL)
  install(CODE [[
    set(vrk_manifest share/vrk/install_manifest.txt)
    set(vrk_prefix "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
    set(vrk_installed "")
    foreach(vrk_file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
      # The manifest's paths are without DESTDIR.
      cmake_path(RELATIVE_PATH vrk_file BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}")
      string(APPEND vrk_installed "${vrk_file}\n")
    endforeach()
    foreach(vrk_dir IN LISTS vrk_dirs_made)
      string(APPEND vrk_installed "${vrk_dir}/\n")
    endforeach()
    message(STATUS "Installing: ${vrk_prefix}/${vrk_manifest}")
    file(WRITE "${vrk_prefix}/${vrk_manifest}" "${vrk_installed}")
  ]])
endif()
