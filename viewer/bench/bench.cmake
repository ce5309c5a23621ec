# The viewer's figures on a generated list; built, not run as a test.
add_executable(vektab_bench ${CMAKE_CURRENT_LIST_DIR}/vektab_bench.cpp)
target_link_libraries(vektab_bench vektab_program vektab_pc command_output)
set_target_properties(vektab_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
