#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

#include <map>
#include <set>

class PaketObject;
class PaketTabelle;

namespace vitrino::demo {

// Draws the pictures of a package's entries: an emblem for a category, a badge with name and year
// for a series, a drawing of its kind in the colour of its series for an item (a little car for the
// kits of a series with assembly instructions), every one with its name underneath. Flat colours and clear
// shapes, which keep the JPEG files small.
class DemoPictures {
public:
    static constexpr QSize kSize{200, 160};
    static constexpr const char* kAllCategoriesName = "kt_all.jpg";

    explicit DemoPictures(const PaketTabelle& paket);

    QImage Draw(const PaketObject& entry) const;
    // The picture shown for all categories together: every category's emblem.
    QImage DrawAllCategories() const;

private:
    QImage DrawCategory(const PaketObject& entry) const;
    QImage DrawSeries(const PaketObject& entry) const;
    QImage DrawItem(const PaketObject& entry) const;
    QColor SeriesColour(int seriesId) const;

    const PaketTabelle& m_paket;
    std::map<int, int> m_categoryPlaces; // category id -> its place among the categories
    std::set<int> m_kitSeries;           // series with assembly instructions: their figures are kits
};

} // namespace vitrino::demo
