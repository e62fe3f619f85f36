# Writes the demo catalogue with GENERATOR into OUTPUT and fails unless it equals SHIPPED byte for byte.
execute_process(COMMAND "${GENERATOR}" paket "${OUTPUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the generator failed: ${result}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${SHIPPED}" "${OUTPUT}" RESULT_VARIABLE differs)
if(differs)
    message(FATAL_ERROR "${SHIPPED} is not the generator's output; run the target regenerate_demo_paket")
endif()
