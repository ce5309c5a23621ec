# The viewer's unit tests, in one program over the emulated PC and a scripted
# console; the end-to-end tests run the driver once it is built.
file(GLOB vektab_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_executable(vektab_program_tests ${vektab_test_sources})
target_link_libraries(vektab_program_tests vektab_program vektab_pc GTest::gtest_main)
set_target_properties(vektab_program_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
gtest_discover_tests(vektab_program_tests)
