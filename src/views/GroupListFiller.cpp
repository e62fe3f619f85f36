/*
 * Carries a built list into a group list control and its totals bar. PrepareGroupList attaches the
 * controls first; SetRowThumbnails then hands the pictures to the list and returns one image index
 * per row, which FillGroupList takes together with the same rows. Titles, rows and totals can thus
 * be filled again without making the thumbnails anew, as long as the rows and their order are
 * unchanged.
 */
#include "GroupListFiller.h"

#include "Thumbnails.h"
#include "controls/CGroupListCtrl.h"
#include "controls/CTotalsBar.h"

namespace vitrino {
namespace {

ColumnAlign AlignOf(SpaltenAusrichtung ausrichtung) {
    switch (ausrichtung) {
    case SpaltenAusrichtung::Rechts:
        return ColumnAlign::Right;
    case SpaltenAusrichtung::Mitte:
        return ColumnAlign::Centre;
    case SpaltenAusrichtung::Links:
        break;
    }
    return ColumnAlign::Left;
}

} // namespace

void PrepareGroupList(CGroupListCtrl& list, int controlId, CTotalsBar& totals, int columnCount) {
    list.AttachList(controlId);
    list.SetSingleSelection(true);
    list.SetTotalsBar(&totals);
    list.SetColumnCount(columnCount);
}

std::vector<int> SetRowThumbnails(CGroupListCtrl& list, const ListenTabelle& liste, int size) {
    ThumbnailList thumbnails(size, list.devicePixelRatio());
    std::vector<std::string> pictures;
    // The paths are gathered first so that DecodeAhead gets them in one call, before IndexOf asks
    // for the single pictures.
    for (const ListenZeile& zeile : liste.zeilen)
        if (!zeile.bild.empty())
            pictures.push_back(zeile.bild);
    thumbnails.DecodeAhead(pictures);
    std::vector<int> images;
    images.reserve(liste.zeilen.size());
    // A row without a picture still gets an entry, -1, because the indices are matched to the rows
    // by position.
    for (const ListenZeile& zeile : liste.zeilen)
        images.push_back(zeile.bild.empty() ? -1 : thumbnails.IndexOf(zeile.bild));
    // Taken only after the last IndexOf, so the list receives the images that the indices refer
    // to.
    list.SetImages(thumbnails.TakeImages());
    return images;
}

void FillGroupList(CGroupListCtrl& list, CTotalsBar& totals, const ListenTabelle& liste,
                   const std::vector<int>& images) {
    for (std::size_t column = 0; column < liste.spalten.size(); ++column)
        list.SetColumn(static_cast<int>(column), liste.spalten[column].titel,
                       AlignOf(liste.spalten[column].ausrichtung), 0);
    list.SetRows(liste.zeilen, images);
    for (std::size_t column = 0; column < liste.summen.size(); ++column)
        totals.SetText(static_cast<int>(column), liste.summen[column], column + 1 == liste.summen.size());
}

} // namespace vitrino
