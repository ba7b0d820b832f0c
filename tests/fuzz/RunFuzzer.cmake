# SPDX-License-Identifier: GPL-3.0-or-later
# Runs FUZZER for 30 seconds on a fresh copy of SEEDS in WORK, so the committed
# corpus never grows. A crash, a sanitizer report, a leak or an input taking
# over 10 seconds fails the test and leaves the input in WORK.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus)
file(COPY ${SEEDS}/ DESTINATION ${WORK}/corpus)
execute_process(
    COMMAND ${FUZZER} -max_total_time=30 -timeout=10 -artifact_prefix=${WORK}/ ${WORK}/corpus
    RESULT_VARIABLE result ERROR_VARIABLE log)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${log}")
endif()
string(REGEX MATCH "Done [0-9]+ runs in [0-9]+ second" done "${log}")
message(STATUS "${done}")
