# Every test runs through scripts/isolate: its own private network namespace and its own
# X server, so tests run in parallel and no datagram reaches the real network.
#
#   ky_add_test(NAME SOURCES file... [LIBS target...] [WM] [CLASSROOM] [TIMEOUT seconds] [SCREEN WxH])

function(ky_add_test name)
    cmake_parse_arguments(T "WM;CLASSROOM;SERIAL" "TIMEOUT;SCREEN" "SOURCES;LIBS" ${ARGN})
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
    endif()
endfunction()
