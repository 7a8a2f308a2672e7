# How a folder becomes a library or a program.

set(FERNHOLLOW_STANDARD_HEADERS <algorithm> <array> <atomic> <bit> <chrono> <cmath> <cstdint> <filesystem> <functional>
    <map> <memory> <mutex> <optional> <span> <string> <string_view> <unordered_map> <variant> <vector>)

file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/empty.cpp" CONTENT "")
add_library(standard_headers OBJECT "${CMAKE_BINARY_DIR}/empty.cpp")
target_precompile_headers(standard_headers PRIVATE ${FERNHOLLOW_STANDARD_HEADERS})

# fernhollow_library(<name> [USES <libraries>...] [PRIVATELY <libraries>...] [PLAIN])
# A static library of every source under the current folder but its main.cpp. USES are passed on to the library's
# users. PLAIN leaves out the precompiled standard headers, for libraries whose compiler flags differ from theirs.
function(fernhollow_library name)
  cmake_parse_arguments(arg "PLAIN" "" "USES;PRIVATELY" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(REMOVE_ITEM sources "${CMAKE_CURRENT_SOURCE_DIR}/main.cpp")
  if(NOT sources)
    set(sources "${CMAKE_BINARY_DIR}/empty.cpp")
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATELY})
  if(NOT arg_PLAIN)
    target_precompile_headers(${name} REUSE_FROM standard_headers)
  endif()
endfunction()

# fernhollow_program(<name> USES <libraries>... [INSTALLED_AS <file name>])
# The program of the current folder's main.cpp. It lands in the installation, or else in the build folder's bin/.
function(fernhollow_program name)
  cmake_parse_arguments(arg "" "INSTALLED_AS" "USES" ${ARGN})
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${arg_USES})
  if(arg_INSTALLED_AS)
    set_target_properties(${name} PROPERTIES OUTPUT_NAME ${arg_INSTALLED_AS}
                          RUNTIME_OUTPUT_DIRECTORY "${FERNHOLLOW_INSTALL_DIR}")
    add_dependencies(installation ${name})
  else()
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
  endif()
endfunction()

# fernhollow_includes_cal3d(<patterns>...)
# cal3d is built without type information, which the sanitiser's check of dynamic types needs to link.
function(fernhollow_includes_cal3d)
  if(FERNHOLLOW_SANITIZERS)
    file(GLOB sources ${ARGN})
    set_source_files_properties(${sources} PROPERTIES COMPILE_OPTIONS -fno-sanitize=vptr SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()
