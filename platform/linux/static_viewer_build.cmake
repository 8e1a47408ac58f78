# SPDX-License-Identifier: MIT
# Building the Linux viewers as static programs against musl: no program
# interpreter and no shared library, so that a document runs on any x86-64
# Linux kernel whatever C library its reader has. Their code is compiled
# from the same sources against musl's headers, with the product flags
# alone (no sanitizers, no coverage: those need the host's run-time), and
# linked by the C driver with nothing but musl's C library and the
# compiler's helper library: no C++ run-time and no libm, so that a slip
# into either in viewer code shows as a link error.
set(musl_hints /usr/lib/x86_64-linux-musl /usr/lib/musl/lib /usr/local/musl/lib)
find_path(CORVANE_MUSL_INCLUDE spawn.h PATHS /usr/include/x86_64-linux-musl /usr/lib/musl/include
    /usr/local/musl/include NO_DEFAULT_PATH)
find_path(CORVANE_MUSL_LIBRARY_DIR NAMES libc.a crt1.o PATHS ${musl_hints} NO_DEFAULT_PATH)
if(NOT CORVANE_MUSL_INCLUDE OR NOT EXISTS ${CORVANE_MUSL_LIBRARY_DIR}/crt1.o)
    unset(CORVANE_MUSL_INCLUDE CACHE)  # looked for again once the package is there
    unset(CORVANE_MUSL_LIBRARY_DIR CACHE)
    message(FATAL_ERROR "The Linux viewers are linked against musl: tools/install-deps build installs musl-tools")
endif()

# musl has no kernel headers of its own; the viewer needs the printer
# driver's (linux/lp.h). A folder of links to the kernel's headers alone
# keeps the host C library's headers out of reach.
set(kernel_headers ${CMAKE_BINARY_DIR}/static_viewer_kernel_headers)
find_path(CORVANE_KERNEL_ASM_HEADERS asm/ioctl.h PATHS /usr/include/${CMAKE_LIBRARY_ARCHITECTURE} /usr/include
    NO_DEFAULT_PATH)
file(MAKE_DIRECTORY ${kernel_headers})
foreach(folder linux asm-generic)
    file(CREATE_LINK /usr/include/${folder} ${kernel_headers}/${folder} SYMBOLIC)
endforeach()
file(CREATE_LINK ${CORVANE_KERNEL_ASM_HEADERS}/asm ${kernel_headers}/asm SYMBOLIC)

# Link-time optimisation where the compiler and its linker can do it.
include(CheckIPOSupported)
check_ipo_supported(RESULT CORVANE_STATIC_VIEWER_LTO LANGUAGES CXX)

# The code flags go to the link as well, which compiles the optimised whole;
# -Oz without jump tables is the smallest measured (-Os: 670 bytes more).
set(CORVANE_STATIC_VIEWER_CODE_FLAGS ${CORVANE_PRODUCT_FLAGS} -Oz -fno-jump-tables -fno-stack-protector -fcf-protection=none)
set(CORVANE_STATIC_VIEWER_FLAGS ${CORVANE_STATIC_VIEWER_CODE_FLAGS}
    -nostdinc -nostdinc++ "SHELL:-isystem ${CORVANE_MUSL_INCLUDE}" "SHELL:-isystem ${kernel_headers}")
execute_process(COMMAND ${CMAKE_C_COMPILER} -print-libgcc-file-name
    OUTPUT_VARIABLE compiler_helpers OUTPUT_STRIP_TRAILING_WHITESPACE)
set(CORVANE_STATIC_VIEWER_LINK_FLAGS -static -nostdlib
    ${CORVANE_MUSL_LIBRARY_DIR}/crt1.o ${CORVANE_MUSL_LIBRARY_DIR}/crti.o)
set(CORVANE_STATIC_VIEWER_LINK_LIBRARIES ${CORVANE_MUSL_LIBRARY_DIR}/libc.a)
if(EXISTS "${compiler_helpers}")
    list(APPEND CORVANE_STATIC_VIEWER_LINK_LIBRARIES ${compiler_helpers})
endif()
list(APPEND CORVANE_STATIC_VIEWER_LINK_LIBRARIES ${CORVANE_MUSL_LIBRARY_DIR}/crtn.o)

# Gives target the static viewer's compile options instead of those of its directory.
function(corvane_static_viewer_target target)
    set_property(TARGET ${target} PROPERTY COMPILE_OPTIONS "-Wall;-Wextra;${CORVANE_STATIC_VIEWER_FLAGS}")
    set_property(TARGET ${target} PROPERTY LINK_OPTIONS "")
    set_property(TARGET ${target} PROPERTY INTERPROCEDURAL_OPTIMIZATION ${CORVANE_STATIC_VIEWER_LTO})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/platform/linux/inline)
endfunction()

# The static viewer's build of a library of product code, from the same sources as the host's.
function(corvane_static_viewer_library name)
    add_library(${name} STATIC ${ARGN})
    corvane_static_viewer_target(${name})
endfunction()

# corvane_static_viewer_program(NAME SOURCES ... [LIBRARIES ...] [EXCLUDE_FROM_ALL])
# Linked by the C driver with the libraries named here alone. CMake would add
# the C++ run-time to a C link of C++ objects: the caller's directory has
# CMAKE_CXX_IMPLICIT_LINK_LIBRARIES emptied, for every program in it.
function(corvane_static_viewer_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "EXCLUDE_FROM_ALL" "" "SOURCES;LIBRARIES")
    if(arg_EXCLUDE_FROM_ALL)
        add_executable(${name} EXCLUDE_FROM_ALL ${arg_SOURCES})
    else()
        add_executable(${name} ${arg_SOURCES})
    endif()
    corvane_static_viewer_target(${name})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE C)
    # -static links a program without PIE already; clang would call -no-pie unused.
    set_property(TARGET ${name} PROPERTY POSITION_INDEPENDENT_CODE)
    set(CMAKE_CXX_IMPLICIT_LINK_LIBRARIES "" PARENT_SCOPE)
    if(arg_LIBRARIES)
        string(REPLACE ";" "," libraries "${arg_LIBRARIES}")
        target_link_libraries(${name} PRIVATE "$<LINK_GROUP:RESCAN,${libraries}>")
    endif()
    target_link_libraries(${name} PRIVATE ${CORVANE_STATIC_VIEWER_LINK_LIBRARIES})
    target_link_options(${name} PRIVATE ${CORVANE_STATIC_VIEWER_CODE_FLAGS} ${CORVANE_STATIC_VIEWER_LINK_FLAGS})
    # The compilers' names in .comment are bytes in every document.
    add_custom_command(TARGET ${name} POST_BUILD
        COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment $<TARGET_FILE:${name}> VERBATIM)
endfunction()
