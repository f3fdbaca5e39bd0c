# The terminal backend as a user meets it: a small program that shows a
# framed window and the key word of every key and mouse event, driven in
# tmux by test_terminal.
add_executable(kit_terminal_probe ${CMAKE_CURRENT_LIST_DIR}/terminal_probe.cpp)
target_link_libraries(kit_terminal_probe PRIVATE fb_kit)

add_executable(test_terminal ${CMAKE_CURRENT_LIST_DIR}/terminal_test.cpp)
target_link_libraries(test_terminal PRIVATE fb_testsupport GTest::gtest_main)
target_compile_definitions(test_terminal PRIVATE FB_TERMINAL_PROBE="$<TARGET_FILE:kit_terminal_probe>"
  FB_LSAN_SUPPRESSIONS="${CMAKE_SOURCE_DIR}/tests/lsan_suppressions.txt")
add_dependencies(test_terminal kit_terminal_probe)
gtest_discover_tests(test_terminal
  TEST_PREFIX "terminal."
  DISCOVERY_TIMEOUT 60
  PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
