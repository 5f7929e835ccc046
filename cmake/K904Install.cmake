# `cmake --install` and `make package`: the programs in bin/, the files the program reads
# (the shipped SysInfo.Ini, the language files, the user guides) in share/k904/, where the
# installed program looks for them, and what the desktop needs to show it in its menus:
# the .desktop entry, the icon in the hicolor theme (SVG and PNG sizes) and the AppStream
# description for software centres.
include(GNUInstallDirs)

set(K904_APP_ID org.k904.Programmer)
set(K904_DATA_DIR ${CMAKE_INSTALL_DATADIR}/k904)

install(TARGETS k904 k904-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET k904-radio-sim)
    install(TARGETS k904-radio-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

set(K904_SHIPPED_FILES SysInfo.Ini English.Ini Chinese.Ini K904_English.html K904_Chinese.html)
list(TRANSFORM K904_SHIPPED_FILES PREPEND ${PROJECT_SOURCE_DIR}/resources/runtime/)
install(FILES ${K904_SHIPPED_FILES} DESTINATION ${K904_DATA_DIR})

set(desktop ${PROJECT_SOURCE_DIR}/resources/desktop)
install(FILES ${desktop}/${K904_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop}/${K904_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# the data file's type, by which file managers offer the program for its own files
install(FILES ${desktop}/${K904_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${K904_APP_ID}.xml)

# The icon is the one the program's windows show; the PNG sizes are drawn from it.
set(K904_ICON_SVG ${PROJECT_SOURCE_DIR}/src/app/icons/radio.svg)
set(K904_ICON_SIZES 16 22 24 32 48 64 128 256)
set(icon_dir ${CMAKE_BINARY_DIR}/icons/hicolor)
set(icon_pngs)
foreach(size ${K904_ICON_SIZES})
    list(APPEND icon_pngs ${icon_dir}/${size}x${size}/apps/k904.png)
endforeach()
add_custom_command(
    OUTPUT ${icon_pngs}
    COMMAND k904-iconpng ${K904_ICON_SVG} ${icon_dir} k904 ${K904_ICON_SIZES}
    DEPENDS k904-iconpng ${K904_ICON_SVG}
    COMMENT "Drawing the icon sizes")
add_custom_target(k904icons ALL DEPENDS ${icon_pngs})
install(DIRECTORY ${icon_dir} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${K904_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME k904.svg)

# The manual pages, written at build time from each program's own --help (and, for the
# command-line tool, each verb's) with a short description kept beside them, so that they
# say what the programs do. Compressed as Debian wants them.
find_program(K904_HELP2MAN help2man)
find_program(K904_GZIP gzip)
if(UNIX AND NOT APPLE AND K904_HELP2MAN AND K904_GZIP AND TARGET k904-radio-sim)
    set(man_sources ${PROJECT_SOURCE_DIR}/packaging/man)
    set(man_dir ${CMAKE_BINARY_DIR}/man)
    set(man_pages)
    add_custom_command(
        OUTPUT ${man_dir}/k904-cli-verbs.h2m
        COMMAND ${CMAKE_COMMAND} -E make_directory ${man_dir}
        COMMAND ${man_sources}/cli-verbs $<TARGET_FILE:k904-cli> ${man_dir}/k904-cli-verbs.h2m
        DEPENDS k904-cli ${man_sources}/cli-verbs
        COMMENT "Collecting the verbs of k904-cli for its manual page"
        VERBATIM)
    foreach(program k904 k904-cli k904-radio-sim)
        set(includes --include=${man_sources}/${program}.h2m)
        set(depends ${program} ${man_sources}/${program}.h2m)
        if(program STREQUAL "k904-cli")
            list(APPEND includes --include=${man_dir}/k904-cli-verbs.h2m)
            list(APPEND depends ${man_dir}/k904-cli-verbs.h2m)
        endif()
        add_custom_command(
            OUTPUT ${man_dir}/${program}.1.gz
            COMMAND ${CMAKE_COMMAND} -E make_directory ${man_dir}
            COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen
                    ${K904_HELP2MAN} --no-info --section=1 ${includes}
                    --output=${man_dir}/${program}.1 $<TARGET_FILE:${program}>
            COMMAND ${K904_GZIP} -9nf ${man_dir}/${program}.1
            DEPENDS ${depends}
            COMMENT "Writing the manual page of ${program}"
        VERBATIM)
        list(APPEND man_pages ${man_dir}/${program}.1.gz)
    endforeach()
    add_custom_target(k904manpages ALL DEPENDS ${man_pages})
    install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# What Debian asks of every package's documentation: the machine-readable copyright file
# and the changelog, made from the project's CHANGELOG.md; the project's own list of
# changes beside it.
set(K904_DEBIAN_REVISION 1)
# A placeholder project address (the reserved .example domain) until the project has a
# public one.
set(K904_MAINTAINER "K-904 programmer maintainers <maintainers@k904-programmer.example>")
set(K904_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/k904)
if(UNIX AND NOT APPLE AND K904_GZIP)
    set(doc_dir ${CMAKE_BINARY_DIR}/doc)
    add_custom_command(
        OUTPUT ${doc_dir}/changelog.Debian.gz ${doc_dir}/changelog.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${doc_dir}
        COMMAND ${PROJECT_SOURCE_DIR}/packaging/debian/changelog-from-news k904
                ${K904_DEBIAN_REVISION} ${K904_MAINTAINER} ${PROJECT_SOURCE_DIR}/CHANGELOG.md
                ${doc_dir}/changelog.Debian
        COMMAND ${K904_GZIP} -9nf ${doc_dir}/changelog.Debian
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${doc_dir}/changelog
        COMMAND ${K904_GZIP} -9nf ${doc_dir}/changelog
        DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md
                ${PROJECT_SOURCE_DIR}/packaging/debian/changelog-from-news
        COMMENT "Writing the changelogs"
        VERBATIM)
    add_custom_target(k904changelog ALL
        DEPENDS ${doc_dir}/changelog.Debian.gz ${doc_dir}/changelog.gz)
    install(FILES ${doc_dir}/changelog.Debian.gz ${doc_dir}/changelog.gz
                  ${PROJECT_SOURCE_DIR}/packaging/debian/copyright
            DESTINATION ${K904_DOC_DIR})
    # the few informational notes lintian makes on purpose, each with its reason
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/lintian-overrides
            DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME k904)
endif()

# A Debian package of the same tree under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME k904)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${K904_DEBIAN_REVISION})
set(CPACK_PACKAGE_CONTACT ${K904_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programmer for K-904 handheld two-way radios")
# Debian shows the description as it stands: lines of at most 80 columns, each starting
# with a space once CPack has written it.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Reads, edits and writes the channels and settings of K-904 16-channel\n"
    "handheld radios (UHF and VHF models) over a serial programming cable,\n"
    "keeps them as data files, checks them and prints them. Writes one data\n"
    "file into many radios at once. Includes a command-line tool and a virtual\n"
    "radio for trying it without a radio.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# the Qt plug-in that draws the SVG icons is loaded at run time, so no library names it;
# the toolkit's own Chinese texts and the browser for the user guide are welcome extras
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-translations-l10n, xdg-utils, fonts-arphic-uming, fonts-liberation2")
set(CPACK_STRIP_FILES ON)
# folders as Debian has them, whatever the umask of the one who builds the package
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
