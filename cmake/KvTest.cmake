# kv_add_test(NAME [GUI] [LONG] [BARE_X FILTER] SOURCES ... LIBS ...)
# GUI tests get a main that creates the QApplication, and run twice: on the
# offscreen platform, and as "x11.<test>" on a virtual X server of their own
# with a window manager, where activation and focus come as on a desktop.
# The tests that FILTER (a --gtest_filter pattern) names run a third time, as
# "bare-x11.<test>", on an X server with no window manager at all, where
# nothing keeps a window above another or gives it the activation but the
# program itself.
# A discovered test takes one environment variable only (the discovery splits
# a list of them), so the sanitizers' options are built into the programs.
# No state of one test may reach the next: each test runs twice in its
# process, and every program once more as a whole, "repeat.<program>" (and
# "x11.repeat.<program>"), twice over in a random order of its tests.
# The tests of a LONG program start first, so that a parallel run does not
# wait for them at its end.
set(KV_ON_X_SERVER "${PROJECT_SOURCE_DIR}/ui/testing/on-x-server.sh")

function(kv_add_test name)
  cmake_parse_arguments(T "GUI;LONG" "BARE_X" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  if(KV_SANITIZE)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/SanitizerOptions.cpp)
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest)
  if(T_GUI)
    target_link_libraries(${name} PRIVATE uitesting)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  set(twice EXTRA_ARGS --gtest_repeat=2)
  set(shuffled --gtest_repeat=2 --gtest_shuffle)
  set(cost 0)
  if(T_LONG)
    set(cost 1000)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 ${twice}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300 COST ${cost})
  add_test(NAME repeat.${name} COMMAND $<TARGET_FILE:${name}> ${shuffled})
  set_tests_properties(repeat.${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600
    COST ${cost})
  if(T_GUI)
    # The discovery takes the program that runs each test from this property
    # as it stands at the call, so the second pass runs under the X server.
    set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR "${KV_ON_X_SERVER}")
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_PREFIX "x11." ${twice}
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb" TIMEOUT 300 COST ${cost})
    add_test(NAME x11.repeat.${name} COMMAND ${KV_ON_X_SERVER} $<TARGET_FILE:${name}> ${shuffled})
    set_tests_properties(x11.repeat.${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb" TIMEOUT 600
      COST ${cost})
    if(T_BARE_X)
      set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR "${KV_ON_X_SERVER};--wm;none")
      gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_PREFIX "bare-x11." ${twice}
        TEST_FILTER "${T_BARE_X}" PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb" TIMEOUT 300)
    endif()
  endif()
endfunction()
