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
# Stops the configure with what is missing and the package that brings it.
function(corvane_require_web_tool found package role)
    if(NOT found)
        message(FATAL_ERROR "The web viewers are ${role}: tools/install-deps build installs ${package} "
            "(or CORVANE_WEB=OFF builds without them)")
    endif()
endfunction()
corvane_require_web_tool("${CORVANE_WASM_CLANG}" clang "compiled by clang for wasm32")
corvane_require_web_tool("${CORVANE_WASM_AR}" llvm "archived by llvm-ar")
corvane_require_web_tool("${CORVANE_WASM_LD}" lld "linked by wasm-ld")
corvane_require_web_tool("${CORVANE_WASM_OPT}" binaryen "finished by wasm-opt")
execute_process(COMMAND ${CORVANE_WASM_CLANG} --target=wasm32 -ffreestanding -x c++ -c /dev/null -o /dev/null
    RESULT_VARIABLE wasm_compiles OUTPUT_QUIET ERROR_QUIET)
if(NOT wasm_compiles EQUAL 0)
    message(FATAL_ERROR "${CORVANE_WASM_CLANG} cannot compile for wasm32: the web viewers need a clang with the "
        "WebAssembly target, as Debian's (or CORVANE_WEB=OFF builds without them)")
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
