# SPDX-License-Identifier: MIT
# Building the web viewer: Debian's clang compiling for wasm32, freestanding,
# with the small C library of platform/web; wasm-ld linking the module; and
# binaryen's wasm-opt making the two waits (a key, a delay) resumable with
# --asyncify, then -Oz. The host's compiler builds everything else, so these
# steps are custom commands with the tools found here.
find_program(CORVANE_WASM_CLANG NAMES clang++-14 clang++)
find_program(CORVANE_WASM_AR NAMES llvm-ar-14 llvm-ar)
find_program(CORVANE_WASM_LD NAMES wasm-ld-14 wasm-ld)
find_program(CORVANE_WASM_OPT NAMES wasm-opt)
if(NOT CORVANE_WASM_CLANG)
    message(FATAL_ERROR "The web viewers are compiled by clang for wasm32: tools/install-deps build installs clang "
        "(or CORVANE_WEB=OFF builds without them)")
endif()
if(NOT CORVANE_WASM_AR)
    message(FATAL_ERROR "The web viewers need llvm-ar: tools/install-deps build installs llvm "
        "(or CORVANE_WEB=OFF builds without them)")
endif()
if(NOT CORVANE_WASM_LD)
    message(FATAL_ERROR "The web viewers are linked by wasm-ld: tools/install-deps build installs lld "
        "(or CORVANE_WEB=OFF builds without them)")
endif()
if(NOT CORVANE_WASM_OPT)
    message(FATAL_ERROR "The web viewers are finished by wasm-opt: tools/install-deps build installs binaryen "
        "(or CORVANE_WEB=OFF builds without them)")
endif()

set(CORVANE_WASM_FLAGS --target=wasm32 -std=c++20 -ffreestanding -fno-exceptions -fno-rtti -fno-threadsafe-statics
    -Os -ffunction-sections -fdata-sections -Wall -Wextra
    -I${CMAKE_SOURCE_DIR} -I${CMAKE_SOURCE_DIR}/platform/web/inline -isystem ${CMAKE_SOURCE_DIR}/platform/web/include)

# corvane_wasm_objects(OUTPUT_LIST DIRECTORY dir SOURCES ... [DEFINES ...])
# Compiles each source into dir (one object each, named after its folder and
# file) and sets OUTPUT_LIST to the objects.
function(corvane_wasm_objects output_list)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DIRECTORY" "SOURCES;DEFINES")
    set(objects "")
    file(MAKE_DIRECTORY ${arg_DIRECTORY})
    foreach(source ${arg_SOURCES})
        get_filename_component(folder ${source} DIRECTORY)
        get_filename_component(folder ${folder} NAME)
        get_filename_component(name ${source} NAME_WE)
        set(object ${arg_DIRECTORY}/${folder}_${name}.o)
        set(defines "")
        foreach(define ${arg_DEFINES})
            list(APPEND defines -D${define})
        endforeach()
        file(RELATIVE_PATH shown ${CMAKE_BINARY_DIR} ${object})
        add_custom_command(OUTPUT ${object}
            COMMAND ${CORVANE_WASM_CLANG} ${CORVANE_WASM_FLAGS} ${defines} -MD -MF ${object}.d -c ${source} -o ${object}
            DEPENDS ${source}
            DEPFILE ${object}.d
            COMMENT "Building wasm32 object ${shown}"
            VERBATIM)
        list(APPEND objects ${object})
    endforeach()
    set(${output_list} ${objects} PARENT_SCOPE)
endfunction()
