# The viewer's unit tests, in one program over the emulated PC and a scripted
# console; the end-to-end tests run the driver once it is built.
file(GLOB vektab_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_executable(vektab_program_tests ${vektab_test_sources})
target_link_libraries(vektab_program_tests vektab_program vektab_pc GTest::gtest_main)
set_target_properties(vektab_program_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
gtest_discover_tests(vektab_program_tests)

# End to end through the scripted driver, on lists of the generator's and
# of the tests' own making.
if(EXISTS ${CMAKE_SOURCE_DIR}/viewer/front/CMakeLists.txt AND TARGET make_list)
  add_executable(vektab_drive_tests ${CMAKE_CURRENT_LIST_DIR}/e2e/drive_test.cpp)
  target_link_libraries(vektab_drive_tests GTest::gtest_main)
  target_compile_definitions(vektab_drive_tests PRIVATE
    VEKTAB_DRIVE="$<TARGET_FILE:vektab-drive>" MAKE_LIST="$<TARGET_FILE:make_list>")
  add_dependencies(vektab_drive_tests vektab-drive make_list)
  set_target_properties(vektab_drive_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  gtest_discover_tests(vektab_drive_tests)
endif()
