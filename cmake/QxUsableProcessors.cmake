# The processors this process may run on: its affinity mask, which taskset
# and a container's CPU set narrow, unlike the machine's core count.
#   qx_processor_list_count(<out> <list>)  counts a kernel CPU list ("0-3,8,10-11")
#   qx_usable_processors(<out>)            this process's allowed processors,
#                                          the machine's logical cores where
#                                          the mask cannot be read

function(qx_processor_list_count out list)
  set(count 0)
  string(STRIP "${list}" list)
  string(REPLACE "," ";" ranges "${list}")
  foreach(range IN LISTS ranges)
    if(range MATCHES "^([0-9]+)-([0-9]+)$")
      math(EXPR count "${count} + ${CMAKE_MATCH_2} - ${CMAKE_MATCH_1} + 1")
    elseif(range MATCHES "^[0-9]+$")
      math(EXPR count "${count} + 1")
    endif()
  endforeach()
  set(${out} ${count} PARENT_SCOPE)
endfunction()

function(qx_usable_processors out)
  set(count 0)
  if(EXISTS /proc/self/status)
    file(STRINGS /proc/self/status allowed REGEX "^Cpus_allowed_list:")
    if(allowed MATCHES "^Cpus_allowed_list:[ \t]*([0-9,-]+)")
      qx_processor_list_count(count "${CMAKE_MATCH_1}")
    endif()
  endif()
  if(count LESS 1)
    cmake_host_system_information(RESULT count QUERY NUMBER_OF_LOGICAL_CORES)
  endif()
  set(${out} ${count} PARENT_SCOPE)
endfunction()
