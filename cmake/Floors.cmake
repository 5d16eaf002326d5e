# A floor is one folder of src/, built as one library that may use only the floors it names.
# Floors are object libraries, so that components which register themselves are always linked.

add_library(vorak_common INTERFACE)
target_include_directories(vorak_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(vorak_common INTERFACE fmt::fmt nlohmann_json::nlohmann_json)

# vorak_precompiled_header(NAME HEADER): a header that is compiled once and shared by many targets.
function(vorak_precompiled_header name header)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "")
  add_library(${name} OBJECT ${source})
  target_link_libraries(${name} PRIVATE vorak_common ${ARGN})
  target_precompile_headers(${name} PRIVATE ${header})
endfunction()

vorak_precompiled_header(vorak_pch ${CMAKE_CURRENT_LIST_DIR}/Precompiled.h)

# vorak_library(NAME FOLDER [PCH TARGET] [USES FLOOR...] [LIBS LIBRARY...])
# Every source below FOLDER, except a main.cpp, as the object library NAME.
function(vorak_library name folder)
  cmake_parse_arguments(arg "" "PCH" "USES;LIBS" ${ARGN})
  if(NOT arg_PCH)
    set(arg_PCH vorak_pch)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    add_library(${name}_objects OBJECT ${sources})
    target_link_libraries(${name}_objects PRIVATE vorak_common ${arg_LIBS})
    target_precompile_headers(${name}_objects REUSE_FROM ${arg_PCH})
  endif()

  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE vorak_common ${arg_USES})
  foreach(library ${arg_LIBS})
    target_link_libraries(${name} INTERFACE $<LINK_ONLY:${library}>)
  endforeach()
  if(sources)
    target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects>)
  endif()
endfunction()

# vorak_program(NAME SOURCE... USES LIBRARY...)
function(vorak_program name)
  cmake_parse_arguments(arg "" "PCH" "USES" ${ARGN})
  if(NOT arg_PCH)
    set(arg_PCH vorak_pch)
  endif()
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE vorak_common ${arg_USES})
  target_precompile_headers(${name} REUSE_FROM ${arg_PCH})
endfunction()
