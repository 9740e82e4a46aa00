# A first run on a fresh data folder (the splash asks for the language and
# stores that it did), then a later run with the flags in ARGS (a list): its
# terminal output must match every regular expression in EXPECT (a list).
file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND ${PROGRAM} --data-dir ${DATA} --headless --frames 200 RESULT_VARIABLE first)
if(NOT first EQUAL 0)
  message(FATAL_ERROR "the first run failed (${first})")
endif()
execute_process(COMMAND ${PROGRAM} --data-dir ${DATA} --headless --verbose ${ARGS}
                RESULT_VARIABLE second OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT second EQUAL 0)
  message(FATAL_ERROR "the later run failed (${second}): ${err}")
endif()
string(APPEND out "${err}")  # the log may go to either stream
foreach(expected ${EXPECT})
  if(NOT out MATCHES "${expected}")
    message(FATAL_ERROR "the later run never logged '${expected}'")
  endif()
endforeach()
message("the later run went as expected")
