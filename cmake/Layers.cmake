# fb_layer(NAME DIR dir [USES layer...] [EXCLUDE file...])
#
# Makes the library fb_NAME from every .cpp in dir (picked up when files are
# added). Its headers are reachable as "NAME/header.h" only by targets that
# link fb_NAME: the include root is a private folder in the build tree that
# holds one link, NAME -> dir. A layer that includes from a layer it does
# not list therefore fails to compile.
function(fb_layer name)
  cmake_parse_arguments(L "" "DIR" "USES;EXCLUDE" ${ARGN})
  set(src_dir ${CMAKE_SOURCE_DIR}/${L_DIR})
  set(inc_root ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${inc_root})
  if(NOT EXISTS ${inc_root}/${name})
    file(CREATE_LINK ${src_dir} ${inc_root}/${name} SYMBOLIC)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${src_dir}/*.cpp)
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
