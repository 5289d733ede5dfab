# The test of the crash test's time limit (CrashReported.cmake): it follows QV_TIME_FACTOR when
# the test runs, whatever it was when the build folder was configured. A program that never ends
# (as one waiting in a crash dialog nobody closes) is given a base limit of 1 s under a factor of
# 3, which no build folder is configured with here: it must be ended after 3 s, and said so.
#   cmake -P CrashLimit.cmake
set(ENV{QV_TIME_FACTOR} 3)
string(TIMESTAMP start %s)
# The outer limit only keeps a crash test without one from holding this test.
execute_process(COMMAND ${CMAKE_COMMAND} -DRUNNER=sleep -DPROGRAM=infinity -DLIMIT=1
                        -P ${CMAKE_CURRENT_LIST_DIR}/CrashReported.cmake
  TIMEOUT 60 RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(TIMESTAMP end %s)
message("${output}")
math(EXPR took "${end} - ${start}")
if(status STREQUAL "0" OR NOT output MATCHES "it had not ended after 3 s" OR took LESS 3)
  message(FATAL_ERROR "expected the crash test to end a program that does not end after 3 s, failing; "
                      "got status ${status} after ${took} s")
endif()
