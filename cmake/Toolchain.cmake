# The language, the warnings, and the tools that keep some nine hundred files quick to build.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

option(PERLAN_WERROR "Treat warnings as errors" ${PROJECT_IS_TOP_LEVEL})

# Client and server must compute the same bits, so multiplications and additions are never fused.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers)
if(PERLAN_WERROR)
  add_compile_options(-Werror)
endif()
if(CMAKE_CXX_COMPILER_ID MATCHES Clang)
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
else()
  # GCC 12 raises these inside the standard library's own strings and optionals once it optimises.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds
                      -Wno-stringop-overread)
endif()

if(PROJECT_IS_TOP_LEVEL)
  find_program(CCACHE ccache)
  if(CCACHE)
    # Another checkout of the same sources, in another folder, finds these objects in the cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/cmake/cached-compile ${PROJECT_SOURCE_DIR} ${CCACHE})
  endif()
  find_program(LLD ld.lld)
  if(LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()
