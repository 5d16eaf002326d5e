# Language level, warnings and the flags that every target shares.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ ${CMAKE_CXX_COMPILER_VERSION} miscompiles coroutines. "
                      "Use clang-19 (cmake --preset release) or g++ 13 or newer.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Both clients of a match must compute the same battle, so floating point is never contracted.
add_compile_options(-pthread -ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers)
add_link_options(-pthread)

if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  # clang-19 blames its users for a deprecated call inside libstdc++ 12's stable_sort.
  add_compile_options(-Wno-deprecated-declarations)
endif()

set(VORAK_SANITIZERS "" CACHE STRING "Comma-separated list for -fsanitize=")
if(VORAK_SANITIZERS)
  add_compile_options(-fsanitize=${VORAK_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${VORAK_SANITIZERS})
endif()

# The counters that guide the fuzzers are cheap, so the one sanitized build serves them and the tests alike.
if(VORAK_SANITIZERS MATCHES "address")
  set(VORAK_FUZZING ON)
  add_compile_options(-fsanitize-coverage=inline-8bit-counters,pc-table)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# The programs find their data beside bin/, wherever the checkout lies.
foreach(folder assets config)
  file(RELATIVE_PATH target ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}/${folder})
  file(CREATE_LINK ${target} ${PROJECT_BINARY_DIR}/${folder} SYMBOLIC)
endforeach()
set(VORAK_BAKED_DIR ${PROJECT_BINARY_DIR}/baked)
