# SPDX-License-Identifier: MIT
# Run by the install before any file goes in. The folders are chosen at
# install time, as the GNU directory variables are: CORVANE_BINDIR,
# CORVANE_MANDIR, CORVANE_DOCDIR and CORVANE_DATADIR, each absolute or
# under the prefix, given to the install script with -D (make install
# bindir=... does) or else the build's own (CORVANE_DEFAULT_*). A folder
# outside the prefix is named from it, since install() puts every
# destination under the prefix.
#
# Then the folders the install fills are made with mode 0755 whatever the
# umask of the one who installs, every missing parent too; CMake would make
# them with the umask's mode. Below a DESTDIR, a staging tree such as the
# package's, every folder gets 0755, since the tree is copied as it is;
# elsewhere folders that exist keep their mode.
foreach(kind BINDIR MANDIR DOCDIR DATADIR)
    if(NOT DEFINED CORVANE_${kind} OR CORVANE_${kind} STREQUAL "")
        set(CORVANE_${kind} "${CORVANE_DEFAULT_${kind}}")
    endif()
    if(IS_ABSOLUTE "${CORVANE_${kind}}")
        file(RELATIVE_PATH CORVANE_${kind} "${CMAKE_INSTALL_PREFIX}" "${CORVANE_${kind}}")
    endif()
endforeach()

set(destdir "$ENV{DESTDIR}")
foreach(directory "${CORVANE_BINDIR}" "${CORVANE_MANDIR}/man1" "${CORVANE_MANDIR}/man5" "${CORVANE_DOCDIR}"
                  ${CORVANE_DATA_DIRECTORIES})
    string(REPLACE "@DATADIR@" "${CORVANE_DATADIR}" directory "${directory}")
    get_filename_component(directory "${CMAKE_INSTALL_PREFIX}/${directory}" ABSOLUTE)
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
