#pragma once

#include "platform/OsResult.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace vitrino {

// The copy of the program files from the setup's source folder into the installation: the program,
// the package and the manual are replaced; the collector's data file and every picture already
// there are kept, new pictures are added. The program is installed with mode 0755 whatever the
// source's.
class CProgramFileCopy {
public:
    // Everything from the one folder, as a distribution folder holds it.
    CProgramFileCopy(std::filesystem::path source, std::filesystem::path target);
    // The program from its own folder and the rest from source, as a system package keeps them apart.
    CProgramFileCopy(std::filesystem::path programSource, std::filesystem::path source,
                     std::filesystem::path target);

    // The progress range: one step for the program, the package and the data file each, one per
    // picture and one per manual file.
    int StepCount() const;

    // Copies in that order, calling position with the step number before each step, then flushes
    // the copies to the disk together. Stops at the first failed copy with its errno; the data file's
    // copy is not checked, a kept file counts as copied.
    OsResult Run(const std::function<void(int)>& position) const;

private:
    struct Step {
        std::filesystem::path from;
        std::filesystem::path to;
        bool overwrite;
        bool checked;
        std::optional<mode_t> mode = std::nullopt; // else the source's, writable for the owner
    };
    std::vector<Step> Steps() const;

    std::filesystem::path m_programSource;
    std::filesystem::path m_source;
    std::filesystem::path m_target;
};

} // namespace vitrino
