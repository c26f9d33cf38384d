# Compiles the help project SOURCE/NAME.hhp with CHMCMD in the folder STAGING and copies the
# result to OUTPUT. chmcmd reports a broken project but still exits 0, so the result is
# checked here.
file(REMOVE_RECURSE ${STAGING})
file(COPY ${SOURCE}/ DESTINATION ${STAGING})
execute_process(COMMAND ${CHMCMD} --no-html-scan ${NAME}.hhp
                WORKING_DIRECTORY ${STAGING}
                OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR log MATCHES "corrupt|[Ee]rror" OR NOT EXISTS ${STAGING}/${NAME}.chm)
  message(FATAL_ERROR "chmcmd could not compile ${NAME}.hhp:\n${log}")
endif()
file(COPY_FILE ${STAGING}/${NAME}.chm ${OUTPUT})
