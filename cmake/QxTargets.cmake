# Shared helpers for the project's targets: warnings, sanitizers and one
# library per floor.

# -Wno-missing-field-initializers: our records rely on default member initialisers for the fields an aggregate omits.
set(QX_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wno-unused-parameter
    -Wno-missing-field-initializers)

if(QX_FUZZ)
  # Coverage and sanitizers in every library, not only in the fuzz targets.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(QX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# The floors, from the ground; the libraries of one entry are sideways to
# each other. A floor links only floors below it (or beside it), so an
# include that points up finds no definition at link time; the check at the
# end of the configure step (qx_check_floor_links) says so by name first.
set(QX_FLOORS
  "qx_platform"
  "qx_app_shell"
  "qx_graphics"
  "qx_assets"
  "qx_renderer qx_text qx_audio"
  "qx_world"
  "qx_net"
  "qx_ui"
  "qx_rml qx_html qx_framework qx_script"
  "qx_answers"
  "qx_game"
  "qx_scenes qx_updater"
  "qx_app")

# Each floor is a shared library: touching a source relinks its floor and
# the executables that link it directly, never the tests of the floors below.
# The libFuzzer build links static floors into each fuzzer.
option(QX_SHARED_FLOORS "Build every floor as a shared library" ON)
if(QX_FUZZ)
  set(QX_SHARED_FLOORS OFF)
endif()
if(QX_SHARED_FLOORS)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  # Calls inside a library stay direct (no interposition of our own symbols).
  add_compile_options(-fno-semantic-interposition)
  # An executable relinks when its own objects change, not when a library it
  # links does (the library's interface is its headers, which recompile it).
  set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
endif()

# qx_floor_level(<target> <out>): the floor's height, or -1 for a library
# that is no floor (the tests' writers, the tools' libraries).
function(qx_floor_level target out)
  set(level 0)
  foreach(entry IN LISTS QX_FLOORS)
    string(REPLACE " " ";" names "${entry}")
    if(target IN_LIST names)
      set(${out} ${level} PARENT_SCOPE)
      return()
    endif()
    math(EXPR level "${level} + 1")
  endforeach()
  set(${out} -1 PARENT_SCOPE)
endfunction()

# qx_add_floor_library(<target> SOURCES <files>... DEPS <targets>...)
# One floor's library; the project root is the include root, so headers are
# included as "platform/ErrorReport.h". A shared floor must resolve every
# symbol it uses in the floors it links (--no-undefined): a call that points
# up fails to link where it is made.
function(qx_add_floor_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    set(ARG_SOURCES "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  if(QX_SHARED_FLOORS)
    add_library(${target} SHARED ${ARG_SOURCES})
    target_link_options(${target} PRIVATE LINKER:--no-undefined)
  else()
    add_library(${target} STATIC ${ARG_SOURCES})
  endif()
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_compile_options(${target} PRIVATE ${QX_WARNINGS})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  if(TARGET qx_library_header)
    target_precompile_headers(${target} REUSE_FROM qx_library_header)
  endif()
endfunction()

# qx_add_library(<name> [DEPS <targets>...]): the floor qx_<name> of every
# .cpp of the current folder (recursively).
function(qx_add_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  qx_add_floor_library(qx_${name} SOURCES ${sources} DEPS ${ARG_DEPS})
endfunction()

# qx_tests_floor(<executable> <floor>): the executable tests that floor, so
# it may link it and the floors below, nothing above.
function(qx_tests_floor executable floor)
  set_property(GLOBAL APPEND PROPERTY QX_FLOOR_TESTS "${executable}=${floor}")
endfunction()

# The floors a target links: its own floor links, and those of the
# non-floor libraries it links (test writers, the demo server), followed.
function(qx_linked_floors target out)
  set(found)
  set(pending ${target})
  set(seen)
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(links ${current} LINK_LIBRARIES)
    if(NOT links)
      continue()
    endif()
    foreach(link IN LISTS links)
      if(link MATCHES "\\$<" OR NOT link MATCHES "^qx_" OR NOT TARGET ${link})
        continue()
      endif()
      qx_floor_level(${link} level)
      if(level GREATER_EQUAL 0)
        list(APPEND found ${link})
      else()
        list(APPEND pending ${link})
      endif()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Called once at the end of the top-level CMakeLists, when every target
# exists: fails the configure step on a link that points up a floor, on any
# library of ours under platform, and on a test executable that links a floor
# above the one it tests.
function(qx_check_floor_links)
  set(errors)
  foreach(entry IN LISTS QX_FLOORS)
    string(REPLACE " " ";" names "${entry}")
    foreach(floor IN LISTS names)
      if(NOT TARGET ${floor})
        continue()
      endif()
      qx_floor_level(${floor} own)
      get_target_property(links ${floor} LINK_LIBRARIES)
      if(NOT links)
        continue()
      endif()
      foreach(link IN LISTS links)
        if(link MATCHES "\\$<" OR NOT link MATCHES "^qx_")
          continue()
        endif()
        qx_floor_level(${link} level)
        if(floor STREQUAL "qx_platform")
          list(APPEND errors "qx_platform links ${link}: platform links nothing of ours")
        elseif(level LESS 0)
          list(APPEND errors "${floor} links ${link}, which is no floor")
        elseif(level GREATER own)
          list(APPEND errors "${floor} links ${link}, a floor above it")
        endif()
      endforeach()
    endforeach()
  endforeach()
  get_property(tests GLOBAL PROPERTY QX_FLOOR_TESTS)
  foreach(entry IN LISTS tests)
    string(REPLACE "=" ";" pair "${entry}")
    list(GET pair 0 executable)
    list(GET pair 1 tested)
    qx_floor_level(${tested} allowed)
    qx_linked_floors(${executable} floors)
    foreach(floor IN LISTS floors)
      qx_floor_level(${floor} level)
      if(level GREATER allowed)
        list(APPEND errors "${executable} tests ${tested} but links ${floor}, a floor above it")
      endif()
    endforeach()
  endforeach()
  if(errors)
    list(JOIN errors "\n  " text)
    message(FATAL_ERROR "Links that point up a floor:\n  ${text}")
  endif()
endfunction()
