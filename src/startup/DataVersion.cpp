/*
 * Reads the data version from a string resource and sets a point before the last two digits.
 */
#include "DataVersion.h"

#include "res/StringTable.h"
#include "text/NumberText.h"

#include <algorithm>

int GetDataVersion() {
    return vitrino::LeadingIntClamped(vitrino::LoadString(vitrino::StringId::DatenVersion));
}

std::string GetVersionText() {
    return VersionText(GetDataVersion());
}

std::string VersionText(int version) {
    std::string text = std::to_string(version);
    // A one-digit version gets the point in front: 5 gives ".5".
    text.insert(text.size() - std::min<std::size_t>(text.size(), 2), 1, '.');
    return text;
}
