# A program includes the toolkit's headers as <vrk/FastVRK.h> and <vrk/platform/...>: the include
# directory it is given is the one above vrk/, so generic names such as Screen.h never reach its
# own include namespace. In the build tree that directory is a folder of links to the sources;
# installed, it is include/.
set(VRK_BUILD_INCLUDE_DIR ${PROJECT_BINARY_DIR}/include)

# vrk_public_headers(target [SUBDIR dir] HEADERS headers...): the target's public headers, as
# <vrk/[dir/]Name.h> for its dependants in the build tree and in the installed package.
function(vrk_public_headers target)
  cmake_parse_arguments(H "" "SUBDIR" "HEADERS" ${ARGN})
  set(dest vrk)
  if(H_SUBDIR)
    string(APPEND dest /${H_SUBDIR})
  endif()
  file(MAKE_DIRECTORY ${VRK_BUILD_INCLUDE_DIR}/${dest})
  foreach(header ${H_HEADERS})
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${VRK_BUILD_INCLUDE_DIR}/${dest}/${name}
         SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${VRK_BUILD_INCLUDE_DIR}>
                                              $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  install(FILES ${H_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${dest})
endfunction()

# vrk_library(Unit sources...): the library vrk_<Unit>, known to its dependants and to the
# installed package as VRK::<Unit>. Static by default, always position-independent so that it
# can go into a shared object; shared with BUILD_SHARED_LIBS, as libUnit.so.4.0.0 with the
# soname libUnit.so.4.
function(vrk_library unit)
  add_library(vrk_${unit} ${ARGN})
  add_library(VRK::${unit} ALIAS vrk_${unit})
  set_target_properties(vrk_${unit} PROPERTIES EXPORT_NAME ${unit} OUTPUT_NAME ${unit}
                        POSITION_INDEPENDENT_CODE ON VERSION ${PROJECT_VERSION}
                        SOVERSION ${PROJECT_VERSION_MAJOR})
  target_compile_features(vrk_${unit} PUBLIC cxx_std_20)
  vrk_checks(vrk_${unit})
  # Position-independent code would otherwise let every call between the library's own
  # functions be replaced at load time, and so keep them from being inlined: the renderer's
  # full repaint ran 30-40% slower. Nobody interposes the toolkit's own symbols.
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(vrk_${unit} PRIVATE -fno-semantic-interposition)
  endif()
endfunction()
