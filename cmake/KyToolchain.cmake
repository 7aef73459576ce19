# Compiler speed-ups and strictness shared by every target.
find_program(KY_CCACHE ccache)
if(KY_CCACHE)
    set(CMAKE_C_COMPILER_LAUNCHER ${KY_CCACHE})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${KY_CCACHE})
endif()

find_program(KY_MOLD mold)
if(KY_MOLD)
    add_link_options(-fuse-ld=mold)
endif()
# Each test executable carries the debug information of every module it links: compressed,
# it takes half the disk.
add_link_options(LINKER:--compress-debug-sections=zlib)
# The objects too: most of a build folder is their debug information.
add_compile_options(-gz=zlib)

option(KY_WERROR "Treat warnings as errors" ON)
add_compile_options(-Wall -Wextra -Wno-unused-parameter)
if(KY_WERROR)
    add_compile_options(-Werror)
endif()

option(KY_SANITIZE "Build with address and undefined-behaviour sanitizers" OFF)
if(KY_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# Every log line carries file, line and function, also in release builds.
add_compile_definitions(QT_MESSAGELOGCONTEXT QT_DEPRECATED_WARNINGS)
