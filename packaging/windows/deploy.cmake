# Windows: what torvane.exe needs beside it at run time. windeployqt, after the programs are
# installed, copies the Qt libraries, the platform and style plugins and the compiler's
# runtime; torvane-cli needs a part of the same (Qt Core). Qt's own Chinese texts go into
# translations\, which qt.conf names, as Qt would otherwise look in the folder it was built
# in (QLibraryInfo::TranslationsPath).
get_target_property(qmake Qt5::qmake IMPORTED_LOCATION)
get_filename_component(qt_bin ${qmake} DIRECTORY)
execute_process(COMMAND ${qmake} -query QT_INSTALL_TRANSLATIONS
    OUTPUT_VARIABLE qt_translations OUTPUT_STRIP_TRAILING_WHITESPACE)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/qt.conf DESTINATION ${TORVANE_INSTALL_PROGRAMDIR})
install(FILES ${qt_translations}/qtbase_zh_CN.qm
    DESTINATION ${TORVANE_INSTALL_PROGRAMDIR}/translations)

find_program(TORVANE_WINDEPLOYQT windeployqt HINTS ${qt_bin})
if(NOT TORVANE_WINDEPLOYQT)
    message(WARNING "windeployqt not found: an installation will lack the Qt libraries")
    return()
endif()
install(CODE "
    set(programs \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${TORVANE_INSTALL_PROGRAMDIR}\")
    execute_process(
        COMMAND \"${TORVANE_WINDEPLOYQT}\" --no-translations --no-system-d3d-compiler
            --no-opengl-sw --compiler-runtime \"\${programs}/torvane.exe\"
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR \"windeployqt failed: \${result}\")
    endif()
")
