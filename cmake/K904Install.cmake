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

# A Debian package of the same tree under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME k904)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "K-904 programmer developers <k904@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Programmer for K-904 handheld two-way radios")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Reads, edits and writes the channels and settings of K-904 16-channel handheld radios "
    "over a serial programming cable, keeps them as data files and prints them. Includes "
    "a command-line tool and a virtual radio for trying it without a radio.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# the Qt plug-in that draws the SVG icons is loaded at run time, so no library names it;
# the toolkit's own Chinese texts and the browser for the user guide are welcome extras
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
set(CPACK_STRIP_FILES ON)
include(CPack)
