# VEKTAB's own routines (this folder), as one library that defines dos_main
# for the emulated PC to run; its tests and benchmarks.
file(GLOB vektab_program_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
add_library(vektab_program STATIC ${vektab_program_sources})
target_include_directories(vektab_program PUBLIC ${CMAKE_SOURCE_DIR})
if(TARGET vektab_pc)
  target_link_libraries(vektab_program PUBLIC vektab_pc)
  # The PC's library calls dos_main but comes after this one on a link line:
  # asking for the symbol from the start makes the linker take main.cpp's
  # object out of this archive for every program that links the viewer.
  target_link_options(vektab_program INTERFACE "LINKER:--undefined=_Z8dos_mainiPPc")
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/tests.cmake)
    include(${CMAKE_CURRENT_SOURCE_DIR}/tests/tests.cmake)
  endif()
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/bench/bench.cmake)
    include(${CMAKE_CURRENT_SOURCE_DIR}/bench/bench.cmake)
  endif()
endif()
