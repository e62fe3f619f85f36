/*
 * Decides at start-up whether the catalogue merge is due, runs it through the caller's dialog and
 * records the outcome. The registry flag and the version in the settings file are read before the
 * dialog and written only after it.
 */
#include "StartupMerge.h"

#include "CEinstellungsDatei.h"
#include "DataVersion.h"
#include "model/RebuildTables.h"
#include "platform/BaseDirectory.h"
#include "text/CaseFold.h"
#include "platform/MaintainerSource.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "res/MessageStyles.h"

namespace {

bool IsWorkingInSourceDirectory() {
    return vitrino::EqualsIgnoringCase(vitrino::GetBaseDirectory(), vitrino::GetMaintainerSourceDirectory());
}

} // namespace

StartupMergeResult RunStartupMerge(const std::function<int()>& runMergeDialog) {
    if (IsWorkingInSourceDirectory()) {
        vitrino::ShowMessage(vitrino::StringId::WarnungQuellverzeichnis);
        return StartupMergeResult::SourceDirectory;
    }
    vitrino::Registry& registry = vitrino::GetRegistry();
    const CEinstellungsDatei settings;
    const int dataVersion = GetDataVersion();
    // Either condition is enough: with data version 200, a stored 150 makes the merge due, and so
    // does a set "Update" with 200 stored.
    if (registry.GetProfileInt(vitrino::kRegistryProgramm, vitrino::kRegistryUpdate, 0) == 0 &&
        settings.Get(vitrino::settings::DataVersion) >= dataVersion)
        return StartupMergeResult::NotDue;

    const int result = runMergeDialog();
    const bool merged = result == vitrino::IDOK;
    const bool interrupted = result == vitrino::IDABORT;
    if (merged || interrupted) // an interrupted merge may have inserted some
        RebuildTables();
    if (interrupted)
        return StartupMergeResult::Interrupted;
    // Reached for each result except IDABORT, so a merge that inserted nothing is recorded as
    // well.
    settings.Set(vitrino::settings::DataVersion, dataVersion);
    registry.WriteProfileInt(vitrino::kRegistryProgramm, vitrino::kRegistryUpdate, 0);
    return merged ? StartupMergeResult::Merged : StartupMergeResult::NothingMerged;
}
