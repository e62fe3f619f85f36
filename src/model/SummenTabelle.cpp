#include "SummenTabelle.h"

#include "ObjektKopien.h"
#include "VitrinoObject.h"

#include <unordered_map>
#include <vector>

vitrino::RebuiltTable g_summenTabelle;

namespace {

// The first entry of each "Nummer" in a list of entries.
std::unordered_map<std::int32_t, std::size_t> FirstOfEach(const std::vector<CSummenSatz>& entries) {
    std::unordered_map<std::int32_t, std::size_t> first;
    first.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        first.try_emplace(entries[i].Nummer, i);
    return first;
}

// The first used entry of that "Nummer" and kind; a figure counts only into a series entry, a
// series only into a category entry, as in the rebuild.
int FindEntry(std::int32_t nummer, std::int32_t typ, CSummenSatz& entry) {
    for (int from = 0; g_summenTabelle.FindByNummer(nummer, &entry, from); from = entry.Dnr + 1)
        if (entry.Typ == typ)
            return 1;
    return 0;
}

// Counts a figure item into (sign +1) or out of (sign -1) its series and category entries.
int CountFigure(const VitrinoObject& item, int sign) {
    CSummenSatz series;
    if (item.Parent <= 0 || !FindEntry(item.Parent, TypSerie, series))
        return 0;
    const FigurBeitrag share = FigurBeitrag::Of(item);
    series.CountFigure(share, sign);
    g_summenTabelle.WriteAt(series);
    CSummenSatz category;
    if (FindEntry(series.Extern, TypKategorie, category)) {
        category.CountFigure(share, sign);
        g_summenTabelle.WriteAt(category);
    }
    return 1;
}

// Counts a series' sums into (sign +1) or out of (sign -1) the entry of a category.
void CountSeries(const CSummenSatz& series, std::int32_t categoryNummer, int sign) {
    CSummenSatz category;
    if (!FindEntry(categoryNummer, TypKategorie, category))
        return;
    category.CountSums(series, sign);
    g_summenTabelle.WriteAt(category);
}

bool SameLevel(const VitrinoObject& a, const VitrinoObject& b) {
    return a.IsFigureItem() ? b.IsFigureItem() : a.Typ == b.Typ;
}

} // namespace

namespace vitrino {

TallyRebuild::TallyRebuild() {
    g_summenTabelle.SetNeedsRebuild(false);
    g_summenTabelle.Clear();
}

void TallyRebuild::Take(const VitrinoObject& object) {
    if (object.Typ == TypSerie)
        m_series.emplace_back().TakeHead(object);
    else if (object.Typ == TypKategorie)
        m_categories.emplace_back().TakeHead(object);
    else if (object.IsFigureItem() && object.Parent > 0)
        m_figuresOf[object.Parent].CountFigure(FigurBeitrag::Of(object), 1);
}

void TallyRebuild::Finish() {
    // The sums wrap, so adding them up first changes nothing.
    const auto seriesOf = FirstOfEach(m_series);
    for (const auto& [parent, sums] : m_figuresOf)
        if (const auto found = seriesOf.find(parent); found != seriesOf.end())
            m_series[found->second].CountSums(sums, 1);

    const auto categoryOf = FirstOfEach(m_categories);
    for (const CSummenSatz& entry : m_series)
        if (const auto found = categoryOf.find(entry.Extern); found != categoryOf.end())
            m_categories[found->second].CountSums(entry, 1);

    for (CSummenSatz& entry : m_series)
        g_summenTabelle.Append(entry);
    for (CSummenSatz& entry : m_categories)
        g_summenTabelle.Append(entry);
}

} // namespace vitrino

void RebuildTallies() {
    vitrino::TallyRebuild rebuild;
    vitrino::ForEachStoredObject([&](const VitrinoObject& object) { rebuild.Take(object); });
    rebuild.Finish();
}

namespace {

void RebuildTalliesIfFlagged() {
    if (g_summenTabelle.NeedsRebuild())
        RebuildTallies();
}

} // namespace

int GetTally(std::int32_t nummer, CSummenSatz& entry) {
    RebuildTalliesIfFlagged();
    return g_summenTabelle.FindByNummer(nummer, &entry);
}

void ForEachTally(const std::function<void(const CSummenSatz&)>& visit) {
    RebuildTalliesIfFlagged();
    CSummenSatz entry;
    for (int slot = 0; slot < g_summenTabelle.GetCount(); ++slot)
        if (g_summenTabelle.ReadAt(entry, slot) && entry.Belegt == 1)
            visit(entry);
}

int AddToTallies(const VitrinoObject& given) {
    // Counted as the file holds it, as a rebuild counts it.
    const UnboundVitrinoObject object = StoredCopy(given);
    if (object.IsFigureItem())
        return CountFigure(object, 1);
    CSummenSatz entry;
    entry.TakeHead(object);
    return g_summenTabelle.Append(entry);
}

int RemoveFromTallies(const VitrinoObject& given) {
    const UnboundVitrinoObject object = StoredCopy(given);
    if (object.IsFigureItem())
        return CountFigure(object, -1);
    CSummenSatz entry;
    if (!FindEntry(object.Nummer, object.Typ, entry))
        return 0;
    // A series deleted with figures left in it no longer counts in its category, as after a rebuild.
    if (entry.Typ == TypSerie)
        CountSeries(entry, entry.Extern, -1);
    entry.Belegt = 0;
    return g_summenTabelle.WriteAt(entry);
}

int UpdateTallies(const VitrinoObject& oldGiven, const VitrinoObject& newGiven) {
    const UnboundVitrinoObject oldObject = StoredCopy(oldGiven);
    const UnboundVitrinoObject newObject = StoredCopy(newGiven);
    if (!SameLevel(oldObject, newObject) || oldObject.IsFigureItem()) {
        // The new state counts even where the old one was not counted (a figure moved out of a
        // series that does not exist).
        const int removed = RemoveFromTallies(oldObject);
        return AddToTallies(newObject) | removed;
    }
    CSummenSatz entry;
    if (!FindEntry(newObject.Nummer, newObject.Typ, entry))
        return 0;
    const std::int32_t countedIn = entry.Extern;
    entry.TakeHead(newObject);
    if (entry.Typ == TypSerie && entry.Extern != countedIn) {
        // A series moved to another category takes its sums along.
        CountSeries(entry, countedIn, -1);
        CountSeries(entry, entry.Extern, 1);
    }
    return g_summenTabelle.WriteAt(entry);
}
