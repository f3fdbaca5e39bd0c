# The archive window on a real terminal: a probe that opens a ZIP archive in
# the window, driven in tmux by test_archive_terminal.
add_executable(archive_window_probe ${CMAKE_CURRENT_LIST_DIR}/archive_probe.cpp)
target_link_libraries(archive_window_probe PRIVATE fb_archive_window)

add_executable(test_archive_terminal ${CMAKE_CURRENT_LIST_DIR}/archive_terminal_test.cpp)
target_link_libraries(test_archive_terminal PRIVATE fb_archive fb_archive_writers fb_testsupport
                      GTest::gtest_main)
target_compile_definitions(test_archive_terminal
                           PRIVATE FB_ARCHIVE_PROBE="$<TARGET_FILE:archive_window_probe>")
add_dependencies(test_archive_terminal archive_window_probe)
gtest_discover_tests(test_archive_terminal
  TEST_PREFIX "archive_terminal."
  DISCOVERY_TIMEOUT 60
  PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
