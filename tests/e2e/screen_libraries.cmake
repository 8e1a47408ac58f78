# SPDX-License-Identifier: MIT
# The emulated terminal of the end-to-end tests (pty_screen.h, libvterm) and
# the check of its screen against video memory (video_memory_on_screen.h),
# for the end-to-end tests, the benchmarks and the presenter's fuzz target.
# Included by each folder that needs them; defined once.
if(NOT TARGET pty_screen)
    if(NOT TARGET PkgConfig::VTERM)
        find_package(PkgConfig REQUIRED)
        pkg_check_modules(VTERM REQUIRED IMPORTED_TARGET vterm)
    endif()
    add_library(pty_screen STATIC ${CMAKE_CURRENT_LIST_DIR}/pty_screen.cpp)
    target_include_directories(pty_screen PUBLIC ${CMAKE_CURRENT_LIST_DIR})
    target_link_libraries(pty_screen PUBLIC PkgConfig::VTERM util)

    add_library(video_memory_on_screen STATIC ${CMAKE_CURRENT_LIST_DIR}/video_memory_on_screen.cpp)
    target_link_libraries(video_memory_on_screen PUBLIC pty_screen corvane_viewer_platform)
endif()
