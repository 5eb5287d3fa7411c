# Adds every direct subfolder of the current folder that has its own CMakeLists.txt, so that each
# area (zipmore, expo, packs, ...) can bring its tests, benchmarks, fuzzers or tools without
# editing a shared list. Folders named in the arguments are left out (the caller adds them).
function(tintwall_add_child_folders)
    file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*")
    list(SORT children)
    foreach(child IN LISTS children)
        get_filename_component(child_name "${child}" NAME)
        if(child_name IN_LIST ARGN)
            continue()
        endif()
        if(IS_DIRECTORY "${child}" AND EXISTS "${child}/CMakeLists.txt")
            add_subdirectory("${child}")
        endif()
    endforeach()
endfunction()
