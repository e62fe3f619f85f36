# Lays out the folder a collector receives and installs from: OUTPUT gets vitrinosetup (SETUP),
# vitrino3 (PROGRAM), paket/vitrinodef.pak (PAKET), every picture of BILDER and every file of
# HANDBUCH. No data file is shipped: the program makes an empty one and merges the package into it.
file(REMOVE_RECURSE "${OUTPUT}")
file(MAKE_DIRECTORY "${OUTPUT}/paket" "${OUTPUT}/bilder" "${OUTPUT}/handbuch")
file(COPY "${SETUP}" "${PROGRAM}" DESTINATION "${OUTPUT}")
file(COPY "${PAKET}" DESTINATION "${OUTPUT}/paket")
file(GLOB pictures "${BILDER}/*.jpg")
if(pictures)
    file(COPY ${pictures} DESTINATION "${OUTPUT}/bilder")
endif()
file(COPY "${HANDBUCH}/" DESTINATION "${OUTPUT}/handbuch")
