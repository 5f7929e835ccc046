# k904_add_test(NAME SOURCES a.cpp ... LIBS lib ...)
# One QtTest executable, registered with CTest, run offscreen, with the fixture folder
# and the built tools known to it by absolute path.
function(k904_add_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    k904_test_target_setup(${name} ${T_LIBS})
    k904_reuse_test_headers(${name} ${T_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    # The Windows build's tests draw with the Windows platform, as the program does there
    # (under Wine on the private X display `make test-windows` starts). QtTest on Windows
    # writes to the debugger when no console is attached, as under CTest: it is told to
    # write to the output CTest reads.
    if(WIN32)
        set(environment "QT_QPA_PLATFORM=windows;QT_FORCE_STDERR_LOGGING=1")
    else()
        set(environment QT_QPA_PLATFORM=offscreen)
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 300)
endfunction()

# What every test program is compiled and linked with.
function(k904_test_target_setup name)
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARGN})
    target_compile_definitions(${name} PRIVATE
        K904_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
        K904_BIN_DIR="${K904_RUNTIME_DIR}")
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
endfunction()

# The highest Qt module `libs` reach, through our own libraries: Widgets, Gui or Core.
function(k904_qt_level out)
    set(level Core)
    set(seen "")
    set(queue ${ARGN})
    while(queue)
        list(POP_FRONT queue lib)
        if(lib IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${lib})
        if(lib STREQUAL "Qt6::Widgets" OR lib STREQUAL "Qt6::PrintSupport")
            set(level Widgets)
        elseif(lib STREQUAL "Qt6::Gui" AND NOT level STREQUAL "Widgets")
            set(level Gui)
        elseif(TARGET ${lib})
            get_target_property(imported ${lib} IMPORTED)
            if(NOT imported)
                get_target_property(more ${lib} LINK_LIBRARIES)
                if(more)
                    list(APPEND queue ${more})
                endif()
            endif()
        endif()
    endwhile()
    set(${out} ${level} PARENT_SCOPE)
endfunction()

# The test and Qt headers are parsed once for the tests of a folder that reach the same Qt
# modules: they reuse the precompiled headers of one small program built like them (in the
# same folder, since the test library's macros name it).
function(k904_reuse_test_headers name)
    if(NOT K904_PCH)
        return()
    endif()
    k904_qt_level(level ${ARGN})
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(host k904_test_headers_${folder}_${level})
    if(NOT TARGET ${host})
        set(source ${CMAKE_CURRENT_BINARY_DIR}/${host}.cpp)
        file(WRITE ${source} "int main() { return 0; }\n")
        add_executable(${host} ${source})
        k904_test_target_setup(${host} Qt6::${level})
        set(headers <QtTest> <QObject> <QString> <QByteArray> <QList> <QTemporaryDir>)
        if(level STREQUAL "Widgets")
            list(APPEND headers <QtWidgets>)
        endif()
        target_precompile_headers(${host} PRIVATE ${headers})
    endif()
    target_precompile_headers(${name} REUSE_FROM ${host})
endfunction()
