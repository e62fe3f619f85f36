#include "BundleSignature.h"
#include "UpdatePayload.h"

#include <iostream>
#include <string>
#include <string_view>

// The maintainer's tool for the internet update:
//   vitrino_signbundle keygen SECRET-KEY-FILE PUBLIC-KEY-FILE
//   vitrino_signbundle pack SETUP-PROGRAM DISTRIBUTION-FOLDER OUTPUT
//   vitrino_signbundle sign SECRET-KEY-FILE FILE        (writes FILE.sig)
//   vitrino_signbundle verify PUBLIC-KEY-FILE FILE
// Exit codes: 0 done, 1 failed, 2 wrong arguments.
int main(int argc, char** argv) {
    const std::string_view command = argc > 1 ? argv[1] : "";
    std::string error;
    if (command == "keygen" && argc == 4)
        error = vitrino::GenerateKeyPair(argv[2], argv[3]);
    else if (command == "pack" && argc == 5)
        error = vitrino::WriteUpdateBundle(argv[2], argv[3], argv[4]);
    else if (command == "sign" && argc == 4)
        error = vitrino::SignFile(argv[2], argv[3]);
    else if (command == "verify" && argc == 4)
        error = vitrino::VerifyFile(argv[2], argv[3]);
    else {
        std::cerr << "Aufruf: vitrino_signbundle keygen GEHEIM OEFFENTLICH | pack SETUP VERZEICHNIS AUSGABE"
                     " | sign GEHEIM DATEI | verify OEFFENTLICH DATEI\n";
        return 2;
    }
    if (!error.empty()) {
        std::cerr << error << '\n';
        return 1;
    }
    return 0;
}
