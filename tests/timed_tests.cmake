# SPDX-License-Identifier: MIT
# Every test has a time limit, so that a fault that makes a loop run forever
# fails the suite instead of hanging it. The test folders add their tests
# through these two functions; the test suite_time_limits fails on any test
# that was added another way without a TIMEOUT.

# The tests of a GoogleTest program, each run as a process of its own.
function(corvane_discover_tests program)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABEL;TIMEOUT" "")
    if(NOT arg_LABEL OR NOT arg_TIMEOUT)
        message(FATAL_ERROR "corvane_discover_tests(${program}): LABEL and TIMEOUT are required")
    endif()
    gtest_discover_tests(${program}
        PROPERTIES LABELS ${arg_LABEL} TIMEOUT ${arg_TIMEOUT}
        DISCOVERY_TIMEOUT 30)
endfunction()

# One test that runs a command.
function(corvane_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABEL;TIMEOUT" "COMMAND")
    if(NOT arg_LABEL OR NOT arg_TIMEOUT OR NOT arg_COMMAND)
        message(FATAL_ERROR "corvane_add_test(${name}): LABEL, TIMEOUT and COMMAND are required")
    endif()
    add_test(NAME ${name} COMMAND ${arg_COMMAND})
    set_tests_properties(${name} PROPERTIES LABELS ${arg_LABEL} TIMEOUT ${arg_TIMEOUT})
endfunction()
