#pragma once

#include <string>

// The data version: the number in string 100 (200), which names the default catalogue this build
// ships; the internet update compares it with the published one.
int GetDataVersion();
// The data version with a "." before its last two digits ("2.00" for 200).
std::string GetVersionText();
// Any data version written so ("1.50" for 150).
std::string VersionText(int version);
