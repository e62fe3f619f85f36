#pragma once

#include <QFontMetrics>
#include <QRect>

#include <optional>
#include <string>
#include <string_view>

namespace vitrino {

// A caption's text split at its first line feed into a bold title and the rest; a second line
// feed right after the first asks for the two-line form.
struct CaptionParts {
    std::string title;
    std::string rest;
    bool twoLine = false;
};

CaptionParts SplitCaption(std::string_view text);

struct CaptionGeometry {
    QRect title; // the title's box (bottom-aligned in the one-line form)
    QRect rest;  // the rest's box (bottom-aligned one pixel above the title's bottom in the one-line form)
};

// Where a caption bar of this client rectangle draws its two parts.
CaptionGeometry ComputeCaptionGeometry(const QRect& client, const CaptionParts& parts,
                                       const QFontMetrics& titleFont, const QFontMetrics& secondFont);

// The etched rule of a group header: from 5 pixels right of the text to the right edge, when the
// space right of the text is more than 5 pixels. Returns the rule's first and last x.
std::optional<std::pair<int, int>> GroupHeaderRule(int textRight, int clientRight);

} // namespace vitrino
