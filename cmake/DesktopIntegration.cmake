# Install rules for everything besides the programs: the launcher, the AppStream metainfo, the
# icons, the manual pages and the package documentation, each in its standard place below the
# prefix. Manual pages and the changelog are compressed at build time, as Debian wants them.

set(TINTWALL_APP_ID net.quillmar.Tintwall)
set(TINTWALL_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(TINTWALL_MAN_PAGES tintwall tintwallctl zipmore)
# The documentation folder is named after the package, not after the project.
set(TINTWALL_DOC_DIR "${CMAKE_INSTALL_DATAROOTDIR}/doc/tintwall")
# The program's own pages are part of the program (a package may leave out share/doc).
set(TINTWALL_SITE_DIR "${CMAKE_INSTALL_DATAROOTDIR}/tintwall/site")

# tintwall_compress(SOURCE OUTPUT): OUTPUT is SOURCE compressed with gzip -9n (no name, no time),
# so that two builds give the same bytes.
function(tintwall_compress source output)
    add_custom_command(
        OUTPUT "${output}"
        COMMAND gzip -9nc "${source}" > "${output}"
        DEPENDS "${source}"
        COMMENT "Compressing ${source}"
        VERBATIM)
endfunction()

set(compressed_files)
foreach(page IN LISTS TINTWALL_MAN_PAGES)
    set(output "${PROJECT_BINARY_DIR}/man/${page}.1.gz")
    tintwall_compress("${PROJECT_SOURCE_DIR}/docs/man/${page}.1" "${output}")
    list(APPEND compressed_files "${output}")
    install(FILES "${output}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
endforeach()
set(changelog "${PROJECT_BINARY_DIR}/doc/changelog.gz")
tintwall_compress("${PROJECT_SOURCE_DIR}/packaging/changelog" "${changelog}")
list(APPEND compressed_files "${changelog}")
add_custom_target(tintwall_compressed_docs ALL DEPENDS ${compressed_files})

install(FILES "${PROJECT_SOURCE_DIR}/resources/desktop/${TINTWALL_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/applications")
install(FILES "${PROJECT_SOURCE_DIR}/resources/desktop/${TINTWALL_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/metainfo")
install(FILES "${PROJECT_SOURCE_DIR}/resources/icons/${TINTWALL_APP_ID}.svg"
        DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps")
foreach(size IN LISTS TINTWALL_ICON_SIZES)
    set(folder "icons/hicolor/${size}x${size}/apps")
    install(FILES "${PROJECT_SOURCE_DIR}/resources/${folder}/${TINTWALL_APP_ID}.png"
            DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/${folder}")
endforeach()
install(FILES "${PROJECT_SOURCE_DIR}/packaging/copyright" "${changelog}"
        DESTINATION "${TINTWALL_DOC_DIR}")

# The program's own pages (the product page, the help page and the art page), which its About page,
# F1 and "Get more packs!" open. They are copied into the build tree's share/tintwall/site/ too,
# so that a program run from the build folder finds them the way an installed one does.
set(TINTWALL_PAGES index.html help.html style.css art/index.html)
set(TINTWALL_PAGE_SOURCES)
foreach(page IN LISTS TINTWALL_PAGES)
    list(APPEND TINTWALL_PAGE_SOURCES "${PROJECT_SOURCE_DIR}/docs/site/${page}")
endforeach()
list(APPEND TINTWALL_PAGES art/art-pack.jpg art/pack-menu.png)
list(APPEND TINTWALL_PAGE_SOURCES "${PROJECT_SOURCE_DIR}/docs/screenshots/art-pack.jpg"
     "${PROJECT_SOURCE_DIR}/docs/screenshots/pack-menu.png")
foreach(page source IN ZIP_LISTS TINTWALL_PAGES TINTWALL_PAGE_SOURCES)
    configure_file("${source}" "${PROJECT_BINARY_DIR}/${TINTWALL_SITE_DIR}/${page}" COPYONLY)
    get_filename_component(folder "${TINTWALL_SITE_DIR}/${page}" DIRECTORY)
    install(FILES "${source}" DESTINATION "${folder}")
endforeach()
