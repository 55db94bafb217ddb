# What keeps rebuilds and relinks cheap as the tree grows: a fast linker,
# debug info the linker does not have to copy, and a compiler cache that
# hits from a fresh clone in another folder.

include(CheckLinkerFlag)

option(QX_FAST_LINKER "Link with mold, or lld, when installed" ON)
if(QX_FAST_LINKER)
  foreach(linker mold lld)
    check_linker_flag(CXX "-fuse-ld=${linker}" QX_LINKER_${linker})
    if(QX_LINKER_${linker})
      add_link_options(-fuse-ld=${linker})
      message(STATUS "Linking with ${linker}")
      break()
    endif()
  endforeach()
endif()

# The debug info stays in .dwo files beside the objects; the linker only
# sees a small skeleton per object, which is most of a test link's time.
option(QX_SPLIT_DWARF "Keep debug info out of the link (-gsplit-dwarf)" ON)
if(QX_SPLIT_DWARF AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:-gsplit-dwarf>)
endif()

# The optimised build with debug info keeps line tables only (-g1): crash
# backtraces, profiles and sanitizer reports still name files and lines,
# and a fifth of the compile time goes. A debugger that should show local
# variables and types wants the full info.
option(QX_FULL_DEBUG_INFO "Compile RelWithDebInfo with full debug info, not line tables only" OFF)
if(NOT QX_FULL_DEBUG_INFO AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options($<$<CONFIG:RelWithDebInfo>:-g1>)
endif()

# GCC collects its garbage each time its heap has grown past a floor (128 MB
# by default): a library batch peaks near 450 MB and a test batch near 1.3 GB,
# so each collects a few times, an eighth of a test batch's time. With the
# floor at 512 MB a library batch does not collect at all and a test batch
# collects less (about 1.6 GB at its peak).
set(QX_GCC_HEAP_FLOOR_MB 512 CACHE STRING "GCC's garbage collection floor in MB (0: the compiler's own)")
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND QX_GCC_HEAP_FLOOR_MB GREATER 0)
  math(EXPR heap_floor_kb "${QX_GCC_HEAP_FLOOR_MB} * 1024")
  add_compile_options("--param=ggc-min-heapsize=${heap_floor_kb}")
endif()

# Test batches compile in a pool of their own, as many at once as the
# machine's memory holds at 3 GB each (a batch of 64 test sources peaks near
# 2.5 GB), whatever -j asks for.
cmake_host_system_information(RESULT memory_mb QUERY TOTAL_PHYSICAL_MEMORY)
math(EXPR QX_TEST_COMPILE_JOBS "${memory_mb} / 3072")
if(QX_TEST_COMPILE_JOBS LESS 1)
  set(QX_TEST_COMPILE_JOBS 1)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS qx_test_compile=${QX_TEST_COMPILE_JOBS})

# The standard library's headers are nine tenths of what a library batch
# parses (some 70 000 of its 75 000 lines): the most used of them are
# precompiled once, in objects compiled as the floors' are (position-
# independent, their warnings, SDL's definitions, which every floor gets from
# the platform floor), and every floor reuses them. The floors then compile
# in a tenth less processor time (356 s against 398 s optimised, 4 % less in
# the sanitized build). Called once the imported targets are found.
option(QX_LIBRARY_PCH "Precompile the standard headers the floors' sources use most" ON)
function(qx_add_library_header)
  if(NOT QX_LIBRARY_PCH)
    return()
  endif()
  add_library(qx_library_header OBJECT EXCLUDE_FROM_ALL "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
  target_compile_options(qx_library_header PRIVATE ${QX_WARNINGS})
  target_link_libraries(qx_library_header PRIVATE PkgConfig::SDL2 Threads::Threads)
  target_precompile_headers(qx_library_header PRIVATE
    <algorithm> <array> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring> <functional> <map>
    <memory> <string> <string_view> <unordered_map> <utility> <vector>)
endfunction()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # Paths under the source tree are hashed relative to the build folder and
  # the working directory is not hashed, so a clone in another folder (same
  # layout, build/ inside it) reuses the objects of this one. Objects taken
  # from the cache name the folder they were first built in in their debug
  # info; nothing else depends on it.
  # The cache takes a compile that reads a precompiled header (the tests'
  # and the header check's) only with the sloppiness below; no source reads
  # __DATE__ or __TIME__.
  set(launcher env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1
    CCACHE_SLOPPINESS=pch_defines,time_macros "${CCACHE_PROGRAM}")
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
endif()

# Unity batches that include their sources by the path below the project
# root ("app/IniFile.cpp", found through the include root every target has),
# not by absolute path as CMake's own unity build does: an absolute path in a
# batch would make every batch a cache miss in a clone in another folder.
# Called once at the end of the top-level CMakeLists, over every target.
function(qx_collect_targets directory out)
  get_property(targets DIRECTORY "${directory}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(children DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
  foreach(child IN LISTS children)
    qx_collect_targets("${child}" more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Interfaces that much of a floor reaches but few of its sources in a row:
# the sources that reach one of them sit next to one another in their
# target's batches, so a change of the interface recompiles the batches of
# its users and not every batch one user of it happens to share with a dozen
# sources that never call it. A source reaches an interface when one of its
# own `#include` lines names it or a header of the tree that includes it,
# directly or through other headers of the tree (found when CMake runs). The
# batches keep their number and size: the order alone changes. The
# character record after the effect spawner is what most of the world holds
# (its parts, buffs and frame steps with it), and a thousand sources hold it
# by value or read its fields: gathered first, its users fill the fewest
# batches. The headers after it are those the most objects include: a
# thousand sources of the world and the interface reach the matrix type,
# the interface's window base and the window context, so only their order
# keeps a touch of them from recompiling nearly every batch. Those in
# QX_UNITY_APART_LIBRARY_HEADERS order the libraries' batches only: a test
# executable runs its tests in the order of its batches, and its shards keep
# the neighbours they have.
set(QX_UNITY_APART_HEADERS
  world/EffectSpawner.h
  world/character/CharacterRecords.h
  app/Matrix34.h
  ui/kit/NewUIWindow.h
  app/ClientWindowContext.h
  assets/ModelIdsAssets.h
  assets/InventoryItem.h
  app/ClientClock.h
  platform/ClientLogWrite.h
  world/CharacterPool.h
  assets/BitmapIdsLoading.h
  platform/ClientLog.h
  assets/BitmapIdsTextures.h
  assets/BitmapIdsEffects.h
  assets/BitmapIds.h)
set(QX_UNITY_APART_LIBRARY_HEADERS
  world/character/CharacterRecords.h
  app/Matrix34.h
  ui/kit/NewUIWindow.h
  app/ClientWindowContext.h
  assets/ModelIdsAssets.h
  assets/InventoryItem.h
  app/ClientClock.h
  platform/ClientLogWrite.h)

# Sets qx_unity_apart_<n> (n from 0, one per interface above) in the caller's
# scope: the include paths that reach the interface, as a regex alternation.
# Reads the quoted include lines of every header of the source folders (those
# with a CMakeLists.txt of their own, as the header check finds them).
function(qx_find_unity_apart_carriers)
  file(GLOB children LIST_DIRECTORIES true RELATIVE "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/*")
  set(headers)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY "${PROJECT_SOURCE_DIR}/${child}" AND EXISTS "${PROJECT_SOURCE_DIR}/${child}/CMakeLists.txt"
       AND NOT child STREQUAL "cmake")
      file(GLOB_RECURSE found RELATIVE "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/${child}/*.h")
      list(APPEND headers ${found})
    endif()
  endforeach()
  # For each header, the headers that include it (qx_uc_by_<header>).
  foreach(header IN LISTS headers)
    file(STRINGS "${PROJECT_SOURCE_DIR}/${header}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    get_filename_component(folder "${header}" DIRECTORY)
    foreach(line IN LISTS lines)
      if(NOT line MATCHES "\"([^\"]+)\"")
        continue()
      endif()
      set(name "${CMAKE_MATCH_1}")
      if(NOT EXISTS "${PROJECT_SOURCE_DIR}/${name}" AND EXISTS "${PROJECT_SOURCE_DIR}/${folder}/${name}")
        cmake_path(SET name NORMALIZE "${folder}/${name}")
      endif()
      list(APPEND qx_uc_by_${name} "${header}")
    endforeach()
  endforeach()
  set(group 0)
  foreach(interface IN LISTS QX_UNITY_APART_HEADERS)
    set(reached "${interface}")
    set(queue "${interface}")
    while(queue)
      list(POP_FRONT queue top)
      foreach(includer IN LISTS qx_uc_by_${top})
        if(NOT includer IN_LIST reached)
          list(APPEND reached "${includer}")
          list(APPEND queue "${includer}")
        endif()
      endforeach()
    endwhile()
    list(TRANSFORM reached REPLACE "\\." "\\\\.")
    list(JOIN reached "|" alternation)
    set(qx_unity_apart_${group} "${alternation}" PARENT_SCOPE)
    math(EXPR group "${group} + 1")
  endforeach()
endfunction()

# The sources of a list in the order the batches take them: first those that
# reach none of the interfaces above, then the others by the set of
# interfaces they reach, in reflected binary (Gray code) order of that set
# with the first interface as its highest bit. In that order the users of the
# first interface form one run, those of the second two at most, and so on,
# and the sets met in the tree (a source reaches one interface or two) give
# each interface a run or two; the interfaces whose touch costs most come first.
function(qx_order_for_batches sources tests out_sources)
  list(LENGTH QX_UNITY_APART_HEADERS group_count)
  math(EXPR last_group "${group_count} - 1")
  set(groups)
  foreach(group RANGE ${last_group})
    list(GET QX_UNITY_APART_HEADERS ${group} interface)
    if(NOT (tests AND interface IN_LIST QX_UNITY_APART_LIBRARY_HEADERS))
      list(APPEND groups ${group})
    endif()
  endforeach()
  set(ranks)
  foreach(source IN LISTS sources)
    # The rank of the set in the Gray code order: each bit of the rank is
    # the parity of the set's bits down to it.
    file(STRINGS "${source}" lines REGEX "^#include \"")
    list(JOIN lines "\n" lines)
    set(rank 0)
    set(parity 0)
    foreach(group IN LISTS groups)
      if(lines MATCHES "(^|\n)#include \"(${qx_unity_apart_${group}})\"")
        math(EXPR parity "1 - ${parity}")
      endif()
      math(EXPR rank "${rank} * 2 + ${parity}")
    endforeach()
    if(NOT DEFINED rank_${rank})
      list(APPEND ranks ${rank})
    endif()
    list(APPEND rank_${rank} "${source}")
  endforeach()
  list(SORT ranks COMPARE NATURAL)
  set(ordered)
  foreach(rank IN LISTS ranks)
    list(APPEND ordered ${rank_${rank}})
  endforeach()
  set(${out_sources} ${ordered} PARENT_SCOPE)
endfunction()

# Writes the batch gathered so far as the target's next batch source and
# starts an empty one (a macro: it works on its caller's variables).
macro(qx_flush_unity_batch)
  set(batch "${PROJECT_BINARY_DIR}/unity/${target}/batch_${index}.cpp")
  file(CONFIGURE OUTPUT "${batch}" CONTENT "${content}" @ONLY)
  list(APPEND batches "${batch}")
  math(EXPR index "${index} + 1")
  set(content "")
  set(in_batch 0)
endmacro()

function(qx_apply_unity_batches)
  if(NOT QX_UNITY_BUILD)
    return()
  endif()
  qx_find_unity_apart_carriers()
  qx_collect_targets("${PROJECT_SOURCE_DIR}" targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(merged)
    foreach(source IN LISTS sources)
      if(NOT source MATCHES "\\.cpp$" OR source MATCHES "\\$<")
        continue()
      endif()
      if(NOT IS_ABSOLUTE "${source}")
        set(source "${source_dir}/${source}")
      endif()
      # A source that must stay alone (its system headers define macros that
      # would reach the next source of a batch) is marked so where it is added.
      get_property(standalone SOURCE "${source}" DIRECTORY "${source_dir}" PROPERTY SKIP_UNITY_BUILD_INCLUSION)
      if(standalone)
        continue()
      endif()
      file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${source}")
      if(NOT relative MATCHES "^\\.\\.")
        list(APPEND merged "${source}")
      endif()
    endforeach()
    list(LENGTH merged count)
    if(count LESS 2)
      continue()
    endif()
    set(tests OFF)
    if(target MATCHES "_tests$")
      set(tests ON)
    endif()
    qx_order_for_batches("${merged}" ${tests} ordered)
    set(batch_size ${QX_UNITY_BATCH_SIZE})
    if(target MATCHES "_tests$" AND QX_UNITY_BATCH_SIZE GREATER 0)
      set(batch_size ${QX_TEST_UNITY_BATCH_SIZE})
    endif()
    set(batches)
    set(content "")
    set(in_batch 0)
    set(index 0)
    foreach(source IN LISTS ordered)
      file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${source}")
      string(APPEND content "#include \"${relative}\"\n")
      math(EXPR in_batch "${in_batch} + 1")
      if(batch_size GREATER 0 AND in_batch EQUAL batch_size)
        qx_flush_unity_batch()
      endif()
    endforeach()
    if(in_batch GREATER 0)
      qx_flush_unity_batch()
    endif()
    # The target's own source list changes, not the files' properties: a
    # source may also belong to another target that builds it on its own.
    set(kept)
    foreach(source IN LISTS sources)
      set(absolute "${source}")
      if(NOT IS_ABSOLUTE "${absolute}" AND NOT absolute MATCHES "\\$<")
        set(absolute "${source_dir}/${source}")
      endif()
      if(NOT absolute IN_LIST merged)
        list(APPEND kept "${source}")
      endif()
    endforeach()
    set_property(TARGET ${target} PROPERTY SOURCES ${kept} ${batches})
  endforeach()
endfunction()
