# The viewer's unit tests, in one program over the emulated PC and a scripted
# console; the end-to-end tests run the driver once it is built.
file(GLOB vektab_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_executable(vektab_program_tests ${vektab_test_sources})
target_link_libraries(vektab_program_tests vektab_program vektab_pc GTest::gtest_main)
set_target_properties(vektab_program_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
gtest_discover_tests(vektab_program_tests)

# End to end through the scripted driver, on lists of the generator's and
# of the tests' own making.
add_executable(vektab_drive_tests ${CMAKE_CURRENT_LIST_DIR}/e2e/drive_test.cpp)
target_link_libraries(vektab_drive_tests GTest::gtest_main)
target_compile_definitions(vektab_drive_tests PRIVATE
  VEKTAB_DRIVE="$<TARGET_FILE:vektab-drive>" MAKE_LIST="$<TARGET_FILE:make_list>")
add_dependencies(vektab_drive_tests vektab-drive make_list)
set_target_properties(vektab_drive_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
gtest_discover_tests(vektab_drive_tests)

# Fuzz targets for the readers of outside input: list files, the index, and
# VEKTAB.INI. Each also runs briefly as a test.
if(FUZZ)
  foreach(target index_build list_window configuration)
    add_executable(${target}_fuzz ${CMAKE_CURRENT_LIST_DIR}/fuzz/${target}_fuzz.cpp)
    target_link_libraries(${target}_fuzz vektab_program vektab_pc)
    target_compile_options(${target}_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${target}_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
    set_target_properties(${target}_fuzz PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    add_test(NAME vektab_${target}_fuzz COMMAND ${target}_fuzz -max_total_time=10 -max_len=70000)
    set_tests_properties(vektab_${target}_fuzz PROPERTIES LABELS fuzz)
  endforeach()
endif()
