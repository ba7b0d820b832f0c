# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a shipped translation lacks a text of the program: lupdate
# brings a copy of each .ts file up to date with the sources, and lrelease
# must then find every text finished.
#   cmake -DLUPDATE=... -DLRELEASE=... -DSOURCE_DIR=... -DWORK_DIR=... -P TranslationsComplete.cmake
file(REMOVE_RECURSE ${WORK_DIR})
file(GLOB shipped ${SOURCE_DIR}/translations/*.ts)
if(NOT shipped)
    message(FATAL_ERROR "no translations in ${SOURCE_DIR}/translations")
endif()
foreach(ts ${shipped})
    get_filename_component(name ${ts} NAME)
    file(COPY ${ts} DESTINATION ${WORK_DIR})
    execute_process(COMMAND ${LUPDATE} -no-obsolete -locations none
                            platform game catalogue switching shell -ts ${WORK_DIR}/${name}
        WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE updated ERROR_VARIABLE updated RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT updated MATCHES "\\(0 new and")
        message(FATAL_ERROR "${name} is not up to date with the program's texts:\n${updated}")
    endif()
    execute_process(COMMAND ${LRELEASE} ${WORK_DIR}/${name} -qm ${WORK_DIR}/${name}.qm
        OUTPUT_VARIABLE released ERROR_VARIABLE released RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT released MATCHES " 0 unfinished" OR released MATCHES "untranslated")
        message(FATAL_ERROR "${name} has unfinished translations:\n${released}")
    endif()
endforeach()
