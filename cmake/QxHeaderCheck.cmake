# check_headers: every header of the tree compiled alone, each in a
# generated one-line source, so a header that leans on what its includer
# happened to include first fails here by name (the unity batches would hide
# it). Not part of the default build; CI builds it. The sources are only
# parsed (-fsyntax-only, cmake/syntax_only_compile.sh), and a rerun parses
# the sources whose headers changed.
# Called once at the end of the top-level CMakeLists, after every target.
#
# Most of a lone header's compile is the library headers it includes
# (<string> alone takes a quarter of a second, <gtest/gtest.h> more than a
# second). The check precompiles a few sets of them once (below) and gives
# each header the first set of which it includes every member: through its
# own lines or those of the project headers it includes, lines inside an #if
# not counted. Those headers are read in its compile anyway; read first, they
# change nothing for a header whose includes come before its own code, as
# ours do, and no project header defines a macro they read. A header that
# leaves out an include it needs still fails: only what it includes is
# precompiled for it.

# The launcher beside this module that parses a check source alone.
set(QX_HEADER_CHECK_LAUNCHER "${CMAKE_CURRENT_LIST_DIR}/syntax_only_compile.sh")

# The precompiled sets, the costliest first; members apart by "|".
set(QX_HEADER_CHECK_SETS
  "gtest/gtest.h"
  "filesystem|string|vector"
  "functional|memory|set|string|vector"
  "filesystem"
  "functional|memory|string"
  "memory|vector"
  "functional|string"
  "memory"
  "string|vector"
  "functional"
  "string"
  "vector"
)

# Reads the include lines of `header` (a path below the project root) into
# qx_hc_own_<header> (the library headers) and qx_hc_projects_<header> (the
# project headers, as paths below the root), both in the caller's scope.
macro(_qx_header_check_read header)
  set(_own)
  set(_projects)
  file(STRINGS "${PROJECT_SOURCE_DIR}/${header}" _lines REGEX "^[ \t]*#[ \t]*(include|if|endif)")
  get_filename_component(_folder "${header}" DIRECTORY)
  set(_depth 0)
  foreach(_line IN LISTS _lines)
    if(_line MATCHES "^[ \t]*#[ \t]*if")
      math(EXPR _depth "${_depth} + 1")
    elseif(_line MATCHES "^[ \t]*#[ \t]*endif")
      math(EXPR _depth "${_depth} - 1")
    elseif(NOT _depth EQUAL 0)
    elseif(_line MATCHES "include[ \t]*<([^>]+)>")
      list(APPEND _own "${CMAKE_MATCH_1}")
    elseif(_line MATCHES "include[ \t]*\"([^\"]+)\"")
      set(_name "${CMAKE_MATCH_1}")
      if(EXISTS "${PROJECT_SOURCE_DIR}/${_name}")
        list(APPEND _projects "${_name}")
      elseif(EXISTS "${PROJECT_SOURCE_DIR}/${_folder}/${_name}")
        cmake_path(SET _near NORMALIZE "${_folder}/${_name}")
        list(APPEND _projects "${_near}")
      endif()
    endif()
  endforeach()
  set(qx_hc_own_${header} ${_own})
  set(qx_hc_projects_${header} ${_projects})
endmacro()

# Sets qx_hc_std_<header> in the caller's scope: the library headers that
# `header` includes, itself or through the project headers it includes, found
# depth first with a stack of its own. A header met again on the way down (an
# include cycle) adds what it has so far.
macro(_qx_header_check_scan header)
  set(_stack "${header}")
  while(_stack)
    list(GET _stack -1 _top)
    if(NOT DEFINED qx_hc_read_${_top})
      set(qx_hc_read_${_top} 1)
      _qx_header_check_read("${_top}")
    endif()
    set(_next)
    foreach(_included IN LISTS qx_hc_projects_${_top})
      if(NOT DEFINED qx_hc_read_${_included})
        set(_next "${_included}")
        break()
      endif()
    endforeach()
    if(_next)
      list(APPEND _stack "${_next}")
    else()
      set(_all ${qx_hc_own_${_top}})
      foreach(_included IN LISTS qx_hc_projects_${_top})
        list(APPEND _all ${qx_hc_std_${_included}})
      endforeach()
      list(REMOVE_DUPLICATES _all)
      set(qx_hc_std_${_top} ${_all})
      list(POP_BACK _stack)
    endif()
  endwhile()
endmacro()

# What every check library is given, gathered once into the interface
# library `library`: the include folders and definitions of every target, as
# the headers' own includers see them.
function(_qx_header_check_settings library)
  add_library(${library} INTERFACE)
  target_compile_options(${library} INTERFACE ${QX_WARNINGS} -O0 -g0)
  qx_collect_targets("${PROJECT_SOURCE_DIR}" targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|INTERFACE_LIBRARY)$")
      target_link_libraries(${library} INTERFACE ${target})
    elseif(type STREQUAL "EXECUTABLE")
      # The test helpers' headers read the paths and generated headers
      # their executables are given.
      get_target_property(definitions ${target} COMPILE_DEFINITIONS)
      if(definitions)
        target_compile_definitions(${library} INTERFACE ${definitions})
      endif()
      get_target_property(includes ${target} INCLUDE_DIRECTORIES)
      if(includes)
        target_include_directories(${library} INTERFACE ${includes})
      endif()
    endif()
  endforeach()
  foreach(imported GTest::gtest GTest::gmock benchmark::benchmark)
    if(TARGET ${imported})
      target_link_libraries(${library} INTERFACE ${imported})
    endif()
  endforeach()
endfunction()

function(qx_add_header_check)
  # The source folders are those with a CMakeLists.txt of their own; build
  # folders inside the tree have none.
  file(GLOB children LIST_DIRECTORIES true RELATIVE "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/*")
  set(headers)
  foreach(child IN LISTS children)
    if(NOT IS_DIRECTORY "${PROJECT_SOURCE_DIR}/${child}" OR NOT EXISTS "${PROJECT_SOURCE_DIR}/${child}/CMakeLists.txt")
      continue()
    endif()
    if(child STREQUAL "cmake")
      continue()
    endif()
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/${child}/*.h")
    list(APPEND headers ${found})
  endforeach()
  list(SORT headers)

  # Each header's source goes to the library of the first set it includes
  # whole, or to the one without a precompiled header.
  list(LENGTH QX_HEADER_CHECK_SETS set_count)
  set(sources_plain)
  foreach(index RANGE 1 ${set_count})
    set(sources_${index})
  endforeach()
  foreach(header IN LISTS headers)
    set(source "${PROJECT_BINARY_DIR}/header_check/${header}.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "#include \"${header}\"\n" @ONLY)
    _qx_header_check_scan("${header}")
    set(chosen plain)
    set(index 0)
    foreach(members IN LISTS QX_HEADER_CHECK_SETS)
      math(EXPR index "${index} + 1")
      string(REPLACE "|" ";" members "${members}")
      set(whole TRUE)
      foreach(member IN LISTS members)
        if(NOT member IN_LIST qx_hc_std_${header})
          set(whole FALSE)
          break()
        endif()
      endforeach()
      if(whole)
        set(chosen ${index})
        break()
      endif()
    endforeach()
    list(APPEND sources_${chosen} "${source}")
  endforeach()

  add_custom_target(check_headers)
  _qx_header_check_settings(qx_header_check_settings)
  # The check sources are parsed, not compiled (cmake/syntax_only_compile.sh,
  # in place of the compiler cache, which takes no parse-only run): a third
  # less time, and the empty objects keep a rerun to the changed headers.
  set(launcher "${QX_HEADER_CHECK_LAUNCHER}")
  if(sources_plain)
    add_library(qx_header_check OBJECT EXCLUDE_FROM_ALL ${sources_plain})
    target_link_libraries(qx_header_check PRIVATE qx_header_check_settings)
    set_property(TARGET qx_header_check PROPERTY CXX_COMPILER_LAUNCHER "${launcher}")
    add_dependencies(check_headers qx_header_check)
  endif()
  set(index 0)
  foreach(members IN LISTS QX_HEADER_CHECK_SETS)
    math(EXPR index "${index} + 1")
    if(NOT sources_${index})
      continue()
    endif()
    string(REPLACE "|" ";" members "${members}")
    list(TRANSFORM members PREPEND "<")
    list(TRANSFORM members APPEND ">")
    add_library(qx_header_check_${index} OBJECT EXCLUDE_FROM_ALL ${sources_${index}})
    target_link_libraries(qx_header_check_${index} PRIVATE qx_header_check_settings)
    target_precompile_headers(qx_header_check_${index} PRIVATE ${members})
    set_property(TARGET qx_header_check_${index} PROPERTY CXX_COMPILER_LAUNCHER "${launcher}")
    add_dependencies(check_headers qx_header_check_${index})
  endforeach()
  list(LENGTH headers count)
  message(STATUS "check_headers compiles ${count} headers alone")
endfunction()
