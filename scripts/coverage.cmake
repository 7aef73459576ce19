# Read by the coverage preset at project(): counters also from processes that end by _exit or
# SIGTERM (see coverage-dump.c).
add_library(ky_coverage_dump STATIC ${CMAKE_CURRENT_LIST_DIR}/coverage-dump.c)
set_target_properties(ky_coverage_dump PROPERTIES POSITION_INDEPENDENT_CODE ON)
link_libraries(ky_coverage_dump)
string(APPEND CMAKE_EXE_LINKER_FLAGS " -Wl,--wrap=_exit -Wl,--undefined=ky_coverage_anchor")
