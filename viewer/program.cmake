# VEKTAB's own routines (this folder), as one library that defines dos_main,
# which the executables hand to the emulated PC; its tests and benchmarks.
file(GLOB vektab_program_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
add_library(vektab_program STATIC ${vektab_program_sources})
target_include_directories(vektab_program PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(vektab_program PUBLIC vektab_pc)
include(${CMAKE_CURRENT_SOURCE_DIR}/tests/tests.cmake)
include(${CMAKE_CURRENT_SOURCE_DIR}/bench/bench.cmake)
