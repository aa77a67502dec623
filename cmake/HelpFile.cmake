# HelpFile.cmake - builds the help file Nuklidor.chm from the pages in res/help,
# and the same pages as plain HTML for any web browser.
#
#   include(${PROJECT_SOURCE_DIR}/cmake/HelpFile.cmake)  # or include(HelpFile)
#   nuklidor_add_help_file(<target> [DESTINATION <dir>]    # with cmake/ in
#                          [HTML_DESTINATION <dir>])       # CMAKE_MODULE_PATH
#
# <target> is the program's executable target; it may be defined before or
# after the call. The function adds the custom target <target>_help, built by
# default (ALL), which
#   1. copies res/help into <build dir of the caller>/nuklidor-help, turning
#      every page, the contents (.hhc), the index (.hhk) and the project (.hhp)
#      from UTF-8 into GB2312 and their "charset=utf-8" into "charset=gb2312";
#      the project's language is 0x804 (Chinese, PRC), and CHM viewers read the
#      contents, the index and the title in that language's code page;
#   2. compiles the copy with chmcmd (Debian package fp-utils) into
#      nuklidor-help/Nuklidor.chm, again whenever a file of res/help changes;
#   3. copies Nuklidor.chm beside the executable, $<TARGET_FILE_DIR:<target>>,
#      where the program's help menu looks for it;
#   4. copies the pages and the style sheet, still UTF-8, into
#      nuklidor-help-html, and from there into doc/html beside the executable.
# The source tree is never written to.
#
# DESTINATION is where install() puts Nuklidor.chm: pass the executable's own
# install destination, since the program opens the help file from its own
# folder. Default: ${CMAKE_INSTALL_BINDIR}. HTML_DESTINATION is where the HTML
# pages go. Default: ${CMAKE_INSTALL_DOCDIR}/html.
#
# After the call:
#   - the global property NUKLIDOR_HELP_FILE, and the variable of the same name
#     in the caller's scope, hold the path of the Nuklidor.chm beside the
#     executable, "$<TARGET_FILE_DIR:<target>>/Nuklidor.chm": a generator
#     expression, valid wherever those are (add_test, install(CODE), ...);
#   - the global property NUKLIDOR_HELP_TARGET holds the name <target>_help;
#   - the global property NUKLIDOR_HELP_HTML_DIR holds the folder of the HTML
#     pages in the build tree (index.html is their first page).
# tests/resources reads NUKLIDOR_HELP_FILE for its help file test, so call the
# function before that directory is added.
#
# Configuring fails with a message when chmcmd or iconv is missing.
#
# The same file, run with "cmake -P", performs steps 1, 2 and the first half of
# 4; the custom command passes it NUKLIDOR_HELP_SOURCE_DIR,
# NUKLIDOR_HELP_STAGE_DIR, NUKLIDOR_HELP_HTML_DIR, NUKLIDOR_CHMCMD and
# NUKLIDOR_ICONV.

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    cmake_minimum_required(VERSION 3.25)
endif()

set(_NUKLIDOR_HELP_MODULE "${CMAKE_CURRENT_LIST_FILE}")
get_filename_component(_NUKLIDOR_HELP_SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/../res/help" ABSOLUTE)

# Files that pass through iconv on their way to the compiler.
set(_NUKLIDOR_HELP_TEXT_EXTENSIONS .html .htm .hhc .hhk .hhp)
# Files that a browser reads; the rest (contents, index, project) only the
# CHM compiler does.
set(_NUKLIDOR_HELP_WEB_EXTENSIONS .html .htm .css .png .gif .jpg)

function(nuklidor_add_help_file target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESTINATION;HTML_DESTINATION" "")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "nuklidor_add_help_file: unknown arguments: ${arg_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT arg_DESTINATION)
        include(GNUInstallDirs)
        set(arg_DESTINATION "${CMAKE_INSTALL_BINDIR}")
    endif()
    if(NOT arg_HTML_DESTINATION)
        include(GNUInstallDirs)
        set(arg_HTML_DESTINATION "${CMAKE_INSTALL_DOCDIR}/html")
    endif()

    find_program(NUKLIDOR_CHMCMD chmcmd DOC "CHM compiler of Free Pascal")
    if(NOT NUKLIDOR_CHMCMD)
        message(FATAL_ERROR
            "chmcmd was not found, but it is needed to build the help file Nuklidor.chm.\n"
            "Install the Debian package fp-utils (scripts/install-deps.sh does), "
            "or set NUKLIDOR_CHMCMD to the program.")
    endif()
    find_program(NUKLIDOR_ICONV iconv DOC "character set converter")
    if(NOT NUKLIDOR_ICONV)
        message(FATAL_ERROR
            "iconv was not found, but it is needed to build the help file Nuklidor.chm.\n"
            "Install the Debian package libc-bin, or set NUKLIDOR_ICONV to the program.")
    endif()

    set(source_dir "${_NUKLIDOR_HELP_SOURCE_DIR}")
    if(NOT EXISTS "${source_dir}/Nuklidor.hhp")
        message(FATAL_ERROR "nuklidor_add_help_file: ${source_dir}/Nuklidor.hhp is missing")
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${source_dir}/*")

    set(stage_dir "${CMAKE_CURRENT_BINARY_DIR}/nuklidor-help")
    set(staged_file "${stage_dir}/Nuklidor.chm")
    set(html_dir "${CMAKE_CURRENT_BINARY_DIR}/nuklidor-help-html")
    set(help_file "$<TARGET_FILE_DIR:${target}>/Nuklidor.chm")
    set(help_target "${target}_help")

    add_custom_command(
        OUTPUT "${staged_file}" "${html_dir}/index.html"
        COMMAND "${CMAKE_COMMAND}"
                "-DNUKLIDOR_HELP_SOURCE_DIR=${source_dir}"
                "-DNUKLIDOR_HELP_STAGE_DIR=${stage_dir}"
                "-DNUKLIDOR_HELP_HTML_DIR=${html_dir}"
                "-DNUKLIDOR_CHMCMD=${NUKLIDOR_CHMCMD}"
                "-DNUKLIDOR_ICONV=${NUKLIDOR_ICONV}"
                -P "${_NUKLIDOR_HELP_MODULE}"
        DEPENDS ${sources} "${_NUKLIDOR_HELP_MODULE}"
        COMMENT "Compiling the help file Nuklidor.chm"
        VERBATIM)

    add_custom_target("${help_target}" ALL
        COMMAND "${CMAKE_COMMAND}" -E make_directory "$<TARGET_FILE_DIR:${target}>"
        COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${staged_file}" "${help_file}"
        COMMAND "${CMAKE_COMMAND}" -E rm -rf "$<TARGET_FILE_DIR:${target}>/doc/html"
        COMMAND "${CMAKE_COMMAND}" -E copy_directory "${html_dir}" "$<TARGET_FILE_DIR:${target}>/doc/html"
        DEPENDS "${staged_file}" "${html_dir}/index.html"
        SOURCES ${sources}
        COMMENT "Placing Nuklidor.chm and the HTML help beside ${target}"
        VERBATIM)
    set_property(TARGET "${help_target}" APPEND PROPERTY ADDITIONAL_CLEAN_FILES
        "${help_file}" "${stage_dir}" "${html_dir}" "$<TARGET_FILE_DIR:${target}>/doc/html")

    install(FILES "${staged_file}" DESTINATION "${arg_DESTINATION}")
    install(DIRECTORY "${html_dir}/" DESTINATION "${arg_HTML_DESTINATION}")

    set_property(GLOBAL PROPERTY NUKLIDOR_HELP_FILE "${help_file}")
    set_property(GLOBAL PROPERTY NUKLIDOR_HELP_TARGET "${help_target}")
    set_property(GLOBAL PROPERTY NUKLIDOR_HELP_HTML_DIR "${html_dir}")
    set(NUKLIDOR_HELP_FILE "${help_file}" PARENT_SCOPE)
endfunction()

# Steps 1 and 2, at build time.
function(_nuklidor_compile_help_file)
    foreach(name NUKLIDOR_HELP_SOURCE_DIR NUKLIDOR_HELP_STAGE_DIR NUKLIDOR_HELP_HTML_DIR
                 NUKLIDOR_CHMCMD NUKLIDOR_ICONV)
        if(NOT ${name})
            message(FATAL_ERROR "HelpFile.cmake: ${name} is not set")
        endif()
    endforeach()
    set(source_dir "${NUKLIDOR_HELP_SOURCE_DIR}")
    set(stage_dir "${NUKLIDOR_HELP_STAGE_DIR}")

    set(html_dir "${NUKLIDOR_HELP_HTML_DIR}")
    file(REMOVE_RECURSE "${stage_dir}" "${html_dir}")
    file(MAKE_DIRECTORY "${stage_dir}" "${html_dir}")

    file(GLOB_RECURSE files RELATIVE "${source_dir}" "${source_dir}/*")
    foreach(file IN LISTS files)
        set(from "${source_dir}/${file}")
        set(to "${stage_dir}/${file}")
        get_filename_component(to_dir "${to}" DIRECTORY)
        file(MAKE_DIRECTORY "${to_dir}")
        get_filename_component(extension "${file}" LAST_EXT)
        string(TOLOWER "${extension}" extension)
        # The browser's copy: the very same pages, left in UTF-8.
        if(extension IN_LIST _NUKLIDOR_HELP_WEB_EXTENSIONS)
            get_filename_component(html_to_dir "${html_dir}/${file}" DIRECTORY)
            file(MAKE_DIRECTORY "${html_to_dir}")
            file(COPY_FILE "${from}" "${html_dir}/${file}")
        endif()
        if(NOT extension IN_LIST _NUKLIDOR_HELP_TEXT_EXTENSIONS)
            file(COPY_FILE "${from}" "${to}")
            continue()
        endif()
        file(READ "${from}" text)
        string(REGEX REPLACE "charset=[Uu][Tt][Ff]-8" "charset=gb2312" text "${text}")
        file(WRITE "${to}.utf-8" "${text}")
        execute_process(
            COMMAND "${NUKLIDOR_ICONV}" -f UTF-8 -t GB2312 "${to}.utf-8"
            OUTPUT_FILE "${to}"
            ERROR_VARIABLE error
            RESULT_VARIABLE result)
        file(REMOVE "${to}.utf-8")
        if(NOT result EQUAL 0)
            message(FATAL_ERROR
                "${from}: cannot be converted to GB2312 (${error}). "
                "Write characters outside GB2312 as HTML entities, such as &sup2; or &minus;.")
        endif()
    endforeach()

    execute_process(
        COMMAND "${NUKLIDOR_CHMCMD}" Nuklidor.hhp
        WORKING_DIRECTORY "${stage_dir}"
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output
        RESULT_VARIABLE result)
    # chmcmd reports broken links and missing files as warnings but still
    # succeeds; a help file with holes in it is not worth shipping.
    string(REGEX MATCHALL "(Warning|Error)[^\n]*" problems "${output}")
    if(NOT result EQUAL 0 OR problems OR NOT EXISTS "${stage_dir}/Nuklidor.chm")
        file(REMOVE "${stage_dir}/Nuklidor.chm")
        message(FATAL_ERROR "chmcmd failed to compile the help file:\n${output}")
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    _nuklidor_compile_help_file()
endif()
