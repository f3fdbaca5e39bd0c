# fb_layer(NAME DIR dir [INCLUDE prefix] [USES unit...] [EXCLUDE file...])
#
# Makes the library fb_NAME from every .cpp in dir (not its subfolders;
# picked up when files are added). Its headers are reachable as
# "prefix/header.h" (prefix defaults to NAME) only by targets that link
# fb_NAME: the include root is a private folder in the build tree that holds
# one link per header of dir. A unit that includes from a unit it does not
# list therefore fails to compile, and a folder's subfolders are units of
# their own.
function(fb_layer name)
  cmake_parse_arguments(L "" "DIR;INCLUDE" "USES;EXCLUDE" ${ARGN})
  if(NOT L_INCLUDE)
    set(L_INCLUDE ${name})
  endif()
  set(src_dir ${CMAKE_SOURCE_DIR}/${L_DIR})
  set(inc_root ${CMAKE_BINARY_DIR}/include/${name})
  # Links only: removing the folder leaves the sources alone.
  file(REMOVE_RECURSE ${inc_root})
  file(MAKE_DIRECTORY ${inc_root}/${L_INCLUDE})
  file(GLOB headers CONFIGURE_DEPENDS ${src_dir}/*.h)
  foreach(h IN LISTS headers)
    get_filename_component(h_name ${h} NAME)
    file(CREATE_LINK ${h} ${inc_root}/${L_INCLUDE}/${h_name} SYMBOLIC)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${src_dir}/*.cpp)
  foreach(ex IN LISTS L_EXCLUDE)
    list(REMOVE_ITEM sources ${src_dir}/${ex})
  endforeach()
  set(deps)
  foreach(u IN LISTS L_USES)
    list(APPEND deps fb_${u})
  endforeach()
  if(sources)
    add_library(fb_${name} STATIC ${sources})
    target_include_directories(fb_${name} PUBLIC ${inc_root})
    target_link_libraries(fb_${name} PUBLIC ${deps})
  else()
    add_library(fb_${name} INTERFACE)
    target_include_directories(fb_${name} INTERFACE ${inc_root})
    target_link_libraries(fb_${name} INTERFACE ${deps})
  endif()
endfunction()

# fb_group(NAME UNITS unit...): fb_NAME stands for all the units, for the
# layers above that use them as one.
function(fb_group name)
  cmake_parse_arguments(G "" "" "UNITS" ${ARGN})
  set(deps)
  foreach(u IN LISTS G_UNITS)
    list(APPEND deps fb_${u})
  endforeach()
  add_library(fb_${name} INTERFACE)
  target_link_libraries(fb_${name} INTERFACE ${deps})
endfunction()
