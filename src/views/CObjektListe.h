#pragma once

#include "ObjektSpalten.h"
#include "Thumbnails.h"
#include "controls/CReportListCtrl.h"
#include "model/ObjektAuswahl.h"
#include "model/VitrinoObject.h"
#include "store/CNummernTabelle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class CNameSatz;

namespace vitrino {

// A report list that selects collection objects from the object file and shows them with the columns
// of its kind, or as thumbnails in the icon view. Every row carries its object's "Nummer" as item data.
//
// Its own table holds one CNameSatz per object shown: "Nummer", "Extern" := the catalogue id, "Typ",
// "Name" := the picture file name, "Symbol" := the index of the thumbnail (-1: none).
class CObjektListe : public CReportListCtrl {
    Q_OBJECT

public:
    explicit CObjektListe(QWidget* parent = nullptr);

    // Fills the list with the objects of kind 0 to 4 (ObjektListenArt) for parent, a category's or
    // series' "Nummer". False when the list has nothing to show them with.
    bool FillByKind(int kind, std::int32_t parent = 0);
    // The same, choosing from candidates (in their order) instead of the object file: lists of several
    // kinds for one parent then share one pass (ChildrenOf).
    bool FillByKind(int kind, std::int32_t parent, std::span<const VitrinoObject> candidates);
    // Fills the list with the series and figure items matching the text (MatchesSearch). False for an
    // empty text.
    bool FillBySearch(const std::string& text);
    // Adds or updates the row of an object after it was created or changed; a new or changed picture
    // makes every thumbnail anew.
    void RefreshObject(const VitrinoObject& object);
    void RemoveObject(std::int32_t nummer);
    // Shows the icon view's thumbnails with this edge in logical pixels from now on; shown icons are
    // made anew at that size, rows and selection stay, and so does the selected icon in view (else
    // the first one in view).
    void ResizeIcons(int edge);

    int Kind() const { return m_kind; }
    // The table entry of the object, 1 if it is shown.
    int GetEntry(std::int32_t nummer, CNameSatz& entry) const;

private:
    // The view and label lines of the kind.
    void SetUpKind(int kind);
    // Empties the table and puts in an entry for every object of the object file that it selects.
    void SelectObjects(const std::function<bool(const VitrinoObject&)>& selects);
    void ClearSelection();
    // The object's entry, and the object kept for its row until the rows are filled.
    void Select(const VitrinoObject& object);
    // The rows of the selected objects with these columns (none in the icon view); false when a report
    // has no column to show them in.
    bool ShowSelection(std::span<const ObjektSpalte> columns);
    // A new entry for the object, or with replace its existing entry's "Typ" and picture name anew.
    void PutEntry(const VitrinoObject& object, bool replace);
    bool SetUpColumns();
    // Makes the thumbnails of the shown entries. Only a fill tries the pictures that failed before
    // again: a new icon size must not repeat their messages.
    enum class FailedPictures { TryAgain, Skip };
    void FillImages(FailedPictures failed);
    // The size of the thumbnails the view shows, in logical pixels.
    int ThumbnailSize() const;
    // The rows of the selected objects in the order the pass read them.
    void FillRows();
    // Writes the object's texts into row (-1: a new row at the end); returns the row.
    int PutRow(const VitrinoObject& object, int image, int row);
    // The icon view orders its items by "Typ", then "Nummer"; the report view by its first column.
    void SortRows();
    void SortIconsByTypAndNummer();
    // Every row's image from its entry, after the thumbnails were made anew.
    void ApplyEntryImages();

    CNummernTabelle m_table;
    // The objects of the last selection, kept from its pass until their rows are filled, so that a
    // fill reads the object file once.
    std::vector<VitrinoObject> m_selected;
    // The thumbnails of the selection's pictures, decoding since the pass named them, until the fill
    // takes them.
    std::unique_ptr<ThumbnailList> m_selectedThumbnails;
    int m_kind = ArtKeine;
    std::vector<ObjektSpalte> m_columns; // the enabled columns, in order
};

} // namespace vitrino
