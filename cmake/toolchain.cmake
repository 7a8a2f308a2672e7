# Compiler, linker and cache settings for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Overriders name the parameters that they ignore, and designated initialisers leave members at their defaults.
add_compile_options(-Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers -g1)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports impossible overlaps inside std::string's operator+.
  add_compile_options(-Wno-restrict)
endif()

if(FERNHOLLOW_SANITIZERS)
  add_compile_options(-O1 -fsanitize=${FERNHOLLOW_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${FERNHOLLOW_SANITIZERS})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # The instrumentation misleads GCC's flow analysis; the release build keeps this warning.
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
else()
  add_compile_options(-O2)
endif()

add_link_options(-fuse-ld=mold -Wl,--as-needed)
include_directories("${PROJECT_SOURCE_DIR}")

# With paths relative to the checkout, several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
endif()
