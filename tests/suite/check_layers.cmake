# SPDX-License-Identifier: MIT
# Fails when a product file includes a header of a layer above its own:
# format < platform < toolkit < viewer, converter (which do not include each
# other); templates, tests and benchmarks stand above all and are not checked.
# Beside the layers: only the platform's own implementation folder may include
# that implementation's headers (the rest sees the contract in platform/*.h),
# and only implementation folders the rules they share (platform/shared),
# the portable folders include no system header but <stdint.h>, <stddef.h>
# and <string.h> (but the Markdown front end, converter/markdown, built for
# Linux alone on the parser library and the C++ library), and the platform
# contract tests (tests/platform) include no implementation's header, so
# that every implementation can run them.
#   cmake -DSOURCE_DIR=<tree> -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
    message(FATAL_ERROR "SOURCE_DIR is required")
endif()

set(rank_format 0)
set(rank_platform 1)
set(rank_toolkit 2)
set(rank_viewer 3)
set(rank_converter 3)
set(portable_folders format toolkit viewer converter)
set(portable_system_headers stdint.h stddef.h string.h)
set(hosted_folders converter/markdown)

set(faults "")
foreach(folder format platform toolkit viewer converter)
    file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
    foreach(file ${files})
        # An implementation folder of the platform: platform/<name>/...
        set(own_implementation "")
        if(file MATCHES "^platform/([^/]+)/")
            set(own_implementation ${CMAKE_MATCH_1})
        endif()
        set(hosted FALSE)
        foreach(hosted_folder ${hosted_folders})
            if(file MATCHES "^${hosted_folder}/")
                set(hosted TRUE)
            endif()
        endforeach()
        file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include")
        foreach(line ${includes})
            if(line MATCHES "include[ \t]*<([^>]+)>")
                set(header ${CMAKE_MATCH_1})
                if(folder IN_LIST portable_folders AND NOT hosted AND NOT header IN_LIST portable_system_headers)
                    list(APPEND faults "${file}: <${header}> is a system header")
                endif()
                continue()
            endif()
            if(NOT line MATCHES "include[ \t]*\"([^\"]+)\"")
                continue()
            endif()
            set(header ${CMAKE_MATCH_1})
            # A header beside the file or on the implementation's own include path.
            if(NOT header MATCHES "/")
                continue()
            endif()
            string(REGEX MATCH "^[^/]+" layer ${header})
            if(NOT DEFINED rank_${layer})
                list(APPEND faults "${file}: \"${header}\" is no product header")
            elseif(rank_${layer} GREATER rank_${folder})
                list(APPEND faults "${file}: \"${header}\" belongs to ${layer}, a layer above ${folder}")
            elseif(rank_${layer} EQUAL rank_${folder} AND NOT layer STREQUAL folder)
                list(APPEND faults "${file}: \"${header}\" belongs to ${layer}, beside ${folder}")
            elseif(header MATCHES "^platform/shared/")
                # The rules every implementation keeps alike are the implementations' own.
                if(NOT own_implementation)
                    list(APPEND faults "${file}: \"${header}\" belongs to the implementations of the platform")
                endif()
            elseif(header MATCHES "^platform/([^/]+)/" AND NOT CMAKE_MATCH_1 STREQUAL own_implementation)
                list(APPEND faults "${file}: \"${header}\" belongs to the ${CMAKE_MATCH_1} implementation")
            endif()
        endforeach()
    endforeach()
endforeach()

file(GLOB_RECURSE contract_tests RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/tests/platform/*.h ${SOURCE_DIR}/tests/platform/*.cpp)
foreach(file ${contract_tests})
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"platform/[^/\"]+/")
    foreach(line ${includes})
        string(REGEX MATCH "platform/[^/\"]+/[^\"]*" header "${line}")
        list(APPEND faults "${file}: \"${header}\" is an implementation's header in a contract test")
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n" text)
    message(FATAL_ERROR "Includes across the layers:\n${text}")
endif()
