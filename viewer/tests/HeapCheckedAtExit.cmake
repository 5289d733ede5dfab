# The test of the viewer's heap check at its exit, which the tests' environment asks for: the
# real viewer, with a plug-in that closes it once started, ends with 0 when its heap is intact,
# and with the system's heap-corruption status and a word on its standard error when the
# plug-in wrote into a freed block.
#   cmake -DRUNNER=<emulator> -DVIEWER=<viewer> -DPLUGIN=<plug-in> -DINI=<settings file> -P HeapCheckedAtExit.cmake
set(ENV{WINEDEBUG} -all,err+heap,warn+heap)
set(ENV{QV_CHECK_HEAP_AT_EXIT} 1)
# Windows paths: the viewer takes a leading slash for a switch.
foreach(path INI PLUGIN)
  string(REPLACE "/" "\\" ${path}_WIN "Z:${${path}}")
endforeach()
function(run_viewer damage expected_status pattern)
  set(ENV{QV_TEST_DAMAGE_HEAP} ${damage})
  file(REMOVE ${INI})
  execute_process(COMMAND ${RUNNER} ${VIEWER} /h /se /i ${INI_WIN} /pf ${PLUGIN_WIN}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  message("${output}")
  if(NOT status STREQUAL expected_status OR NOT output MATCHES "${pattern}")
    message(FATAL_ERROR "damage ${damage}: expected status ${expected_status} and \"${pattern}\", got status ${status}")
  endif()
endfunction()
run_viewer(0 0 "")
# 0xC0000374, STATUS_HEAP_CORRUPTION, of which the host sees the low 8 bits.
run_viewer(1 116 "A heap of the process is damaged at its exit")
