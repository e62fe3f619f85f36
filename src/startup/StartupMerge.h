#pragma once

#include <functional>

// How the start-up's catalogue step ended.
enum class StartupMergeResult {
    SourceDirectory, // working in the maintainer's source directory: warned, never merged
    NotDue,          // the catalogue of this data version is merged already and no new installation was made
    Merged,        // the merge ran and inserted something: the tables were rebuilt, the views need a refresh
    NothingMerged, // the merge ran (or failed) without inserting anything
    Interrupted,   // the merge stopped before it was done: the tables were rebuilt, the views need a
                   // refresh, and it is due again at the next start
};

// The last steps of start-up. In the maintainer's source directory (compared without regard to case)
// the warning "Warning, working in Source-Dir!!" is shown instead. Otherwise the merge is due when the
// registry value "Update" is set or the settings' "DataVersion" is below the data version; then
// runMergeDialog runs (IDOK: something was inserted, and the tally and name tables are rebuilt;
// IDABORT: the merge stopped part-way, the tables are rebuilt and nothing is recorded, so that the
// next start merges again); otherwise "DataVersion" := the data version and "Update" := 0 are recorded.
StartupMergeResult RunStartupMerge(const std::function<int()>& runMergeDialog);
