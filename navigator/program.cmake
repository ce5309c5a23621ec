# ZEPKO's own routines as a library for the loader and the front ends, its
# settings file next to the programs in bin/, and its tests and benchmarks.
set(zepko_dir ${CMAKE_CURRENT_SOURCE_DIR})
file(GLOB zepko_sources CONFIGURE_DEPENDS ${zepko_dir}/*.cpp)
# The file layer's byte scans (byte_scan.h) in one form: SSE2 where the
# compiler targets it, 64-bit words elsewhere.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles("#ifndef __SSE2__\n#error no SSE2\n#endif\nint main() {}" ZEPKO_HAS_SSE2)
set(zepko_byte_scan_forms words)
if(ZEPKO_HAS_SSE2)
  list(REMOVE_ITEM zepko_sources ${zepko_dir}/byte_scan_words.cpp)
  list(APPEND zepko_byte_scan_forms sse2)
else()
  list(REMOVE_ITEM zepko_sources ${zepko_dir}/byte_scan_sse2.cpp)
endif()
if(TARGET win16)
  add_library(zepko_program STATIC ${zepko_sources})
  target_include_directories(zepko_program PUBLIC ${zepko_dir})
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
target_include_directories(zepko_pure_tests PRIVATE ${zepko_dir} ${zepko_dir}/win/api)
target_link_libraries(zepko_pure_tests GTest::gtest_main)
gtest_discover_tests(zepko_pure_tests)

# Each form of the byte scans the compiler can build, against the byte loops.
foreach(form ${zepko_byte_scan_forms})
  add_executable(zepko_byte_scan_${form}_tests ${zepko_dir}/tests/byte_scan_test.cpp ${zepko_dir}/byte_scan_${form}.cpp)
  target_include_directories(zepko_byte_scan_${form}_tests PRIVATE ${zepko_dir})
  target_link_libraries(zepko_byte_scan_${form}_tests GTest::gtest_main)
  gtest_discover_tests(zepko_byte_scan_${form}_tests TEST_PREFIX ${form}.)
endforeach()

if(TARGET zepko_program)
  file(GLOB zepko_tests CONFIGURE_DEPENDS ${zepko_dir}/tests/layer_*_test.cpp)
  if(zepko_tests)
    add_executable(zepko_tests ${zepko_tests})
    target_link_libraries(zepko_tests zepko_program GTest::gtest_main)
    # The layer tests look at the layer's insides (kernel.h, user.h).
    target_include_directories(zepko_tests PRIVATE ${zepko_dir}/win)
    gtest_discover_tests(zepko_tests)
  endif()
endif()

if(TARGET zepko_program)
  add_executable(zepko_bench ${zepko_dir}/bench/zepko_bench.cpp)
  target_link_libraries(zepko_bench zepko_program command_output)
  target_include_directories(zepko_bench PRIVATE ${zepko_dir}/win)
  set_target_properties(zepko_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endif()

# End to end through zepko-drive, once the front ends (configured after this
# file) have defined it.
function(zepko_add_drive_tests)
  if(TARGET zepko-drive)
    add_executable(zepko_drive_tests ${zepko_dir}/tests/drive_navigator_test.cpp)
    target_include_directories(zepko_drive_tests PRIVATE ${zepko_dir})
    target_link_libraries(zepko_drive_tests GTest::gtest_main)
    target_compile_definitions(zepko_drive_tests PRIVATE ZEPKO_DRIVE="$<TARGET_FILE:zepko-drive>"
                               ZEPKO_SHIPPED_INI="${CMAKE_BINARY_DIR}/bin/ZEPKO.INI")
    add_dependencies(zepko_drive_tests zepko-drive)
    gtest_discover_tests(zepko_drive_tests PROPERTIES TIMEOUT 60)
  endif()
  # The navigator in real SDL2 windows under Xvfb; skipped (exit 77) when
  # Xvfb, xdotool or ImageMagick is missing.
  if(TARGET zepko)
    add_test(NAME zepko_navigator_under_xvfb
             COMMAND ${zepko_dir}/tests/xvfb_navigator_test.sh $<TARGET_FILE:zepko> ${CMAKE_SOURCE_DIR}/samples/list/INTERRUP.LST)
    set_tests_properties(zepko_navigator_under_xvfb PROPERTIES SKIP_RETURN_CODE 77 LABELS "xvfb" TIMEOUT 60)
  endif()
endfunction()
cmake_language(DEFER CALL zepko_add_drive_tests)
