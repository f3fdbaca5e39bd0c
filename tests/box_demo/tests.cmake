# A program that shows each box of the screen and dialog layer on the
# backdrop in a real terminal, for a person to check the look. Built, not
# run as a test.
add_executable(support_box_demo ${CMAKE_CURRENT_LIST_DIR}/box_demo.cpp)
target_link_libraries(support_box_demo PRIVATE fb_support)
