# kv_add_test(NAME [GUI] SOURCES ... LIBS ...)
# GUI tests get a main that creates the QApplication on the offscreen platform.
# A discovered test takes one environment variable only (the discovery splits
# a list of them), so the sanitizers' options are built into the programs.
function(kv_add_test name)
  cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS" ${ARGN})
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
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()
