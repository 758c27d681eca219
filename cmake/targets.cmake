# Nearly every source reads these, and reading them is most of what it costs to compile one.
set(COMMON_HEADERS
  <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <ranges> <span>
  <stdexcept> <string> <typeindex> <variant> <vector> <fmt/core.h>
  <glm/ext/matrix_float4x4.hpp> <glm/ext/quaternion_float.hpp> <glm/vec2.hpp> <glm/vec3.hpp>)

# The library zelmora_<name>, made of every source in the folder <name> but a program's main.cpp.
function(zelmora_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(zelmora_${name} STATIC ${sources})
  target_include_directories(zelmora_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(zelmora_${name} PUBLIC ${ARGN})
  target_precompile_headers(zelmora_${name} PRIVATE ${COMMON_HEADERS})
endfunction()

# The program test-<name>, made of every source in the folder <name>.
function(zelmora_tests name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
  add_executable(test-${name} ${sources})
  target_link_libraries(test-${name} PRIVATE zelmora_support GTest::gmock_main ${ARGN})
  # Test bodies run once, so optimising them costs more than it saves.
  target_compile_options(test-${name} PRIVATE -O0)
  target_precompile_headers(test-${name} PRIVATE ${COMMON_HEADERS} <gmock/gmock.h>)
  gtest_discover_tests(test-${name} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS ${name} TIMEOUT 600)
endfunction()
