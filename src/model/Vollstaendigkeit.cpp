/*
 * Works out how complete each series is from the tally table alone, without reading objects
 * itself. VollstaendigkeitAllerSerien collects the entries through ForEachTally, then joins series
 * to categories and sorts them; VollstaendigkeitText words a single result.
 */
#include "Vollstaendigkeit.h"

#include "CSummenSatz.h"
#include "ObjektKopien.h"
#include "SummenTabelle.h"
#include "VitrinoObject.h"
#include "res/StringFormat.h"

#include <cstdint>
#include <unordered_map>

namespace vitrino {

std::optional<int> Vollstaendigkeit::Prozent() const {
    if (figuren <= 0)
        return std::nullopt;
    // Multiplied before dividing, and in 64 bits so the product cannot overflow. The division
    // drops the fraction: 199 of 200 gives 99, so a series with a figure missing does not show
    // 100.
    return static_cast<int>(std::int64_t{vorhanden} * 100 / figuren);
}

Vollstaendigkeit VollstaendigkeitOf(const CSummenSatz& entry) {
    return {entry.Vorhanden, entry.Figuren};
}

std::string VollstaendigkeitText(const Vollstaendigkeit& vollstaendigkeit) {
    if (const std::optional<int> prozent = vollstaendigkeit.Prozent())
        return FormatString(StringId::Vollstaendigkeit, vollstaendigkeit.vorhanden, vollstaendigkeit.figuren,
                            *prozent);
    // Without figures there is no percentage, so a different string with only the two counts is
    // used.
    return FormatString(StringId::VollstaendigkeitOhneFiguren, vollstaendigkeit.vorhanden,
                        vollstaendigkeit.figuren);
}

std::vector<SerienVollstaendigkeit> VollstaendigkeitAllerSerien() {
    std::vector<CSummenSatz> categories;
    std::unordered_map<std::int32_t, std::vector<CSummenSatz>> seriesOf; // by category ("Extern")
    // Series are collected by category number first, because the table holds series entries ahead
    // of their categories after a rebuild.
    ForEachTally([&](const CSummenSatz& entry) {
        if (entry.Typ == TypKategorie)
            categories.push_back(entry);
        else
            seriesOf[entry.Extern].push_back(entry);
    });
    std::vector<SerienVollstaendigkeit> lines;
    // Lines follow the categories' table order. A category without series yields no line, nor does
    // a series whose category has no entry.
    for (const CSummenSatz& category : categories) {
        const auto own = seriesOf.find(category.Nummer);
        if (own == seriesOf.end())
            continue;
        std::vector<JahrUndNummer> keys;
        for (const CSummenSatz& series : own->second)
            keys.push_back({series.Jahr, series.SerienNummer});
        // The positions refer to own->second, as keys was filled in the same order.
        for (const std::size_t index : YearAndNumberOrder(keys)) {
            const CSummenSatz& series = own->second[index];
            lines.push_back({category.GetName(), series.GetName(), VollstaendigkeitOf(series)});
        }
    }
    return lines;
}

} // namespace vitrino
