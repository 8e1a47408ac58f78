# SPDX-License-Identifier: MIT
# Building DOS programs: the host's g++ compiling for 16-bit real mode
# (-m16 -march=i386, so the programs need a 386), freestanding, with the
# nasm start-up of platform/dos and GNU ld writing the MZ executable through
# platform/dos/dos_program.ld. A DOS target gets these flags in place of the
# host's (no sanitizers, no host link options).
find_program(CORVANE_NASM nasm)
if(NOT CORVANE_NASM)
    message(FATAL_ERROR "The DOS viewers are assembled with nasm: tools/install-deps build installs it")
endif()
set(CMAKE_ASM_NASM_OBJECT_FORMAT elf32)
enable_language(ASM_NASM)
# The C headers for -m16 are the 32-bit C library's (Debian: g++-multilib).
include(CheckCXXSourceCompiles)
if(NOT CORVANE_HAVE_16_BIT_HEADERS)
    unset(CORVANE_HAVE_16_BIT_HEADERS CACHE)  # checked again once the package is there
endif()
set(CMAKE_REQUIRED_FLAGS -m16)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
check_cxx_source_compiles("#include <string.h>\nint main() { return 0; }" CORVANE_HAVE_16_BIT_HEADERS)
unset(CMAKE_TRY_COMPILE_TARGET_TYPE)
unset(CMAKE_REQUIRED_FLAGS)
if(NOT CORVANE_HAVE_16_BIT_HEADERS)
    message(FATAL_ERROR "The DOS viewers need the 32-bit C headers: tools/install-deps build installs g++-multilib")
endif()

# -Oz without IPA-SRA's clones and without jump tables gives the smallest
# code measured: a viewer template of 15744 bytes where -Os gave 16304.
set(CORVANE_DOS_FLAGS -m16 -march=i386 -mregparm=3 -mpreferred-stack-boundary=2
    -ffreestanding -fno-exceptions -fno-rtti -fno-threadsafe-statics -fno-pie -fno-pic
    -fno-stack-protector -fcf-protection=none -fno-asynchronous-unwind-tables -fno-unwind-tables
    -ffunction-sections -fdata-sections -Oz -fno-ipa-sra -fno-jump-tables)
set(CORVANE_DOS_INCLUDES ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/platform/dos/inline)
set(CORVANE_DOS_LINKER_SCRIPT ${CMAKE_SOURCE_DIR}/platform/dos/dos_program.ld)

# Gives target the DOS compile options instead of those of its directory;
# its nasm sources, which know no -Wextra, are assembled as the start-up is.
# The programs are optimised whole at the link (link-time optimisation), but
# for the C library (c_library.cpp): the compiler may call its routines in
# code it writes at the link, after an optimised library would have lost them.
function(corvane_dos_target target)
    set_property(TARGET ${target} PROPERTY COMPILE_OPTIONS
        "$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;${CORVANE_DOS_FLAGS}>")
    set_property(TARGET ${target} PROPERTY LINK_OPTIONS "")
    set_property(TARGET ${target} PROPERTY INTERPROCEDURAL_OPTIMIZATION ON)
    target_include_directories(${target} PUBLIC ${CORVANE_DOS_INCLUDES})
endfunction()

# The DOS build of a library of portable code, from the same sources as the host's.
function(corvane_dos_library name)
    add_library(${name} STATIC ${ARGN})
    corvane_dos_target(${name})
endfunction()

# corvane_dos_program(NAME OUTPUT file.EXE STACK bytes SOURCES ... LIBRARIES ... [STACK_PROBE])
# Links NAME (an ELF file) and copies its image to OUTPUT, which the target's
# property CORVANE_DOS_IMAGE names. STACK_PROBE links
# the start-up that measures the stack's deepest use (STACKUSE.BIN at exit).
function(corvane_dos_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "STACK_PROBE" "OUTPUT;STACK" "SOURCES;LIBRARIES")
    if(arg_STACK_PROBE)
        set(start corvane_dos_start_probe)
    else()
        set(start corvane_dos_start)
    endif()
    add_executable(${name} ${arg_SOURCES} $<TARGET_OBJECTS:${start}>)
    corvane_dos_target(${name})
    # The libraries call each other both ways: ld reads the group until nothing new is found.
    set(libraries ${arg_LIBRARIES} corvane_dos_runtime)
    string(REPLACE ";" "," libraries "${libraries}")
    target_link_libraries(${name} PRIVATE "$<LINK_GROUP:RESCAN,${libraries}>")
    # The link compiles the optimised whole: it takes the code flags too.
    target_link_options(${name} PRIVATE ${CORVANE_DOS_FLAGS} -nostdlib -static -no-pie -Wl,--gc-sections
        -Wl,-T,${CORVANE_DOS_LINKER_SCRIPT} -Wl,--defsym=__stack_size=${arg_STACK} -Wl,--build-id=none)
    set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${CORVANE_DOS_LINKER_SCRIPT})
    set_property(TARGET ${name} PROPERTY CORVANE_DOS_IMAGE ${arg_OUTPUT})
    add_custom_command(TARGET ${name} POST_BUILD
        COMMAND ${CMAKE_OBJCOPY} -O binary -j .header -j .text -j .fardata -j .dgroup
                $<TARGET_FILE:${name}> ${arg_OUTPUT}
        VERBATIM)
endfunction()
