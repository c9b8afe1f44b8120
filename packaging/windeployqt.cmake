# Windows: after the programs are installed, windeployqt copies the Qt libraries, the
# platform and style plugins and Qt's own translations (translations\qtbase_*.qm) beside
# them, where Qt looks when no qt.conf says otherwise.
get_target_property(qmake Qt5::qmake IMPORTED_LOCATION)
get_filename_component(qt_bin ${qmake} DIRECTORY)
find_program(TORVANE_WINDEPLOYQT windeployqt HINTS ${qt_bin})
if(NOT TORVANE_WINDEPLOYQT)
    message(WARNING "windeployqt not found: an installation will lack the Qt libraries")
    return()
endif()
install(CODE "
    set(programs \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${TORVANE_INSTALL_PROGRAMDIR}\")
    execute_process(
        COMMAND \"${TORVANE_WINDEPLOYQT}\" --no-system-d3d-compiler --no-opengl-sw
            --compiler-runtime \"\${programs}/torvane.exe\" \"\${programs}/torvane-cli.exe\"
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR \"windeployqt failed: \${result}\")
    endif()
")
