# libFuzzer targets, built only with clang and -DFB_FUZZ=ON in a build
# directory of their own (the fuzz preset), for example:
#   cmake --preset fuzz && cmake --build --preset fuzz --target fuzz_zip_extract
#   build/fuzz/tests/fuzz_zip_extract -max_total_time=60 -timeout=10
# tests/fuzz/run.sh builds every target and runs them for a while.
# Every layer is instrumented for coverage and built with the address and
# undefined-behaviour sanitizers.
option(FB_FUZZ "Build the libFuzzer targets (clang only)" OFF)
if(NOT FB_FUZZ)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "FB_FUZZ needs clang (libFuzzer)")
endif()

set(fb_fuzz_dir ${CMAKE_CURRENT_LIST_DIR})
set(fb_fuzz_flags -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
foreach(lib fb_base fb_dos fb_kit_screen fb_kit_input fb_kit_terminal fb_kit_windows
            fb_kit_dialogs fb_kit_lists fb_kit_files fb_kit fb_support fb_archive_shared
            fb_archive_zip fb_archive_lzh fb_pager fb_viewer fb_archive_window fb_dirlist
            fb_scaffold fb_archive_writers)
  target_compile_options(${lib} PRIVATE ${fb_fuzz_flags})
endforeach()

# fb_fuzz_target(name LIBS lib... [SOURCES extra...]): the program `name`
# from name.cpp with the given libraries.
function(fb_fuzz_target name)
  cmake_parse_arguments(F "" "" "LIBS;SOURCES" ${ARGN})
  add_executable(${name} ${fb_fuzz_dir}/${name}.cpp ${F_SOURCES})
  target_include_directories(${name} PRIVATE ${fb_fuzz_dir}/..)
  target_compile_options(${name} PRIVATE ${fb_fuzz_flags})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${name} PRIVATE ${F_LIBS})
endfunction()

# The engine's targets share the private drive (fuzz_drive.cpp) and the
# tests' archive writers.
set(fb_fuzz_engine_sources ${fb_fuzz_dir}/fuzz_drive.cpp)
set(fb_fuzz_engine_libs fb_archive fb_archive_writers fb_scaffold fb_dos fb_base)

# The layers above the engine, one link list each.
set(fb_fuzz_upper_targets fuzz_files_bbs fuzz_dos_variable fuzz_name_index fuzz_terminal_keys
                          fuzz_line_end_scan fuzz_pager_lines fuzz_text_search fuzz_archive_window)
fb_fuzz_target(fuzz_files_bbs LIBS fb_dirlist fb_scaffold)
fb_fuzz_target(fuzz_dos_variable LIBS fb_dos)
fb_fuzz_target(fuzz_name_index LIBS fb_dos)
fb_fuzz_target(fuzz_terminal_keys LIBS fb_kit_terminal)
fb_fuzz_target(fuzz_line_end_scan LIBS fb_pager)
fb_fuzz_target(fuzz_pager_lines LIBS fb_pager fb_scaffold)
fb_fuzz_target(fuzz_text_search LIBS fb_pager)
fb_fuzz_target(fuzz_archive_window LIBS fb_archive_window fb_scaffold
               SOURCES ${fb_fuzz_engine_sources})

# Every other fuzz_*.cpp is an engine target.
file(GLOB fb_fuzz_sources CONFIGURE_DEPENDS ${fb_fuzz_dir}/fuzz_*.cpp)
list(REMOVE_ITEM fb_fuzz_sources ${fb_fuzz_dir}/fuzz_drive.cpp)
foreach(src IN LISTS fb_fuzz_sources)
  get_filename_component(name ${src} NAME_WE)
  if(name IN_LIST fb_fuzz_upper_targets)
    continue()
  endif()
  fb_fuzz_target(${name} LIBS ${fb_fuzz_engine_libs} SOURCES ${fb_fuzz_engine_sources})
endforeach()

# The differential Deflate target compresses with zlib, its reference.
if(TARGET fuzz_inflate_zlib)
  find_package(ZLIB REQUIRED)
  target_link_libraries(fuzz_inflate_zlib PRIVATE ZLIB::ZLIB)
endif()
