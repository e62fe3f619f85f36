#include "DataVersion.h"

#include "res/StringTable.h"
#include "text/NumberText.h"

#include <algorithm>

int GetDataVersion() {
    return vitrino::LeadingIntClamped(vitrino::LoadString(vitrino::StringId::DatenVersion));
}

std::string GetVersionText() {
    std::string text = std::to_string(GetDataVersion());
    text.insert(text.size() - std::min<std::size_t>(text.size(), 2), 1, '.');
    return text;
}
