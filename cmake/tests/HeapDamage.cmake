# The test of the test main's heap checks (cmake/tests/TestMain.cpp): a test that writes into a
# freed block or past the end of a live one fails, and is named; damage done in the program's
# teardown fails the program; damage done before the first test fails the program, named so; a
# heap once damaged does not switch the later checks off: every later test fails, naming where the
# damage was found first; a program that damages nothing passes.
#   cmake -DRUNNER=<emulator> -DPROGRAM=<HeapDamagingProgram> -P HeapDamage.cmake
# Wine's heap checks, as scripts/test runs every test: without them such writes go unseen.
set(ENV{WINEDEBUG} -all,err+heap,warn+heap)
function(run_case test expected_status pattern)
  execute_process(COMMAND ${RUNNER} ${PROGRAM} --gtest_filter=HeapDamage.${test}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  message("${output}")
  if(NOT status STREQUAL expected_status OR NOT output MATCHES "${pattern}")
    message(FATAL_ERROR "HeapDamage.${test}: expected status ${expected_status} and \"${pattern}\", got status ${status}")
  endif()
endfunction()
run_case(None 0 "\\[  PASSED  \\] 1 test")
foreach(test WriteIntoAFreedBlock WritePastTheEndOfABlock)
  run_case(${test} 1 "A heap of the process is damaged after the test HeapDamage\\.${test}.*\\[  FAILED  \\] HeapDamage\\.${test}")
endforeach()
run_case("WriteIntoAFreedBlock:HeapDamage.None" 1
  "HeapDamage\\.WriteIntoAFreedBlock.*still damaged after the test HeapDamage\\.None, as it was found first after the test HeapDamage\\.WriteIntoAFreedBlock.*\\[  FAILED  \\] HeapDamage\\.None")
set(ENV{QV_DAMAGE_AT_START} 1)
run_case(None 1 "damaged before the first test.*still damaged after the test HeapDamage\\.None, as it was found first before the first test.*\\[  FAILED  \\] HeapDamage\\.None.*The program fails: a heap of the process was damaged before the first test")
unset(ENV{QV_DAMAGE_AT_START})
run_case(AtTheProgramsTeardown 1 "\\[  PASSED  \\] 1 test.*A heap of the process is damaged after the program's teardown")
