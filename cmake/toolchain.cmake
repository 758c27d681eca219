# How every target is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_CHECKED "-Og -g1 -D_GLIBCXX_ASSERTIONS")
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)

option(ZELMORA_WERROR "Treat warnings as errors" OFF)
if(ZELMORA_WERROR)
  add_compile_options(-Werror)
endif()

set(ZELMORA_SANITIZE "" CACHE STRING "The sanitizers to build with, as for -fsanitize=")
if(ZELMORA_SANITIZE)
  add_compile_options(-fsanitize=${ZELMORA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${ZELMORA_SANITIZE})
endif()

option(ZELMORA_FUZZ "Trace coverage and build the libFuzzer programs; needs clang" OFF)
if(ZELMORA_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let checkouts in different folders share the cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
    CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()
