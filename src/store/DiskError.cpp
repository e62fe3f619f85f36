#include "DiskError.h"

#include "platform/Messages.h"
#include "res/MessageStyles.h"
#include "res/StringFormat.h"
#include "text/TextCodec.h"

namespace vitrino {
namespace {

// The texts of the causes follow each other in the order of the cause codes.
constexpr int kCauseCount = static_cast<int>(StringId::DiskFehlerHinterDateiende) -
                            static_cast<int>(StringId::DiskFehlerKeineInformation) + 1;

} // namespace

std::string DiskErrorCauseText(int cause) {
    if (cause >= 0 && cause < kCauseCount)
        return LoadString(StringId::DiskFehlerKeineInformation + cause);
    return FormatString(StringId::DiskFehlerNummer, cause);
}

std::string DiskErrorMessage(FileErrorCause cause, const std::string& path) {
    // File system paths are UTF-8; the message is Windows-1252 like every text of the program.
    return FormatString(StringId::DiskFehlerMeldung, DiskErrorCauseText(static_cast<int>(cause)),
                        Cp1252FromUtf8(path));
}

void ShowDiskError(FileErrorCause cause, const std::string& path) {
    ShowMessage(DiskErrorMessage(cause, path), message_style::kRefusal);
}

} // namespace vitrino
