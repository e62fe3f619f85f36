#include "BundleSignature.h"
#include "UpdatePayload.h"

#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kUsage =
    "Aufruf: vitrino_signbundle keygen [--ersetzen] GEHEIM OEFFENTLICH | pack SETUP VERZEICHNIS AUSGABE"
    " | sign GEHEIM DATEI VERSIONSDATEI | verify OEFFENTLICH DATEI VERSIONSDATEI";

} // namespace

// The maintainer's tool for the internet update:
//   vitrino_signbundle keygen [--ersetzen] SECRET-KEY-FILE PUBLIC-KEY-FILE
//   vitrino_signbundle pack SETUP-PROGRAM DISTRIBUTION-FOLDER OUTPUT
//   vitrino_signbundle sign SECRET-KEY-FILE FILE VERSION-FILE   (writes FILE.sig)
//   vitrino_signbundle verify PUBLIC-KEY-FILE FILE VERSION-FILE
// The version file is the one published beside the bundle ("vitrino3 /version" writes it); the
// signature names its version. Exit codes: 0 done, 1 failed, 2 wrong arguments.
int main(int argc, char** argv) {
    const std::string_view command = argc > 1 ? argv[1] : "";
    const bool replace = argc > 2 && std::string_view(argv[2]) == "--ersetzen";
    std::string error;
    if (command == "keygen" && argc == 4 + replace) {
        error =
            vitrino::GenerateKeyPair(argv[2 + replace], argv[3 + replace],
                                     replace ? vitrino::ExistingKey::Replace : vitrino::ExistingKey::Refuse);
    } else if (command == "pack" && argc == 5) {
        error = vitrino::WriteUpdateBundle(argv[2], argv[3], argv[4]);
    } else if (command == "sign" && argc == 5) {
        if (const std::optional<int> version = vitrino::ReadVersionFile(argv[4], error))
            error = vitrino::SignFile(argv[2], argv[3], *version);
    } else if (command == "verify" && argc == 5) {
        if (const std::optional<int> version = vitrino::ReadVersionFile(argv[4], error))
            error = vitrino::VerifyFile(argv[2], argv[3], *version);
    } else {
        std::cerr << kUsage << '\n';
        return 2;
    }
    if (!error.empty()) {
        std::cerr << error << '\n';
        return 1;
    }
    return 0;
}
