#pragma once

#include <QImage>
#include <QSize>

#include <string>

namespace vitrino {

// A picture file decoded no larger than needed.
struct DecodedPicture {
    QImage image;   // null when the file cannot be read
    QSize fullSize; // the whole picture as shown, turned by its orientation tag
};

// Decodes the picture at path (as the file system spells it) reduced in proportion to fit box (in
// pixels) when it is larger, never enlarged, and turned by its orientation tag; the reader reduces
// while decoding, so a large photo costs no more than its thumbnail. An empty box decodes it whole.
// Anything but a regular file (a link is followed) gives a null image, as an unreadable one does.
DecodedPicture DecodePictureToFit(const std::string& path, QSize box);

} // namespace vitrino
