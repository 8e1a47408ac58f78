# SPDX-License-Identifier: MIT
# Fails when a source file of the project does not say its licence in its
# first comment: the line "SPDX-License-Identifier: MIT" among its first
# five lines (after a #! line, in the comment form of its language).
#   cmake -DSOURCE_DIR=<tree> -P check_licence_lines.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
    message(FATAL_ERROR "SOURCE_DIR is required")
endif()

set(patterns "")
foreach(folder format platform toolkit viewer converter templates tests bench tools packaging man examples)
    foreach(kind *.cpp *.h *.asm *.ld *.cmake *.sh *.py *.js *.mjs CMakeLists.txt)
        list(APPEND patterns ${SOURCE_DIR}/${folder}/${kind})
    endforeach()
endforeach()
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${patterns})
# Scripts without an extension: the tools, the suite's and the printing tests'.
file(GLOB scripts RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/tools/* ${SOURCE_DIR}/tests/suite/* ${SOURCE_DIR}/tests/e2e/cups/*)
list(FILTER scripts INCLUDE REGEX "/[^./]+$")
list(APPEND files CMakeLists.txt Makefile ${scripts})
# Kept corpora and installed packages are no sources of the project's own.
list(FILTER files EXCLUDE REGEX "(^|/)(corpus|node_modules)/")

set(faults "")
foreach(file ${files})
    file(STRINGS ${SOURCE_DIR}/${file} head LIMIT_COUNT 5)
    if(NOT head MATCHES "SPDX-License-Identifier: MIT")
        list(APPEND faults ${file})
    endif()
endforeach()
if(faults)
    list(JOIN faults "\n  " shown)
    message(FATAL_ERROR "No SPDX-License-Identifier: MIT in the first comment of:\n  ${shown}")
endif()
