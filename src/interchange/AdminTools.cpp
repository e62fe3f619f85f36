/*
 * Gathers objects from the data file into a package table and saves it, and runs the confirmed
 * recalculation of ids. Collecting makes one full pass over the data file per object type, so the
 * order of the passes sets the order in the table. The tables are filled completely before
 * anything is saved.
 */
#include "AdminTools.h"

#include "PaketTabelle.h"
#include "PaketWriter.h"
#include "model/RecalculateIds.h"
#include "model/VitrinoObject.h"
#include "platform/MaintainerSource.h"
#include "platform/Messages.h"
#include "res/MessageStyles.h"

#include <algorithm>
#include <array>

namespace vitrino {
namespace {

constexpr std::int32_t kTestKategorieId = 100;
constexpr std::array<std::int32_t, 5> kTestSerienIds = {500, 5000, 10100, 10200, 10300};

// One pass over the used objects of the data file, in file order.
template <typename Visit> void ForEachObject(Visit visit) {
    // One object is refilled for each record, so a visitor that kept the reference would later see
    // another record's contents.
    VitrinoObject object;
    while (object.LoadNext(false))
        visit(object);
}

} // namespace

std::string MaintainerPaketPath(std::string_view fileName) {
    return GetMaintainerSourceDirectory() + "paket/" + std::string(fileName);
}

void CollectDefaultPaket(PaketTabelle& paket) {
    ForEachObject([&](const VitrinoObject& o) {
        if (o.Typ == TypKategorie)
            paket.AddObject(o);
    });
    ForEachObject([&](const VitrinoObject& o) {
        if (o.Typ == TypSerie)
            paket.AddObject(o);
    });
    ForEachObject([&](const VitrinoObject& o) {
        if (o.IsFigureItem())
            paket.AddObject(o);
    });
}

void CollectTestPaket(PaketTabelle& paket) {
    ForEachObject([&](const VitrinoObject& o) {
        if (o.Typ == TypKategorie && o.id == kTestKategorieId)
            paket.AddObject(o);
    });
    // Positions of series not found stay 0, so that items without a parent come along too, as
    // they always did.
    std::array<std::int32_t, kTestSerienIds.size()> serienNummer{};
    ForEachObject([&](const VitrinoObject& o) {
        const auto position = std::find(kTestSerienIds.begin(), kTestSerienIds.end(), o.id);
        if (o.Typ != TypSerie || position == kTestSerienIds.end())
            return;
        // Items name their series by Nummer, not by id, so the numbers are gathered here for the
        // next pass. The series with id 10100 is found at index 2 and its Nummer goes into slot 2.
        serienNummer[static_cast<std::size_t>(position - kTestSerienIds.begin())] = o.Nummer;
        paket.AddObject(o);
    });
    ForEachObject([&](const VitrinoObject& o) {
        if (o.IsFigureItem() &&
            std::find(serienNummer.begin(), serienNummer.end(), o.Parent) != serienNummer.end())
            paket.AddObject(o);
    });
}

bool WriteDefaultPaket(const std::string& path) {
    PaketTabelle paket;
    CollectDefaultPaket(paket);
    return SavePaket(path, paket);
}

bool WriteTestPaket(const std::string& path) {
    PaketTabelle paket;
    CollectTestPaket(paket);
    return SavePaket(path, paket);
}

int RunRecalculateIds() {
    // Every answer other than OK leaves the ids untouched.
    if (ShowMessage(StringId::IdsNeuBerechnenWarnung) != IDOK)
        return 0;
    if (!RecalculateIds())
        return 0;
    ShowMessage(StringId::AdminFertig);
    return 1;
}

} // namespace vitrino
