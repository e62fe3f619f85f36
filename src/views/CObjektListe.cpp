/*
 * Fills a list control, as a report or as icons, with objects chosen by kind, from given
 * candidates or by a search. The Fill methods set the view mode, collect matches through Select
 * and end in ShowSelection, which sets up columns and images, then writes the rows and sorts them.
 * m_table keeps one entry per object with its picture name and, in Symbol, the index of its
 * thumbnail; rows carry the "Nummer" as item data, which links them to that table. RefreshObject
 * and RemoveObject later change table and rows together without a new selection.
 */
#include "CObjektListe.h"

#include "model/VitrinoObject.h"
#include "platform/Messages.h"
#include "res/MessageStyles.h"
#include "res/StringTable.h"
#include "store/CNameSatz.h"
#include "text/CaseFold.h"

#include <algorithm>
#include <tuple>

namespace vitrino {
namespace {

constexpr int kSmallIconSize = 16;
// Shown for a report list that has no columns to fill; not a text of the string table.
constexpr std::string_view kKeineSpalten = "No Fields";

} // namespace

CObjektListe::CObjektListe(QWidget* parent) : CReportListCtrl(parent) {}

int CObjektListe::GetEntry(std::int32_t nummer, CNameSatz& entry) const {
    return m_table.FindByNummer(nummer, &entry);
}

bool CObjektListe::FillByKind(int kind, std::int32_t parent) {
    SetUpKind(kind);
    // Goes through all stored objects; the overload below tests just the candidates it is given.
    SelectObjects(
        [kind, parent](const VitrinoObject& object) { return BelongsToKind(kind, parent, object); });
    return ShowSelection(ColumnsOfKind(kind));
}

bool CObjektListe::FillByKind(int kind, std::int32_t parent, std::span<const VitrinoObject> candidates) {
    SetUpKind(kind);
    ClearSelection();
    for (const VitrinoObject& object : candidates)
        if (BelongsToKind(kind, parent, object))
            Select(object);
    return ShowSelection(ColumnsOfKind(kind));
}

void CObjektListe::SetUpKind(int kind) {
    m_kind = kind;
    SetIconView(IsIconKind(kind));
    // A figure's label ends in its count, which a cut after two lines would hide.
    SetIconTextLines(kind == ArtSerienFiguren ? 3 : 2);
}

bool CObjektListe::FillBySearch(const std::string& text) {
    // An empty text returns before anything is cleared, so the list shown stays.
    if (text.empty())
        return false;
    m_kind = ArtKeine;
    SetIconView(false);
    ClearSelection();
    SearchObjects(text, [this](const VitrinoObject& object) { Select(object); });
    return ShowSelection(SearchColumns());
}

void CObjektListe::SelectObjects(const std::function<bool(const VitrinoObject&)>& selects) {
    ClearSelection();
    // One object is reused for the whole walk, so Select has to keep a copy of each match.
    VitrinoObject object;
    while (object.LoadNext(false))
        if (selects(object))
            Select(object);
}

void CObjektListe::ClearSelection() {
    m_table.Clear();
    m_selected.clear();
    // The thumbnail size depends on the view mode, so SetIconView must have been called before
    // this.
    m_selectedThumbnails = std::make_unique<ThumbnailList>(ThumbnailSize(), devicePixelRatio());
}

void CObjektListe::Select(const VitrinoObject& object) {
    PutEntry(object, false);
    m_selected.push_back(object);
    // Decoding begins while objects are still being selected; FillImages picks up the results.
    if (const std::string picture = object.GetPicture(); !picture.empty())
        m_selectedThumbnails->DecodeInBackground(picture);
}

bool CObjektListe::ShowSelection(std::span<const ObjektSpalte> columns) {
    m_columns.assign(columns.begin(), columns.end());
    // Columns and images come first, because FillRows reads the Symbol that FillImages stores in
    // the table.
    const bool shown = SetUpColumns();
    if (shown) {
        FillRows();
        SortRows();
    }
    // The objects are needed only for writing the rows and are released on failure too.
    m_selected = {};
    m_selectedThumbnails.reset();
    return shown;
}

void CObjektListe::PutEntry(const VitrinoObject& object, bool replace) {
    CNameSatz entry;
    // Replacing keeps the entry's Symbol, which still fits if the picture is the same. An object
    // not yet in the table falls through and is appended.
    if (replace && m_table.FindByNummer(object.Nummer, &entry)) {
        entry.Typ = object.Typ;
        entry.SetName(object.GetPicture());
        m_table.WriteAt(entry);
        return;
    }
    entry.Clear();
    entry.Nummer = object.Nummer;
    entry.Extern = object.id;
    entry.Typ = object.Typ;
    entry.SetName(object.GetPicture());
    entry.Symbol = -1;
    m_table.Append(entry);
}

bool CObjektListe::SetUpColumns() {
    DeleteAllItems();
    // Icons need no columns, so only a report is refused here.
    if (m_columns.empty() && !IsIconView()) {
        ShowMessage(kKeineSpalten, message_style::kRefusal);
        return false;
    }
    FillImages(FailedPictures::TryAgain);
    if (IsIconView()) {
        SetColumnCount(0);
        return true;
    }
    SetColumnCount(static_cast<int>(m_columns.size()));
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const ObjektSpaltenArt& art = ArtOf(m_columns[i]);
        SetColumn(static_cast<int>(i), LoadString(art.title), art.align, art.sortType);
    }
    return true;
}

void CObjektListe::FillImages(FailedPictures failed) {
    SetImages({});
    // A picture that could not be loaded has Symbol -1. Skip leaves such an entry at -1, while
    // TryAgain attempts its picture once more.
    const auto wanted = [failed](const CNameSatz& entry) {
        return entry.Belegt == 1 && !entry.GetName().empty() &&
               !(failed == FailedPictures::Skip && entry.Symbol < 0);
    };
    std::unique_ptr<ThumbnailList> thumbnails = std::move(m_selectedThumbnails);
    // The list prepared during selection is used only if its size and pixel ratio still fit. It
    // has been moved out, so a later call starts with a new one.
    if (!thumbnails || !thumbnails->IsFor(ThumbnailSize(), devicePixelRatio()))
        thumbnails = std::make_unique<ThumbnailList>(ThumbnailSize(), devicePixelRatio());
    CNameSatz entry;
    std::vector<std::string> pictures;
    // The first pass only gathers names, so that DecodeAhead gets them all in one call before the
    // second pass asks for indexes.
    for (int slot = 0; slot < m_table.GetCount(); ++slot)
        if (m_table.ReadAt(entry, slot) && wanted(entry))
            pictures.push_back(entry.GetName());
    thumbnails->DecodeAhead(pictures);
    for (int slot = 0; slot < m_table.GetCount(); ++slot) {
        if (!m_table.ReadAt(entry, slot) || entry.Belegt != 1)
            continue;
        // An entry whose picture was taken away keeps no thumbnail of the old one.
        entry.Symbol = wanted(entry) ? thumbnails->IndexOf(entry.GetName()) : -1;
        m_table.WriteAt(entry);
    }
    SetImages(thumbnails->TakeImages());
}

int CObjektListe::ThumbnailSize() const {
    return IsIconView() ? IconSize() : kSmallIconSize;
}

void CObjektListe::FillRows() {
    DeleteAllItems();
    {
        Appending appending(*this);
        CNameSatz entry;
        for (const VitrinoObject& object : m_selected)
            if (m_table.FindByNummer(object.Nummer, &entry))
                PutRow(object, entry.Symbol, -1);
    }
    if (!IsIconView())
        AutoSizeColumns(-1);
}

int CObjektListe::PutRow(const VitrinoObject& object, int image, int row) {
    const bool report = !IsIconView();
    std::string first;
    if (!report)
        first = IconText(object);
    else if (!m_columns.empty())
        first = CellText(m_columns.front(), object);
    // A negative row means the object has none yet; otherwise the existing row is overwritten in
    // place.
    if (row < 0)
        row = InsertItem(first, image);
    else
        SetItemText(row, 0, first);
    SetItemImage(row, image);
    // Column 0 was written above, and icons have no further columns.
    for (std::size_t column = 1; report && column < m_columns.size(); ++column)
        SetItemText(row, static_cast<int>(column), CellText(m_columns[column], object));
    SetItemData(row, object.Nummer);
    return row;
}

void CObjektListe::SortRows() {
    if (IsIconView())
        SortIconsByTypAndNummer();
    else
        SortByColumn(0);
}

void CObjektListe::SortIconsByTypAndNummer() {
    struct Item {
        std::int32_t typ;
        std::int32_t nummer;
        std::string text;
        int image;
    };
    // The rows are copied out, sorted and written back in place, so their number does not change.
    // Pairs of type and "Nummer" (2,5), (1,9), (1,3) end up as (1,3), (1,9), (2,5).
    std::vector<Item> items;
    items.reserve(static_cast<std::size_t>(GetItemCount()));
    CNameSatz entry;
    for (int row = 0; row < GetItemCount(); ++row) {
        const std::int32_t nummer = GetItemData(row);
        // A row without a table entry counts as type 0.
        const std::int32_t typ = m_table.FindByNummer(nummer, &entry) ? entry.Typ : 0;
        items.push_back({typ, nummer, GetItemText(row, 0), GetItemImage(row)});
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return std::tie(a.typ, a.nummer) < std::tie(b.typ, b.nummer);
    });
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int row = static_cast<int>(i);
        SetItemText(row, 0, items[i].text);
        SetItemImage(row, items[i].image);
        SetItemData(row, items[i].nummer);
    }
}

void CObjektListe::ApplyEntryImages() {
    CNameSatz entry;
    // FillImages hands out new indexes, so rows that did not change need theirs set again as well.
    for (int row = 0; row < GetItemCount(); ++row)
        if (m_table.FindByNummer(GetItemData(row), &entry))
            SetItemImage(row, entry.Symbol);
}

void CObjektListe::RefreshObject(const VitrinoObject& object) {
    CNameSatz entry;
    const bool known = m_table.FindByNummer(object.Nummer, &entry);
    // Has to be decided before PutEntry overwrites the old picture name. Names that differ only in
    // case count as the same picture.
    const bool remakeImages = !known || !EqualsIgnoringCase(entry.GetName(), object.GetPicture());
    PutEntry(object, true);
    if (remakeImages) {
        FillImages(FailedPictures::TryAgain);
        ApplyEntryImages();
    }
    // Read again, because PutEntry and FillImages may have changed the entry since the first
    // lookup.
    m_table.FindByNummer(object.Nummer, &entry);
    PutRow(object, entry.Symbol, FindItemByData(object.Nummer));
}

void CObjektListe::ResizeIcons(int edge) {
    if (edge == IconSize())
        return;
    // Remembered before the size changes, so that the same icon can be brought back into view
    // afterwards.
    const IconAnchor anchor = IconInView();
    SetIconSize(edge);
    // Report rows use the fixed small size, so the new edge is only stored for the next icon view.
    if (!IsIconView())
        return;
    // Pictures that failed before are not tried again at each change of size.
    FillImages(FailedPictures::Skip);
    ApplyEntryImages();
    KeepIconInView(anchor);
}

void CObjektListe::RemoveObject(std::int32_t nummer) {
    CNameSatz entry;
    if (m_table.FindByNummer(nummer, &entry)) {
        // The entry stays in its slot, marked as unused, and FillImages passes over it from then
        // on.
        entry.Belegt = 0;
        m_table.WriteAt(entry);
    }
    if (const int row = FindItemByData(nummer); row >= 0)
        DeleteItem(row);
}

} // namespace vitrino
