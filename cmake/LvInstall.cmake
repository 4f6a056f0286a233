# What `cmake --install` puts where: the program and its command-line tools, the desktop
# entry, icons, AppStream metainfo, manual pages and help pages, and the program's modules.
# koyomi installs itself (koyomi/CMakeLists.txt).
foreach(program Lorvane lvcal lvcal-pdf)
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
endforeach()
# The program's modules are private to it: a folder of its own, out of the linker's search
# path; the program finds them from its own folder.
foreach(module IN LISTS LV_MODULES)
    install(TARGETS ${module} LIBRARY DESTINATION ${LV_MODULEDIR})
endforeach()
# lvcal --ics runs lvcal-ics, which is no command of its own.
if(TARGET lvcal-ics)
    install(TARGETS lvcal-ics RUNTIME DESTINATION ${LV_HELPERDIR})
endif()

set(lv_resources ${PROJECT_SOURCE_DIR}/app/resources)
set(lv_docdir ${CMAKE_INSTALL_DATADIR}/doc/lorvane)
install(FILES ${lv_resources}/lorvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${lv_resources}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${lv_resources}/jp.lorvane.Lorvane.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${lv_resources}/help/ DESTINATION ${lv_docdir}/html)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright DESTINATION ${lv_docdir})

# Manual pages and the changelog go out compressed, as Debian's tools expect
# (-n: no name or time stamp, so the package is reproducible).
set(lv_compressed)
function(lv_compress source destination)
    file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${source})
    set(output ${PROJECT_BINARY_DIR}/compressed/${name}.gz)
    get_filename_component(folder ${output} DIRECTORY)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${source} ${output}
        DEPENDS ${source} VERBATIM)
    install(FILES ${output} DESTINATION ${destination} ${ARGN})
    set(lv_compressed ${lv_compressed} ${output} PARENT_SCOPE)
endfunction()
foreach(page Lorvane.1 lvcal.1)
    lv_compress(${PROJECT_SOURCE_DIR}/doc/man/${page} ${CMAKE_INSTALL_MANDIR}/man1)
    lv_compress(${PROJECT_SOURCE_DIR}/doc/man/ja/${page} ${CMAKE_INSTALL_MANDIR}/ja/man1)
endforeach()
# lvcal-pdf is lvcal's PDF mode, documented in lvcal's page.
if(TARGET lvcal-pdf)
    foreach(folder man1 ja/man1)
        set(link ${PROJECT_BINARY_DIR}/compressed/${folder}/lvcal-pdf.1.gz)
        file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/compressed/${folder})
        file(CREATE_LINK lvcal.1.gz ${link} SYMBOLIC)
        install(FILES ${link} DESTINATION ${CMAKE_INSTALL_MANDIR}/${folder})
    endforeach()
endif()
lv_compress(${PROJECT_SOURCE_DIR}/packaging/debian/changelog ${lv_docdir})
add_custom_target(lv_compressed_docs ALL DEPENDS ${lv_compressed})
