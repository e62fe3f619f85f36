#pragma once

#include "SetupSystem.h"

#include <QStringList>

namespace vitrino {

// "/update" anywhere in the command line, in any case.
bool IsUpdateRequested(const QStringList& arguments);

// The setup program. programFile is the running program: when an update archive is appended to it,
// the archive is unpacked into a private temporary folder, which is removed again at the end, and the
// update runs from there; otherwise the files come from the program's own folder. An update without
// a registered installation shows text 111 and ends. Returns the exit code.
int RunSetup(const QStringList& arguments, const QString& programFile, const SetupSystem& system);

} // namespace vitrino
