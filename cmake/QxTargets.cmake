# Shared helpers for the project's targets: warnings, sanitizers and one
# static library per top-level source folder.

set(QX_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wno-unused-parameter)

if(QX_FUZZ)
  # Coverage and sanitizers in every library, not only in the fuzz targets.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(QX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# qx_add_library(<name> [DEPS <targets>...] [UP <targets>...])
# Subsystem libraries link qx_app_shell for the shell services (settings,
# window context, clock, input); the roof qx_app (the boot) links every
# subsystem. UP names the higher floors a library still calls into (arrows
# that point up, each to be turned into an interface the upper floor
# registers); the static libraries then form a cycle, which CMake resolves by
# repeating them on the link line.
# Builds every .cpp of the current folder (recursively) into the static
# library qx_<name>; the project root is the include root, so headers are
# included as "platform/ErrorReport.h".
function(qx_add_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;UP" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    set(sources "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  add_library(qx_${name} STATIC ${sources})
  target_include_directories(qx_${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_compile_options(qx_${name} PRIVATE ${QX_WARNINGS})
  target_link_libraries(qx_${name} PUBLIC ${ARG_DEPS} ${ARG_UP})
  # The shell <-> subsystem cycle may need more than two passes over the group.
  set_property(TARGET qx_${name} PROPERTY LINK_INTERFACE_MULTIPLICITY 4)
endfunction()
