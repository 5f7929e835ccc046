# k904_add_library(NAME SOURCES a.h a.cpp ... LIBS lib ...)
# One static library per source folder. Its headers are reached as "<folder>/x.h" through
# an include root of its own in the build folder, which holds only a link to this folder:
# a target sees the headers of the libraries it links and no others, so a lower layer that
# includes a higher one fails to build.
function(k904_add_library name)
    cmake_parse_arguments(L "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${L_SOURCES})
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(root ${CMAKE_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC ${L_LIBS})
    k904_precompile_qt_headers(${name})
endfunction()

# The Qt headers nearly every file includes are parsed once per target.
function(k904_precompile_qt_headers target)
    if(NOT K904_PCH)
        return()
    endif()
    get_target_property(libs ${target} LINK_LIBRARIES)
    set(headers <QString> <QByteArray> <QList> <QObject>)
    if("Qt6::Widgets" IN_LIST libs)
        list(APPEND headers <QWidget>)
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
