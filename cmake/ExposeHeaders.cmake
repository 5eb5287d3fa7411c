# tintwall_expose_headers(TARGET FOLDER): gives TARGET an include root that holds FOLDER (a path
# below the project root) and nothing else, so that callers write "FOLDER/name.h" and a target
# that does not link TARGET cannot find its headers: the layers are kept by the build.
function(tintwall_expose_headers target folder)
    set(include_root "${PROJECT_BINARY_DIR}/include/${target}")
    get_filename_component(link_parent "${include_root}/${folder}" DIRECTORY)
    file(MAKE_DIRECTORY "${link_parent}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${include_root}/${folder}" SYMBOLIC)
    target_include_directories(${target} PUBLIC "${include_root}")
endfunction()
