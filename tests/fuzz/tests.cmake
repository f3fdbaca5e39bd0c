# libFuzzer targets for the archive engine, built only with clang and
# -DFB_FUZZ=ON in a build directory of their own, for example:
#   CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DFB_FUZZ=ON -DFB_BENCH=OFF \
#     -DCMAKE_BUILD_TYPE=RelWithDebInfo
#   cmake --build build/fuzz --target fuzz_zip_directory fuzz_zip_extract
#   build/fuzz/tests/fuzz_zip_extract -max_total_time=60 -timeout=10
# tests/fuzz/run.sh builds every target and runs each one for a while.
# The engine's layers are instrumented for coverage and built with the
# address and undefined-behaviour sanitizers.
option(FB_FUZZ "Build the libFuzzer targets (clang only)" OFF)
if(NOT FB_FUZZ)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "FB_FUZZ needs clang (libFuzzer)")
endif()

set(fb_fuzz_flags -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
foreach(lib fb_base fb_dos fb_archive_shared fb_archive_zip fb_archive_lzh)
  target_compile_options(${lib} PRIVATE ${fb_fuzz_flags})
endforeach()

# Every fuzz_*.cpp and *_fuzz.cpp here is one target; fuzz_drive.cpp is the
# private drive they may share; all of them get the archive tests' ZIP writer
# (zip_builder.cpp).
file(GLOB fb_fuzz_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/fuzz_*.cpp
     ${CMAKE_CURRENT_LIST_DIR}/*_fuzz.cpp)
list(REMOVE_ITEM fb_fuzz_sources ${CMAKE_CURRENT_LIST_DIR}/fuzz_drive.cpp)
foreach(src IN LISTS fb_fuzz_sources)
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src} ${CMAKE_CURRENT_LIST_DIR}/fuzz_drive.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/../archive/zip_builder.cpp)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../archive)
  target_compile_options(${name} PRIVATE ${fb_fuzz_flags})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${name} PRIVATE fb_archive fb_scaffold fb_dos fb_base)
endforeach()

# The differential Deflate target compresses with zlib, its reference.
if(TARGET fuzz_inflate_zlib)
  find_package(ZLIB REQUIRED)
  target_link_libraries(fuzz_inflate_zlib PRIVATE ZLIB::ZLIB)
endif()
