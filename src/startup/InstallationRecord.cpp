#include "InstallationRecord.h"

#include "DataVersion.h"
#include "platform/ConfigFileRegistry.h"
#include "platform/Messages.h"
#include "res/MessageStyles.h"
#include "res/StringFormat.h"
#include "text/TextCodec.h"

namespace vitrino {
namespace {

// A read-only settings folder or a full disk must not pass for success: every later update would
// find no installation.
bool Written(int result) {
    if (result)
        return true;
    ShowMessage(FormatString(StringId::EinstellungenNichtGespeichert,
                             Cp1252FromUtf8(ConfigFileRegistry::GetFilePath())),
                message_style::kRefusal);
    return false;
}

} // namespace

bool RecordUpdate() {
    Registry& registry = GetRegistry();
    return Written(registry.WriteProfileInt(kRegistryProgramm, kRegistryUpdate, 1)) &&
           Written(registry.WriteProfileInt(kRegistryProgramm, kRegistryVersion, GetDataVersion()));
}

bool RecordInstallation(const std::string& directory) {
    return RecordUpdate() &&
           Written(GetRegistry().WriteProfileString(kRegistryProgramm, kRegistryPath, directory));
}

int RecordedVersion() {
    return GetRegistry().GetProfileInt(kRegistryProgramm, kRegistryVersion, 0);
}

} // namespace vitrino
