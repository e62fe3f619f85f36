#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vitrino::tool {

// vitrinotool [-C DIR] [--yes] COMMAND ...: runs one command in DIR as the base directory (the
// working directory is restored afterwards). Results go to out, errors and the core's messages to
// err, all UTF-8. Returns the exit code.
int RunTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace vitrino::tool
