# Appends a TemplateBlock to an executable as the last step of its link.
# Called where the executable is defined (a POST_BUILD step must be); the
# template tool appends only when the file does not already end with the
# block, so a link gives exactly one block at the end.
#
#   corvane_append_template_block(target [FILE executable] [BLOCK block])
#
# FILE is the executable the target writes (its own file unless named, such
# as a DOS program's image); BLOCK the block (cvmake's unless named).
function(corvane_append_template_block target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FILE;BLOCK" "")
    set(file $<TARGET_FILE:${target}>)
    if(arg_FILE)
        set(file ${arg_FILE})
    endif()
    set(block ${CMAKE_BINARY_DIR}/templates/template_block.bin)
    if(arg_BLOCK)
        set(block ${arg_BLOCK})
    endif()
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND make_template_block append ${file} ${block}
        COMMENT "Appending the TemplateBlock to ${target}"
        VERBATIM)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${block})
endfunction()
