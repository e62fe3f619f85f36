/*
 * Cuts a markup text from the front into tokens: each pass takes off one tag or one run of text,
 * until nothing is left or a tag stays open. Whatever stands between "<" and the next ">" goes to
 * ClassifyTag, which tries the fixed names first and then the numbered forms. Text tokens keep
 * their bytes, blanks included.
 */
#include "MarkupTokens.h"

#include "text/CaseFold.h"
#include "text/NumberText.h"

#include <array>
#include <cctype>
#include <utility>

namespace vitrino {
namespace {

// The fifth character starts a number: a digit or "-".
bool NumberFollows(std::string_view tag) {
    return tag.size() > 4 && (std::isdigit(static_cast<unsigned char>(tag[4])) || tag[4] == '-');
}

constexpr std::array<std::pair<std::string_view, MarkupTag>, 12> kNamedTags = {{
    {"<br>", MarkupTag::LineBreak},
    {"<strong>", MarkupTag::BoldOn},
    {"</strong>", MarkupTag::BoldOff},
    {"<red>", MarkupTag::RedOn},
    {"</red>", MarkupTag::RedOff},
    {"<hr>", MarkupTag::Rule},
    {"<yellowline>", MarkupTag::YellowBand},
    {"<tabx>", MarkupTag::Tab},
    {"<imgx>", MarkupTag::Image},
    {"<bmpx>", MarkupTag::Bitmap},
    {"<h1>", MarkupTag::HeadingOn},
    {"</h1>", MarkupTag::HeadingOff},
}};

} // namespace

MarkupToken ClassifyTag(std::string_view tag) {
    const std::string text(tag);
    for (const auto& [name, kind] : kNamedTags)
        if (EqualsIgnoringCase(tag, name))
            return {kind, 0, text};
    // A tag shorter than four characters gives a shorter head, which matches none of the three; a
    // match therefore means that substr(4) is in range.
    const std::string_view head = tag.substr(0, 4);
    if (EqualsIgnoringCase(head, "<tab")) {
        const int stop = LeadingIntOrZero(tag.substr(4));
        // A tab needs a stop above zero: "<tab50>" gives Tab with 50, while "<tab0>" falls through
        // to Unknown.
        if (stop > 0)
            return {MarkupTag::Tab, stop, text};
    }
    if (EqualsIgnoringCase(head, "<img") && NumberFollows(tag))
        return {MarkupTag::Image, LeadingIntOrZero(tag.substr(4)), text};
    if (EqualsIgnoringCase(head, "<bmp") && NumberFollows(tag))
        return {MarkupTag::Bitmap, LeadingIntOrZero(tag.substr(4)), text};
    return {MarkupTag::Unknown, 0, text};
}

std::vector<MarkupToken> TokenizeMarkup(std::string_view text) {
    std::vector<MarkupToken> tokens;
    while (!text.empty()) {
        if (text.front() == '<') {
            const auto close = text.find('>');
            if (close == std::string_view::npos) {
                tokens.push_back({MarkupTag::Word, 0, "[Syntax Error]"});
                break;
            }
            tokens.push_back(ClassifyTag(text.substr(0, close + 1)));
            text.remove_prefix(close + 1);
            continue;
        }
        std::size_t end = 0;
        if (text.front() == ' ') {
            end = text.find_first_not_of(' ');
        } else {
            // A word takes the blanks after it along: "ab  cd<br>" gives "ab  ", "cd" and the line
            // break.
            end = text.find_first_of("< ");
            if (end != std::string_view::npos && text[end] == ' ') {
                const auto afterBlanks = text.find_first_not_of(' ', end);
                end = afterBlanks;
            }
        }
        // npos is the largest size, so a run that reaches the end of the text gets its full length
        // here.
        end = std::min(end, text.size());
        tokens.push_back({MarkupTag::Word, 0, std::string(text.substr(0, end))});
        text.remove_prefix(end);
    }
    return tokens;
}

} // namespace vitrino
