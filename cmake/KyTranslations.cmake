# Each module keeps five .ts files. At build time copies of them are refreshed from the
# module's sources, any text without a finished translation fails the build, and one
# catalogue per language is released and embedded.

set(KY_LANGUAGES zh_CN en_US it_IT ja_JP ko_KR)

function(ky_add_translations target)
    get_property(modules GLOBAL PROPERTY KY_TS_MODULES)
    set(trdir ${CMAKE_BINARY_DIR}/translations)
    set(all_copies)
    set(stamps)
    foreach(entry IN LISTS modules)
        string(REPLACE "|" ";" parts "${entry}")
        list(GET parts 0 mod)
        list(GET parts 1 dir)
        file(GLOB_RECURSE mod_srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
        set(copies)
        set(origs)
        foreach(lang IN LISTS KY_LANGUAGES)
            set(orig ${dir}/translations/${mod}_${lang}.ts)
            if(NOT EXISTS ${orig})
                message(FATAL_ERROR "${orig} is missing: every module has all five catalogues")
            endif()
            list(APPEND origs ${orig})
            list(APPEND copies ${trdir}/${mod}_${lang}.ts)
        endforeach()
        set(stamp ${trdir}/${mod}.checked)
        add_custom_command(
            OUTPUT ${stamp}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${trdir}
            COMMAND ${CMAKE_COMMAND} -E copy ${origs} ${trdir}
            COMMAND Qt5::lupdate -silent -no-obsolete -locations none ${dir} -ts ${copies}
            COMMAND ${CMAKE_COMMAND} -DFILES="${copies}" -P ${CMAKE_SOURCE_DIR}/cmake/KyCheckTs.cmake
            COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
            DEPENDS ${origs} ${mod_srcs} ${CMAKE_SOURCE_DIR}/cmake/KyCheckTs.cmake
            COMMENT "Checking catalogues of ${mod}"
            VERBATIM)
        list(APPEND stamps ${stamp})
        list(APPEND all_copies ${copies})
    endforeach()

    set(qrc ${trdir}/KyNvrGuiTrans.qrc)
    set(qrc_text "<RCC>\n  <qresource prefix=\"/KyPageMainTrans/trans\">\n")
    set(qms)
    foreach(lang IN LISTS KY_LANGUAGES)
        set(lang_ts)
        foreach(c IN LISTS all_copies)
            if(c MATCHES "_${lang}\\.ts$")
                list(APPEND lang_ts ${c})
            endif()
        endforeach()
        set(qm ${trdir}/KyNvrGui_${lang}.qm)
        add_custom_command(
            OUTPUT ${qm}
            COMMAND Qt5::lrelease -silent ${lang_ts} -qm ${qm}
            DEPENDS ${stamps}
            COMMENT "Releasing catalogue ${lang}"
            VERBATIM)
        list(APPEND qms ${qm})
        string(APPEND qrc_text "    <file>KyNvrGui_${lang}.qm</file>\n")
    endforeach()
    string(APPEND qrc_text "  </qresource>\n</RCC>\n")
    file(WRITE ${qrc}.in "${qrc_text}")
    configure_file(${qrc}.in ${qrc} COPYONLY)

    set(rcc_cpp ${trdir}/qrc_KyNvrGuiTrans.cpp)
    add_custom_command(
        OUTPUT ${rcc_cpp}
        COMMAND Qt5::rcc --name KyNvrGuiTrans --output ${rcc_cpp} ${qrc}
        DEPENDS ${qrc} ${qms}
        WORKING_DIRECTORY ${trdir}
        VERBATIM)
    add_library(${target} STATIC ${rcc_cpp})
    target_link_libraries(${target} PUBLIC Qt5::Core)
    string(LENGTH "qInitResources_KyNvrGuiTrans" len)
    target_link_options(${target} INTERFACE "LINKER:--undefined=_Z${len}qInitResources_KyNvrGuiTransv")
endfunction()
