# ZEPKO's own routines as a library for the loader and the front ends, its
# settings file next to the programs in bin/, and its tests and benchmarks.
set(zepko_dir ${CMAKE_CURRENT_SOURCE_DIR})
file(GLOB zepko_sources CONFIGURE_DEPENDS ${zepko_dir}/*.cpp)
if(TARGET win16)
  add_library(zepko_program STATIC ${zepko_sources})
  target_include_directories(zepko_program PUBLIC ${zepko_dir} ${zepko_dir}/win)
  target_link_libraries(zepko_program PUBLIC win16)
endif()

configure_file(${zepko_dir}/ZEPKO.INI ${CMAKE_BINARY_DIR}/bin/ZEPKO.INI COPYONLY)

# The routines that need nothing of the layer, tested on their own so that
# they link whatever state the layer is in.
set(zepko_pure_sources
  ${zepko_dir}/strings.cpp ${zepko_dir}/message_table.cpp ${zepko_dir}/templates.cpp
  ${zepko_dir}/entry_record.cpp ${zepko_dir}/search_matcher.cpp)
file(GLOB zepko_pure_tests CONFIGURE_DEPENDS ${zepko_dir}/tests/pure_*_test.cpp)
add_executable(zepko_pure_tests ${zepko_pure_tests} ${zepko_pure_sources})
target_include_directories(zepko_pure_tests PRIVATE ${zepko_dir} ${zepko_dir}/win)
target_link_libraries(zepko_pure_tests GTest::gtest_main)
gtest_discover_tests(zepko_pure_tests)

if(TARGET zepko_program)
  file(GLOB zepko_tests CONFIGURE_DEPENDS ${zepko_dir}/tests/layer_*_test.cpp)
  if(zepko_tests)
    add_executable(zepko_tests ${zepko_tests})
    target_link_libraries(zepko_tests zepko_program GTest::gtest_main)
    gtest_discover_tests(zepko_tests)
  endif()
endif()
