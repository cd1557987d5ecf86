# perlan_sources(<variable> <folder>...): every source file below the folders.
function(perlan_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# perlan_layer(<name> SOURCES <folder>... [USES <target>...]): the library perlan::<name>.
function(perlan_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "SOURCES;USES")
  perlan_sources(sources ${LAYER_SOURCES})
  # A pending.cpp held stand-in bodies for operations that a later feature builds; none may come back.
  set(pending ${sources})
  list(FILTER pending INCLUDE REGEX "/pending\\.cpp$")
  if(pending)
    message(FATAL_ERROR "Stand-in bodies are left in ${pending}: build the operations, then delete the file.")
  endif()
  add_library(perlan_${name} STATIC ${sources})
  add_library(perlan::${name} ALIAS perlan_${name})
  set_target_properties(perlan_${name} PROPERTIES EXPORT_NAME ${name})
  target_compile_features(perlan_${name} PUBLIC cxx_std_20)
  target_include_directories(perlan_${name} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src> $<INSTALL_INTERFACE:include>)
  target_link_libraries(perlan_${name} PUBLIC ${LAYER_USES})
  if(NOT name STREQUAL base)
    target_precompile_headers(perlan_${name} PRIVATE <base/precompiled.h>)
  endif()
endfunction()

# perlan_check_bodies(<target>...): the build fails when one function or variable is defined twice in the libraries.
function(perlan_check_bodies)
  if(NOT CMAKE_NM)
    return()
  endif()
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  list(TRANSFORM ARGN PREPEND "$<TARGET_FILE:" OUTPUT_VARIABLE files)
  list(TRANSFORM files APPEND ">")
  add_custom_command(OUTPUT bodies.checked
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/check-bodies ${CMAKE_NM} bodies.checked ${files}
    DEPENDS ${ARGN} ${PROJECT_SOURCE_DIR}/scripts/check-bodies
    COMMENT "Checking that each body is defined once" VERBATIM)
  add_custom_target(perlan_check_bodies ALL DEPENDS bodies.checked)
endfunction()
