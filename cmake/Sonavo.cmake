# The project's kinds of target. Sources are globbed: a file belongs to the folder it lies in.

# Where the assets are made. It stays as built: the bundle and the tests work on copies of it.
if(SONAVO_ASSETS_FROM)
  set(SONAVO_RESOURCES ${SONAVO_ASSETS_FROM})
else()
  set(SONAVO_RESOURCES ${PROJECT_BINARY_DIR}/Resources)
endif()
set(SONAVO_TOOLS ${PROJECT_BINARY_DIR}/tools)

add_custom_target(assets)
add_custom_target(tools)
add_custom_target(tests)

# Adds every sub-folder of FOLDER that has a CMakeLists.txt.
function(sonavo_subfolders folder)
  file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*/CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH source)
    cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
    add_subdirectory(${source} ${PROJECT_BINARY_DIR}/objects/${relative})
  endforeach()
endfunction()

# Sets RESULT to the files that match the further arguments, or to every source of the folder when there are none.
function(sonavo_glob result)
  set(patterns ${ARGN})
  if(NOT patterns)
    set(patterns *.cpp)
  endif()
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# sonavo_library(NAME [USES lib...] [SOURCES glob...]): the folder's sources, sub-folders included, as a library.
# Its headers are included by their path below src/, tools/ or tests/.
function(sonavo_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;SOURCES")
  sonavo_glob(sources ${arg_SOURCES})
  add_library(${name} STATIC ${sources})
  cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
  string(REGEX REPLACE "/.*" "" top ${relative})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/${top})
  target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()

# sonavo_tool(NAME [USES lib...] [SOURCES glob...]): the folder's sources as the program build/tools/NAME.
function(sonavo_tool name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;SOURCES")
  sonavo_glob(sources ${arg_SOURCES})
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools)
  target_link_libraries(${name} PRIVATE ${arg_USES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SONAVO_TOOLS})
  add_dependencies(tools ${name})
endfunction()

# sonavo_asset(NAME COMMAND tool arg... DEPENDS file...): a step that writes below ${SONAVO_RESOURCES}. It runs again
# when one of DEPENDS changes, which should name the tool too. The target is asset_NAME. With FINDS_INPUTS the tool
# gets one more argument, STAMP, and lists the files it read as a make rule in STAMP.d.
function(sonavo_asset name)
  if(SONAVO_ASSETS_FROM)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "FINDS_INPUTS" "" "COMMAND;DEPENDS")
  set(stamp ${PROJECT_BINARY_DIR}/stamps/${name})
  set(depfile "")
  if(arg_FINDS_INPUTS)
    list(APPEND arg_COMMAND ${stamp})
    set(depfile DEPFILE ${stamp}.d)
  endif()
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SONAVO_RESOURCES} ${PROJECT_BINARY_DIR}/stamps
    COMMAND ${arg_COMMAND}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${arg_DEPENDS}
    ${depfile}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    COMMENT "Making ${name}"
    VERBATIM)
  add_custom_target(asset_${name} DEPENDS ${stamp})
  add_dependencies(assets asset_${name})
endfunction()

# sonavo_tests(NAME USES lib... [SOURCES glob...] [PROPERTIES name value...]): the GoogleTest program test_NAME. Under
# ctest every test is a process of its own, so that none inherits another's globals.
function(sonavo_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;SOURCES;PROPERTIES")
  sonavo_glob(sources ${arg_SOURCES})
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE ${arg_USES} test_files GTest::gmock GTest::gtest_main)
  if(NOT SONAVO_SANITIZERS)
    # Test bodies are slow to optimise and gain nothing by it.
    target_compile_options(test_${name} PRIVATE -O0)
  endif()
  set_target_properties(test_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  gtest_discover_tests(test_${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES TIMEOUT 900 ${arg_PROPERTIES})
  add_dependencies(tests test_${name})
endfunction()

# sonavo_benchmark(NAME SOURCE USES lib...): one Google Benchmark program, build/bench/NAME.
function(sonavo_benchmark name source)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES")
  add_executable(bench_${name} ${source})
  target_link_libraries(bench_${name} PRIVATE ${arg_USES} test_files benchmark::benchmark_main)
  set_target_properties(bench_${name} PROPERTIES OUTPUT_NAME ${name})
endfunction()
