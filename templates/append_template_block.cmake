# SPDX-License-Identifier: MIT
# Appends a TemplateBlock to a DOS program's image as the last step of its
# link: DOS has no strip that could cut it off. Called where the program is
# defined (a POST_BUILD step must be); the template tool appends only when
# the file does not already end with the block, so a link gives exactly one
# block at the end.
#
#   corvane_append_template_block(target FILE image BLOCK block)
function(corvane_append_template_block target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FILE;BLOCK" "")
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND make_template_block append ${arg_FILE} ${arg_BLOCK}
        COMMENT "Appending the TemplateBlock to ${target}"
        VERBATIM)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${arg_BLOCK})
endfunction()
