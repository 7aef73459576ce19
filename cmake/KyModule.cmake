# One library a folder. A module sees its own folder, its generated headers and the public
# headers of the modules it names in DEPENDS; nothing else, so an include that reaches up a
# layer does not compile.
#
#   ky_add_module(NAME FOLDER DIR [DEPENDS mod...] [QT Widgets...] [LIBS target...] [PCH Core|Widgets])
#
# Sources are every .cpp/.h under DIR (except translations/). A .qrc in DIR is compiled in and
# linked whole, and translations/*.ts feed the program's catalogues.

set(KY_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
set(KY_PCH_ANCHOR ${CMAKE_CURRENT_LIST_DIR}/pch.cpp)

function(ky_add_module name)
    cmake_parse_arguments(M "" "DIR;PCH" "DEPENDS;QT;LIBS" ${ARGN})
    if(NOT M_DIR)
        set(M_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${M_DIR}/*.cpp ${M_DIR}/*.h)
    file(GLOB qrcs CONFIGURE_DEPENDS ${M_DIR}/*.qrc)
    set(rcc_sources)
    foreach(qrc IN LISTS qrcs)
        get_filename_component(qrc_name ${qrc} NAME_WE)
        qt5_add_resources(rcc_sources ${qrc})
        # The resource's static initialiser lives in an archive member that nothing
        # references; ask the linker to pull it into every program that uses the module.
        string(LENGTH "qInitResources_${qrc_name}" len)
        set_property(GLOBAL APPEND PROPERTY KY_RESOURCE_SYMBOLS "_Z${len}qInitResources_${qrc_name}v")
        list(APPEND rcc_links "LINKER:--undefined=_Z${len}qInitResources_${qrc_name}v")
    endforeach()

    add_library(${name} STATIC ${srcs} ${rcc_sources})
    target_include_directories(${name} PUBLIC ${M_DIR} ${KY_GENERATED_DIR}/${name})
    set(qt_libs Qt5::Core)
    foreach(q IN LISTS M_QT)
        list(APPEND qt_libs Qt5::${q})
    endforeach()
    target_link_libraries(${name} PUBLIC ${M_DEPENDS} ${qt_libs} ${M_LIBS})
    if(rcc_links)
        target_link_options(${name} INTERFACE ${rcc_links})
    endif()

    # Modules share two precompiled headers: one each would cost some hundred megabytes of
    # disk per module and per build.
    if(M_PCH STREQUAL "Widgets")
        if(NOT TARGET ky_pch_widgets)
            add_library(ky_pch_widgets STATIC ${KY_PCH_ANCHOR})
            target_link_libraries(ky_pch_widgets PUBLIC Qt5::Widgets Qt5::Network)
            target_precompile_headers(ky_pch_widgets PRIVATE <QtWidgets> <QtNetwork> <QJsonObject> <QJsonArray> <QJsonDocument>)
        endif()
        target_precompile_headers(${name} REUSE_FROM ky_pch_widgets)
    elseif(M_PCH STREQUAL "Core")
        if(NOT TARGET ky_pch_core)
            add_library(ky_pch_core STATIC ${KY_PCH_ANCHOR})
            target_link_libraries(ky_pch_core PUBLIC Qt5::Core)
            target_precompile_headers(ky_pch_core PRIVATE <QtCore> <QJsonObject> <QJsonArray> <QJsonDocument>)
        endif()
        target_precompile_headers(${name} REUSE_FROM ky_pch_core)
    endif()

    file(GLOB ts_files CONFIGURE_DEPENDS ${M_DIR}/translations/*.ts)
    if(ts_files)
        set_property(GLOBAL APPEND PROPERTY KY_TS_FILES ${ts_files})
        set_property(GLOBAL APPEND PROPERTY KY_TS_MODULES "${name}|${M_DIR}")
    endif()
endfunction()
