# check_headers: every header of the tree compiled alone, each in a
# generated one-line source, so a header that leans on what its includer
# happened to include first fails here by name (the unity batches would hide
# it). Not part of the default build; CI builds it. The sources are cheap
# (no optimisation, no debug info) and the compiler cache keeps a rerun short.
# Called once at the end of the top-level CMakeLists, after every target.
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

  set(sources)
  foreach(header IN LISTS headers)
    set(source "${PROJECT_BINARY_DIR}/header_check/${header}.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "#include \"${header}\"\n" @ONLY)
    list(APPEND sources "${source}")
  endforeach()
  add_library(qx_header_check OBJECT EXCLUDE_FROM_ALL ${sources})
  target_compile_options(qx_header_check PRIVATE ${QX_WARNINGS} -O0 -g0)
  # Every library's include folders and definitions, as the headers' own
  # includers see them.
  qx_collect_targets("${PROJECT_SOURCE_DIR}" targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|INTERFACE_LIBRARY)$")
      target_link_libraries(qx_header_check PRIVATE ${target})
    elseif(type STREQUAL "EXECUTABLE")
      # The test helpers' headers read the paths and generated headers
      # their executables are given.
      get_target_property(definitions ${target} COMPILE_DEFINITIONS)
      if(definitions)
        target_compile_definitions(qx_header_check PRIVATE ${definitions})
      endif()
      get_target_property(includes ${target} INCLUDE_DIRECTORIES)
      if(includes)
        target_include_directories(qx_header_check PRIVATE ${includes})
      endif()
    endif()
  endforeach()
  foreach(imported GTest::gtest GTest::gmock benchmark::benchmark)
    if(TARGET ${imported})
      target_link_libraries(qx_header_check PRIVATE ${imported})
    endif()
  endforeach()
  add_custom_target(check_headers)
  add_dependencies(check_headers qx_header_check)
  list(LENGTH headers count)
  message(STATUS "check_headers compiles ${count} headers alone")
endfunction()
