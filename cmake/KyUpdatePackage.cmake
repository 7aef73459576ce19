# Makes the update package that an appliance offers: zizovedur.zip with the program and its
# install script (permissions kept), and zizovedur.zip.md5 with the lower-case digest.
#   cmake -DPROGRAM=... -DSCRIPT=... -DOUT=... -P KyUpdatePackage.cmake
set(stage ${OUT}/stage)
file(REMOVE_RECURSE ${stage})
file(MAKE_DIRECTORY ${stage})
file(COPY ${PROGRAM} ${SCRIPT} DESTINATION ${stage}
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
get_filename_component(program_name ${PROGRAM} NAME)
get_filename_component(script_name ${SCRIPT} NAME)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${OUT}/zizovedur.zip --format=zip ${program_name} ${script_name}
                WORKING_DIRECTORY ${stage} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "update package not written")
endif()
file(MD5 ${OUT}/zizovedur.zip digest)
file(WRITE ${OUT}/zizovedur.zip.md5 "${digest}\n")
file(REMOVE_RECURSE ${stage})
message(STATUS "update package: ${OUT}/zizovedur.zip ${digest}")
