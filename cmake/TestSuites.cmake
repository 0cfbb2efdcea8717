# Registers a GoogleTest executable with ctest as one entry per suite, each
# run in a process of its own with a --gtest_filter. What a process pays once
# (the sanitizers' start, parsing the art) is paid once per suite instead of
# once per test, and ctest -j still spreads the entries over the cores. A
# suite of more than ORVENNE_TESTS_PER_PROCESS tests is dealt round into
# several entries, so that no single one holds up the end of the run.
#
# The suites are listed each time ctest starts (as gtest_discover_tests does
# in its PRE_TEST mode), so a test or a test file added since the last build
# is found without touching this file.
set(ORVENNE_TESTS_PER_PROCESS 12)
set(_ORVENNE_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/TestSuitesList.cmake)

# orvenne_add_test_suites(<target> PREFIX <name> [ENVIRONMENT <VAR=value>...])
# Entries are named <name>:<suite>, or <name>:<suite>[k/n] for a dealt suite.
function(orvenne_add_test_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX" "ENVIRONMENT")
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT
"set(_suites_executable [==[$<TARGET_FILE:${target}>]==])
set(_suites_prefix [==[${arg_PREFIX}]==])
set(_suites_directory [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(_suites_environment [==[${arg_ENVIRONMENT}]==])
set(_suites_per_process ${ORVENNE_TESTS_PER_PROCESS})
include([==[${_ORVENNE_SUITES_SCRIPT}]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
