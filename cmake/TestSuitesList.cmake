# Run by ctest as it starts (see TestSuites.cmake): lists the tests of one
# GoogleTest executable and adds a ctest entry per suite, or a few entries for
# a large suite, each with the --gtest_filter naming its tests.
# In: _suites_executable, _suites_prefix, _suites_directory,
#     _suites_environment, _suites_per_process.
if(NOT EXISTS "${_suites_executable}")
  # Not built yet: an entry that fails and says so.
  add_test("${_suites_prefix}:NOT_BUILT" "${_suites_executable}")
  return()
endif()

execute_process(COMMAND "${_suites_executable}" --gtest_list_tests
                WORKING_DIRECTORY "${_suites_directory}"
                OUTPUT_VARIABLE _suites_listing ERROR_VARIABLE _suites_errors
                RESULT_VARIABLE _suites_result TIMEOUT 60)
if(NOT _suites_result EQUAL 0)
  message(WARNING "${_suites_executable} --gtest_list_tests failed (${_suites_result}): ${_suites_errors}")
  # An entry that fails the same way, so the run does not pass without its tests.
  add_test("${_suites_prefix}:LISTING_FAILED" "${_suites_executable}" --gtest_list_tests)
  return()
endif()

# "Suite." lines, each followed by "  Test" lines; a parameter's value follows
# a "  # " and may hold anything, so it goes before the text becomes a list.
string(REGEX REPLACE "  #[^\n]*" "" _suites_listing "${_suites_listing}")
string(REPLACE ";" "" _suites_listing "${_suites_listing}")
string(REPLACE "\n" ";" _suites_lines "${_suites_listing}")

set(_suites_names "")
set(_suites_current "")
foreach(_suites_line IN LISTS _suites_lines)
  if(_suites_line MATCHES "^([^ ].*)\\.$")
    set(_suites_current "${CMAKE_MATCH_1}")
    list(APPEND _suites_names "${_suites_current}")
    set(_suites_tests_${_suites_current} "")
  elseif(_suites_current AND _suites_line MATCHES "^  ([^ ]+)$")
    list(APPEND _suites_tests_${_suites_current} "${_suites_current}.${CMAKE_MATCH_1}")
  endif()
endforeach()

foreach(_suites_suite IN LISTS _suites_names)
  set(_suites_tests ${_suites_tests_${_suites_suite}})
  list(LENGTH _suites_tests _suites_count)
  if(_suites_count EQUAL 0)
    continue()
  endif()
  math(EXPR _suites_parts "(${_suites_count} + ${_suites_per_process} - 1) / ${_suites_per_process}")
  math(EXPR _suites_last "${_suites_parts} - 1")
  foreach(_suites_part RANGE ${_suites_last})
    if(_suites_parts EQUAL 1)
      set(_suites_name "${_suites_prefix}:${_suites_suite}")
      set(_suites_filter "${_suites_suite}.*")
      set(_suites_size ${_suites_count})
    else()
      # Dealt round: neighbours in a table of cases often cost alike.
      math(EXPR _suites_number "${_suites_part} + 1")
      set(_suites_name "${_suites_prefix}:${_suites_suite}[${_suites_number}/${_suites_parts}]")
      set(_suites_filter "")
      set(_suites_size 0)
      set(_suites_index 0)
      foreach(_suites_test IN LISTS _suites_tests)
        math(EXPR _suites_mine "${_suites_index} % ${_suites_parts}")
        if(_suites_mine EQUAL _suites_part)
          if(_suites_filter)
            string(APPEND _suites_filter ":")
          endif()
          string(APPEND _suites_filter "${_suites_test}")
          math(EXPR _suites_size "${_suites_size} + 1")
        endif()
        math(EXPR _suites_index "${_suites_index} + 1")
      endforeach()
    endif()
    add_test("${_suites_name}" "${_suites_executable}" "--gtest_filter=${_suites_filter}")
    # The longest entries start first on a first run; later runs go by the times ctest kept.
    set_tests_properties("${_suites_name}" PROPERTIES
                         WORKING_DIRECTORY "${_suites_directory}"
                         ENVIRONMENT "${_suites_environment}"
                         COST ${_suites_size})
  endforeach()
endforeach()
