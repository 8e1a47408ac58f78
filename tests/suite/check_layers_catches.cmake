# SPDX-License-Identifier: MIT
# The layer check on a small tree with one wrong include of each kind: it
# must fail and name every one of them, and pass once they are gone.
#   cmake -DCHECK=<check_layers.cmake> -DWORK_DIR=<scratch> -P check_layers_catches.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})

# File, wrong include, what the check says about it after the file's name.
set(cases
    "format/upward.h|\"viewer/viewer_state.h\"|\"viewer/viewer_state.h\" belongs to viewer, a layer above format"
    "platform/console.h|\"toolkit/display.h\"|\"toolkit/display.h\" belongs to toolkit, a layer above platform"
    "platform/linux/keys.cpp|\"platform/dos/far_memory.h\"|\"platform/dos/far_memory.h\" belongs to the dos implementation"
    "toolkit/system.cpp|<unistd.h>|<unistd.h> is a system header"
    "viewer/beside.cpp|\"converter/messages.h\"|\"converter/messages.h\" belongs to converter, beside viewer"
    "converter/inner.cpp|\"platform/linux/presenter.h\"|\"platform/linux/presenter.h\" belongs to the linux implementation"
    "toolkit/rules.cpp|\"platform/shared/wildcard_match.h\"|\"platform/shared/wildcard_match.h\" belongs to the implementations of the platform"
    "converter/outside.cpp|\"tests/support/scratch_files.h\"|\"tests/support/scratch_files.h\" is no product header"
    "tests/platform/hooks_test.cpp|\"platform/linux/test_hooks.h\"|\"platform/linux/test_hooks.h\" is an implementation's header in a contract test")
foreach(entry ${cases})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 file)
    list(GET parts 1 include)
    file(WRITE ${WORK_DIR}/${file} "#include <stdint.h>\n#include \"format/short_string.h\"\n#include ${include}\n")
endforeach()
# Includes that are right: downward, beside the file, an implementation's own
# and the rules the implementations share.
file(WRITE ${WORK_DIR}/viewer/right.cpp "#include \"toolkit/display.h\"\n#include \"platform/console.h\"\n")
file(WRITE ${WORK_DIR}/platform/linux/own.cpp
     "#include \"platform/linux/presenter.h\"\n#include \"inline.h\"\n#include \"platform/shared/text_reader.h\"\n")
file(WRITE ${WORK_DIR}/tests/platform/right_test.cpp "#include \"platform/files.h\"\n#include <string>\n")

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK_DIR} -P ${CHECK}
    RESULT_VARIABLE result ERROR_VARIABLE output)
if(result EQUAL 0)
    message(FATAL_ERROR "The layer check passed a tree with wrong includes")
endif()
string(REGEX REPLACE "[ \n]+" " " output "${output}")
foreach(entry ${cases})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 file)
    list(GET parts 2 said)
    string(FIND "${output}" "${file}: ${said}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "The layer check did not report ${file}: ${said}\n${output}")
    endif()
endforeach()
foreach(right viewer/right.cpp platform/linux/own.cpp tests/platform/right_test.cpp)
    string(FIND "${output}" "${right}" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "The layer check reported a right include in ${right}:\n${output}")
    endif()
endforeach()

# Without the wrong includes the same tree passes.
foreach(entry ${cases})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 file)
    file(REMOVE ${WORK_DIR}/${file})
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK_DIR} -P ${CHECK}
    RESULT_VARIABLE result ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The layer check failed a tree of right includes:\n${output}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
