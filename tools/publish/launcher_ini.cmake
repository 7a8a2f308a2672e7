# Writes Launcher.ini with the public half of the signing key, which is made on the first run.
execute_process(COMMAND "${PUBLISH}" key "${KEY_FILE}" OUTPUT_VARIABLE PUBLIC_KEY OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file("${CMAKE_CURRENT_LIST_DIR}/Launcher.ini.in" "${OUTPUT}" @ONLY)
file(TOUCH "${OUTPUT}")
