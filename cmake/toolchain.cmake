if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "GCC below 13 miscompiles coroutines. Use a preset: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# libstdc++ 12 uses a deprecated function of its own inside std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)

# Objects are shared between checkouts through the cache, so none may name the one that built it.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# With paths made relative to the checkout, all work trees share one cache. The cache checks every
# header by its content: taking the headers from the last compile's dependency list, or trusting a
# file's inode and times, handed out an object made from other headers in a tree of work trees that
# are made, rebased and removed all day.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

# Precompiles a header of library includes and sets `out_options` to the options that use it.
#
# A precompiled header records its own path, so CMake's, which lies in the build folder, would give
# each work tree different cache keys. This one lies in the user's cache folder, under a name made
# from all that it depends on.
function(merrymaze_precompile header out_options)
  set(${out_options} "" PARENT_SCOPE)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
  separate_arguments(flags UNIX_COMMAND
      "-std=c++20 -DFMT_SHARED ${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}")
  file(READ ${header} content)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  string(MD5 key "${content} ${flags} ${CMAKE_CXX_COMPILER_VERSION}")

  set(folder ${PROJECT_BINARY_DIR}/pch/${key})
  if(DEFINED ENV{HOME})
    set(folder $ENV{HOME}/.cache/merrymaze/pch/${key})
  endif()
  file(MAKE_DIRECTORY ${folder})
  file(LOCK ${folder} DIRECTORY GUARD FUNCTION)

  # An upgrade of a library makes the compiler refuse the old file, so try it before keeping it.
  execute_process(
    COMMAND ${CMAKE_CXX_COMPILER} ${flags} -include-pch ${folder}/pch.h.pch
            -Xclang -fmodules-validate-system-headers -fsyntax-only -xc++ /dev/null
    RESULT_VARIABLE stale OUTPUT_QUIET ERROR_QUIET)
  if(stale)
    file(WRITE ${folder}/pch.h "${content}")
    execute_process(
      COMMAND ${CMAKE_CXX_COMPILER} ${flags} -fpch-instantiate-templates -xc++-header
              ${folder}/pch.h -o ${folder}/pch.h.pch
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
  set(${out_options} "SHELL:-Xclang -include-pch -Xclang ${folder}/pch.h.pch" PARENT_SCOPE)
endfunction()

merrymaze_precompile(${CMAKE_CURRENT_LIST_DIR}/pch.h MERRYMAZE_PCH)
