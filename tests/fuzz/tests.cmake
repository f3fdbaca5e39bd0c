# libFuzzer targets: every *_fuzz.cpp here becomes one program when FB_FUZZ
# is on (clang only; the fuzz preset also instruments the libraries).
# tests/fuzz/run.sh builds them and runs each for a while.
option(FB_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
if(FB_FUZZ)
  file(GLOB fb_fuzz_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_fuzz.cpp)
  foreach(src IN LISTS fb_fuzz_sources)
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src})
    target_link_libraries(${name} PRIVATE fb_archive fb_dos fb_base)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  endforeach()
endif()
