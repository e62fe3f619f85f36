#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vitrino {

// The tags of the markup language of the information panels.
enum class MarkupTag {
    Word, // not a tag: text to draw (also blanks and "[Syntax Error]")
    LineBreak,
    BoldOn,
    BoldOff,
    RedOn,
    RedOff,
    Rule,
    YellowBand,
    Tab,
    Image,
    Bitmap,
    HeadingOn,
    HeadingOff,
    Unknown // dropped without effect
};

struct MarkupToken {
    MarkupTag tag = MarkupTag::Word;
    int value = 0; // tab stop in pixels, image or bitmap number
    std::string text;
};

// Splits a markup text (Windows-1252) into words, blank runs and tags. A "<" without a closing ">"
// ends the text with the word "[Syntax Error]".
std::vector<MarkupToken> TokenizeMarkup(std::string_view text);

// What a tag token ("<...>") means.
MarkupToken ClassifyTag(std::string_view tag);

} // namespace vitrino
