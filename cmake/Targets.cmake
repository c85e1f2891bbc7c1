# The kinds of target that the project is made of.

find_package(PkgConfig REQUIRED)
find_package(FLEX 2.6 REQUIRED)
find_package(BISON 3.8 REQUIRED)

# vq_add_library(name SOURCES ... [PUBLIC libraries...] [PRIVATE libraries...])
#
# The library of one folder. Its headers, generated ones too, are included as "folder/File.h".
# Sources ending in .l and .y go through flex and bison: Name.l or Name.y gives Name.cpp and Name.h
# in the build tree. The fatal messages of a scanner name its functions by its prefix.
function(vq_add_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;PUBLIC;PRIVATE")
  add_library(${name} STATIC)
  set(scannerMessages ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ScannerMessages.cmake)
  foreach(source IN LISTS arg_SOURCES)
    cmake_path(GET source STEM stem)
    set(generated ${CMAKE_CURRENT_BINARY_DIR}/${stem})
    if(source MATCHES "\\.l$")
      flex_target(${stem} ${source} ${generated}.cpp DEFINES_FILE ${generated}.h)
      add_custom_command(OUTPUT ${generated}.cpp APPEND
                         COMMAND ${CMAKE_COMMAND} -D SCANNER=${generated}.cpp -P ${scannerMessages}
                         DEPENDS ${scannerMessages})
      set_source_files_properties(${generated}.cpp PROPERTIES COMPILE_OPTIONS -Wno-unused-function)
      set(source ${generated}.cpp ${generated}.h)
    elseif(source MATCHES "\\.y$")
      bison_target(${stem} ${source} ${generated}.cpp DEFINES_FILE ${generated}.h
                   COMPILE_FLAGS "-Wall -Werror")
      set(source ${generated}.cpp ${generated}.h)
    endif()
    target_sources(${name} PRIVATE ${source})
  endforeach()
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
  # As system headers, the generated ones are spared by the linter.
  target_include_directories(${name} SYSTEM PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/..)
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# vq_add_tests(name SOURCES ... LIBRARIES ...): the test program of one folder.
function(vq_add_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} vq_test_support GTest::gmock_main)
  # Optimizing the test bodies costs far more time than it saves.
  target_compile_options(${name} PRIVATE -O0)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES TIMEOUT 600)
endfunction()

# vq_add_benchmark(name SOURCES ... LIBRARIES ...)
function(vq_add_benchmark name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} benchmark::benchmark_main)
endfunction()
