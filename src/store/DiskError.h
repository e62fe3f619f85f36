#pragma once

#include "platform/FileErrorCause.h"

#include <string>

namespace vitrino {

// The German text of a cause, as the disk-error message shows it.
std::string DiskErrorCauseText(int cause);
// "Der folgende Fehler ist aufgetreten:\n<cause text>\n<path>"
std::string DiskErrorMessage(FileErrorCause cause, const std::string& path);
// Shows that message with the warning icon through the messages service.
void ShowDiskError(FileErrorCause cause, const std::string& path);

} // namespace vitrino
