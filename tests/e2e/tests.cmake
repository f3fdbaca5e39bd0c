# The program as a user meets it: the real binary in tmux on a small tree,
# driven by keys, with the screen read back.
add_executable(test_e2e ${CMAKE_CURRENT_LIST_DIR}/e2e_test.cpp)
target_link_libraries(test_e2e PRIVATE fb_testsupport GTest::gtest_main)
target_compile_definitions(test_e2e PRIVATE FB_PROGRAM="$<TARGET_FILE:filebrowser>")
add_dependencies(test_e2e filebrowser)
gtest_discover_tests(test_e2e
  TEST_PREFIX "e2e."
  DISCOVERY_TIMEOUT 60
  PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
