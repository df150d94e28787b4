# One warning level for every target of the project. GCC 12 at -O3 reports
# false positives inside inlined library code: -Wnull-dereference (nlohmann-json)
# and -Wrestrict (std::string concatenation, GCC bug 105329), so those two stay off.
add_library(lumora_options INTERFACE)
target_compile_options(lumora_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
  -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(lumora_options INTERFACE -Wno-restrict)
endif()
if(LUMORA_WERROR)
  target_compile_options(lumora_options INTERFACE -Werror)
endif()
if(LUMORA_SANITIZE)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # clang also checks float-to-integer conversions that do not fit, and stops at the first finding.
    set(lumora_sanitizers address,undefined,float-cast-overflow)
    target_compile_options(lumora_options INTERFACE -fsanitize=${lumora_sanitizers} -fno-omit-frame-pointer
      -fno-sanitize-recover=all)
  else()
    set(lumora_sanitizers address,undefined)
    target_compile_options(lumora_options INTERFACE -fsanitize=${lumora_sanitizers} -fno-omit-frame-pointer
      -fno-sanitize-recover=undefined)
  endif()
  target_link_options(lumora_options INTERFACE -fsanitize=${lumora_sanitizers})
endif()
if(LUMORA_FUZZ)
  # Coverage for libFuzzer in every library; the fuzz targets add the fuzzer's main.
  target_compile_options(lumora_options INTERFACE -fsanitize=fuzzer-no-link)
  target_link_options(lumora_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
target_include_directories(lumora_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(lumora_options INTERFACE LUMORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# lumora_module(NAME DIR DEPS...): a static library of every .cpp under DIR (one concept per file).
function(lumora_module name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_link_libraries(${name} PUBLIC lumora_options ${ARGN})
  else()
    add_library(${name} INTERFACE) # headers only, for now
    target_link_libraries(${name} INTERFACE lumora_options ${ARGN})
  endif()
endfunction()

# lumora_test(NAME DIR DEPS...): one GoogleTest binary of every .cpp under DIR, registered with CTest.
function(lumora_test name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
