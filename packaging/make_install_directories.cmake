# SPDX-License-Identifier: MIT
# Run by the install before any file goes in: makes the folders the install
# fills (CORVANE_INSTALL_DIRECTORIES, relative ones under the prefix) with
# mode 0755 whatever the umask of the one who installs, every missing
# parent too; CMake would make them with the umask's mode. Below a DESTDIR,
# a staging tree such as the package's, every folder gets 0755, since the
# tree is copied as it is; elsewhere folders that exist keep their mode.
set(destdir "$ENV{DESTDIR}")
foreach(directory ${CORVANE_INSTALL_DIRECTORIES})
    if(NOT IS_ABSOLUTE "${directory}")
        set(directory "${CMAKE_INSTALL_PREFIX}/${directory}")
    endif()
    set(folders "")
    while(NOT directory STREQUAL "/" AND (destdir OR NOT EXISTS "${destdir}${directory}"))
        list(PREPEND folders "${destdir}${directory}")
        get_filename_component(directory "${directory}" DIRECTORY)
    endwhile()
    foreach(folder ${folders})
        file(MAKE_DIRECTORY "${folder}")
        file(CHMOD "${folder}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
             GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endforeach()
endforeach()
