# Every test runs through scripts/isolate: its own private network namespace and its own
# X server, so tests run in parallel and no datagram reaches the real network.
#
#   ky_add_test(NAME SOURCES file... [LIBS target...] [WM] [CLASSROOM] [HEAVY | SERIAL]
#               [TIMEOUT seconds] [SCREEN WxH])
#
# HEAVY: the test runs a whole program against the simulated appliance and its video, so it
# counts as several of ctest's slots (KY_HEAVY_TEST_SLOTS); a few run side by side.
# SERIAL: the test measures time (how long the event loop pauses, say) and runs alone.

if(KY_SANITIZE)
    set(ky_heavy_default 3)
else()
    set(ky_heavy_default 2)
endif()
set(KY_HEAVY_TEST_SLOTS ${ky_heavy_default} CACHE STRING "ctest slots that one heavy test takes")

function(ky_add_test name)
    cmake_parse_arguments(T "WM;CLASSROOM;SERIAL;HEAVY" "TIMEOUT;SCREEN" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${T_LIBS} Qt5::Widgets Qt5::Network Qt5::Test)
    target_compile_definitions(${name} PRIVATE
        KY_SOURCE_DIR="${CMAKE_SOURCE_DIR}" KY_BINARY_DIR="${CMAKE_BINARY_DIR}")
    target_precompile_headers(${name} REUSE_FROM ky_test_pch)
    set(opts)
    if(T_WM)
        list(APPEND opts --wm)
    endif()
    if(T_SCREEN)
        list(APPEND opts --screen ${T_SCREEN})
    endif()
    add_test(NAME ${name}
             COMMAND ${CMAKE_SOURCE_DIR}/scripts/isolate ${opts} -- $<TARGET_FILE:${name}>)
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT})
    if(T_CLASSROOM)
        set_tests_properties(${name} PROPERTIES LABELS classroom)
        add_dependencies(${name} KyClassroom)
    endif()
    if(T_SERIAL)
        set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
    elseif(T_HEAVY)
        # The long ones start first, so that a fresh run with no timings of its own ends sooner.
        set_tests_properties(${name} PROPERTIES PROCESSORS ${KY_HEAVY_TEST_SLOTS} COST ${T_TIMEOUT})
    endif()
endfunction()
