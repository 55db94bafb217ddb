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
# machine's memory holds at 2 GB each, whatever -j asks for.
cmake_host_system_information(RESULT memory_mb QUERY TOTAL_PHYSICAL_MEMORY)
math(EXPR QX_TEST_COMPILE_JOBS "${memory_mb} / 2048")
if(QX_TEST_COMPILE_JOBS LESS 1)
  set(QX_TEST_COMPILE_JOBS 1)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS qx_test_compile=${QX_TEST_COMPILE_JOBS})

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

# Interfaces that much of a floor includes but few of its sources in a row:
# a source that includes one of them (or a header listed beside it that
# carries it, such as the tests' recording spawner) goes into batches with
# the other sources of its target that include the same one, so a change of
# the interface recompiles the batches of its users and not every batch one
# user of it happens to share with seven sources that never call it.
set(QX_UNITY_APART_HEADERS
  "world/EffectSpawner.h|world/fx/PoolEffectSpawner.h|world/effects/EffectRuntimeSpawner.h|tests/world/character/RecordingSpawner.h")

# The sources of a list in the order the batches take them: first those that
# include none of the interfaces above, then those that do, so that batches
# of their own hold them (the batch of the last plain sources is closed
# before them: out_first_apart is the index of the first source set apart,
# or the list's length).
function(qx_order_for_batches sources out_sources out_first_apart)
  set(plain)
  set(apart)
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" hits REGEX "^#include \"(${QX_UNITY_APART_HEADERS})\"" LIMIT_COUNT 1)
    if(hits)
      list(APPEND apart "${source}")
    else()
      list(APPEND plain "${source}")
    endif()
  endforeach()
  list(LENGTH plain first_apart)
  set(${out_sources} ${plain} ${apart} PARENT_SCOPE)
  set(${out_first_apart} ${first_apart} PARENT_SCOPE)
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
    qx_order_for_batches("${merged}" ordered first_apart)
    set(batch_size ${QX_UNITY_BATCH_SIZE})
    if(target MATCHES "_tests$" AND QX_UNITY_BATCH_SIZE GREATER 0)
      set(batch_size ${QX_TEST_UNITY_BATCH_SIZE})
    endif()
    set(batches)
    set(content "")
    set(in_batch 0)
    set(index 0)
    set(position 0)
    foreach(source IN LISTS ordered)
      # The sources set apart begin a batch of their own when batches have a
      # size (with QX_UNITY_BATCH_SIZE 0 each target stays one source).
      if(batch_size GREATER 0 AND position EQUAL first_apart AND in_batch GREATER 0)
        qx_flush_unity_batch()
      endif()
      math(EXPR position "${position} + 1")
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
