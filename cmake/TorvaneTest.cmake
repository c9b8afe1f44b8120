# Where the tests that need them can run: POSIX calls (mkfifo, mounts, file size limits,
# unistd.h), and GIO with the freedesktop.org desktop through which the programmer is found
# (as src/programmer decides). Elsewhere, Windows above all, those tests are not added.
if(UNIX)
    set(TORVANE_TEST_POSIX ON)
else()
    set(TORVANE_TEST_POSIX OFF)
endif()
if(UNIX AND NOT APPLE)
    set(TORVANE_TEST_GIO ON)
else()
    set(TORVANE_TEST_GIO OFF)
endif()

# torvane_add_test(<name> SOURCES <files...> LIBS <targets...> [DIRECTORY <dir>]
#                  [THROUGH_LINK <dir>])
# One Qt Test program, registered with CTest, run on the offscreen platform in a
# UTF-8 locale so that file names and texts behave alike on every machine, with settings of
# its own so that none of the user's (the window's language) reaches it.
# THROUGH_LINK runs it through a symbolic link of its name in that folder.
function(torvane_add_test name)
    cmake_parse_arguments(ARG "" "DIRECTORY;THROUGH_LINK" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test torvane_testsupport ${ARG_LIBS} torvane_options)
    if(ARG_DIRECTORY)
        set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ARG_DIRECTORY})
    endif()
    if(ARG_THROUGH_LINK)
        add_custom_command(TARGET ${name} POST_BUILD
            COMMAND ${CMAKE_COMMAND} -E make_directory ${ARG_THROUGH_LINK}
            COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_FILE:${name}>
                ${ARG_THROUGH_LINK}/${name})
        add_test(NAME ${name} COMMAND ${ARG_THROUGH_LINK}/${name})
    else()
        add_test(NAME ${name} COMMAND ${name})
    endif()
    set(environment QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL=C.UTF-8
        QT_LOGGING_RULES=qt.qpa.*=false
        XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/${name}-settings
        LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
        # GLib hands freed memory back to malloc at once, so a leaked GLib object shows.
        G_SLICE=always-malloc)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 300)
endfunction()

# Every tst_*.cpp of the calling folder becomes one test program linked with LIBS, but for
# those named in POSIX or GIO where that is missing.
function(torvane_add_tests_in_folder)
    cmake_parse_arguments(ARG "" "" "LIBS;POSIX;GIO" ${ARGN})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    foreach(test ${tests})
        get_filename_component(name ${test} NAME_WE)
        if((NOT TORVANE_TEST_POSIX AND name IN_LIST ARG_POSIX)
           OR (NOT TORVANE_TEST_GIO AND name IN_LIST ARG_GIO))
            message(STATUS "${name} is not built: it needs what this platform lacks")
            continue()
        endif()
        torvane_add_test(${name} SOURCES ${test} LIBS ${ARG_LIBS})
    endforeach()
endfunction()
