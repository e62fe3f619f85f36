#pragma once

#include <QDir>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace vitrino {

// A display control in a typical state, on a page of its own: the gallery writes each as a PNG, and
// the tests look at each on a dark desktop and on a screen of ratio 2.
struct GalleryPage {
    const char* name;
    // Builds the page; a page that needs a file (the picture control's sample) writes it into folder.
    std::function<std::unique_ptr<QWidget>(const QDir& folder)> make;
};

const std::vector<GalleryPage>& GalleryPages();

} // namespace vitrino
