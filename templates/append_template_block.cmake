# Appends the TemplateBlock to an executable as the last step of its link.
# Called where the executable is defined (a POST_BUILD step must be); the
# template tool appends only when the file does not already end with the
# block, so a link gives exactly one block at the end.
function(corvane_append_template_block target)
    set(block ${CMAKE_BINARY_DIR}/templates/template_block.bin)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND make_template_block append $<TARGET_FILE:${target}> ${block}
        COMMENT "Appending the TemplateBlock to ${target}"
        VERBATIM)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${block})
endfunction()
