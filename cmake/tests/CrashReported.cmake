# The test of a test program that crashes (cmake/tests/CrashingProgram.cpp): it must end at once,
# failing, with Wine's notice of the crash in its output. A crash dialog that waits for someone to
# close it keeps the program running until the test's time limit, which fails this test too.
# Where Wine runs natively its debugger adds the report (exception, registers, backtrace). Where
# the programs run emulated (QV_EMULATED=1, set by scripts/wine-env) the debugger cannot attach
# and shows no crash dialog whatever the prefix says: there this test cannot fail, and it says it
# is skipped (the line ctest's SKIP_REGULAR_EXPRESSION for it looks for). Natively, a debugger
# that cannot attach fails it.
# The time limit only keeps a program waiting in that dialog from holding the run for long. It
# scales as the tests' own waits do, with the machine the test runs on (QV_TIME_FACTOR when it
# runs, scripts/wine-env), not the one the build folder was configured on. LIMIT: its base, in
# seconds (120).
#   cmake -DRUNNER=<emulator> -DPROGRAM=<crashing program> [-DLIMIT=<seconds>] -P CrashReported.cmake
if(NOT DEFINED LIMIT)
  set(LIMIT 120)
endif()
set(factor "$ENV{QV_TIME_FACTOR}")
if(NOT factor MATCHES "^[1-9][0-9]?$")
  set(factor 1)
endif()
math(EXPR limit "${LIMIT} * ${factor}")
execute_process(COMMAND ${RUNNER} ${PROGRAM} TIMEOUT ${limit}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(NOT status MATCHES "^-?[0-9]+$")
  message(FATAL_ERROR "expected the crash to end the program at once; it had not ended after ${limit} s (${status})")
endif()
if(status STREQUAL "0" OR NOT output MATCHES "crashing on purpose" OR NOT output MATCHES "wine: Unhandled")
  message(FATAL_ERROR "expected the crash to fail the program with Wine's report, got status ${status}")
endif()
if("$ENV{QV_EMULATED}" STREQUAL "1" AND output MATCHES "Can't attach process")
  message("Skipped: Wine's debugger cannot attach to a program here (32-bit code emulated), so it never "
          "shows its crash dialog: whether the tests' prefixes keep a crash from waiting in that dialog "
          "cannot be seen on this machine")
  return()
endif()
if(NOT output MATCHES "Backtrace:")
  message(FATAL_ERROR "expected Wine's debugger to report the crash, got status ${status}")
endif()
