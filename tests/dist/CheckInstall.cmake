# Installs the build BUILD_DIR into PREFIX, first into an empty folder, then over that installation in
# use, and checks what each leaves there. PROGRAM names the program's file when the build has one.

function(install_build)
    execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                    RESULT_VARIABLE result OUTPUT_QUIET)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "cmake --install failed: ${result}")
    endif()
endfunction()

function(expect_same_file installed source)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${PREFIX}/${installed}" "${source}"
                    RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "${installed} is not ${source}")
    endif()
endfunction()

function(expect_content file content)
    file(READ "${PREFIX}/${file}" found)
    if(NOT found STREQUAL content)
        message(FATAL_ERROR "${file} holds \"${found}\" instead of \"${content}\"")
    endif()
endfunction()

file(REMOVE_RECURSE "${PREFIX}")
install_build()

if(PROGRAM AND NOT EXISTS "${PREFIX}/${PROGRAM}")
    message(FATAL_ERROR "no ${PROGRAM} in the installation")
endif()
expect_same_file(paket/vitrinodef.pak "${SOURCE_DIR}/dist/paket/vitrinodef.pak")
expect_same_file(handbuch/index.html "${SOURCE_DIR}/dist/handbuch/index.html")
expect_same_file(handbuch/tausch.html "${SOURCE_DIR}/dist/handbuch/tausch.html")
file(GLOB drawn RELATIVE "${BUILD_DIR}/dist/bilder" "${BUILD_DIR}/dist/bilder/*.jpg")
file(GLOB installed RELATIVE "${PREFIX}/bilder" "${PREFIX}/bilder/*")
list(LENGTH drawn drawnCount)
if(drawnCount LESS 100 OR NOT drawn STREQUAL installed)
    message(FATAL_ERROR "bilder/ holds other files than the ${drawnCount} drawn ones")
endif()
file(GLOB data "${PREFIX}/daten/*")
if(NOT IS_DIRECTORY "${PREFIX}/daten" OR data)
    message(FATAL_ERROR "daten/ is missing or not empty: ${data}")
endif()

# The collector's data, settings and own pictures stay; the package and the manual are renewed.
file(WRITE "${PREFIX}/daten/vitrino.dat" "Sammlung")
file(WRITE "${PREFIX}/daten/vitrino.ini" "[vitrino3]\nDataVersion=200\n")
file(WRITE "${PREFIX}/bilder/kt_all.jpg" "eigenes Bild")
file(WRITE "${PREFIX}/bilder/eigenes.jpg" "eigenes")
file(WRITE "${PREFIX}/paket/vitrinodef.pak" "alt")
file(WRITE "${PREFIX}/handbuch/index.html" "alt")
install_build()

expect_content(daten/vitrino.dat "Sammlung")
expect_content(daten/vitrino.ini "[vitrino3]\nDataVersion=200\n")
expect_content(bilder/kt_all.jpg "eigenes Bild")
expect_content(bilder/eigenes.jpg "eigenes")
expect_same_file(paket/vitrinodef.pak "${SOURCE_DIR}/dist/paket/vitrinodef.pak")
expect_same_file(handbuch/index.html "${SOURCE_DIR}/dist/handbuch/index.html")
file(REMOVE_RECURSE "${PREFIX}")
