/*
 * Gives tests on the two global tables a known starting state and comparable snapshots of the
 * tables' contents. A test puts figures into its object file with AddFigure, has the tables built,
 * and reads them back through UsedEntries. That method cuts the raw records from Bytes into a map,
 * so two states of a table compare equal even if their records lie in a different order.
 */
#pragma once

#include "model/NamenTabelle.h"
#include "model/SummenTabelle.h"
#include "support/ObjectFileFixture.h"

#include <cstring>
#include <map>
#include <vector>

namespace vitrino::test {

// An object file of its own and both global tables emptied and flagged, as at program start.
class TallyTest : public ObjectFileTest {
protected:
    TallyTest() { ResetTables(); }
    // The tables are globals and outlive the fixture; without this second reset the next test in
    // the process could meet entries of this one.
    ~TallyTest() override { ResetTables(); }

    static void ResetTables() {
        for (RebuiltTable* table : {&g_summenTabelle, &g_namenTabelle}) {
            table->Clear();
            table->SetNeedsRebuild(true);
        }
    }

    VitrinoObject AddFigure(std::int32_t series, std::int32_t anzahl, std::int32_t wert, int serienFigur = 1,
                            int typ = TypFigur) {
        VitrinoObject figure;
        figure.Typ = typ;
        figure.SetName("Figur");
        figure.Parent = series;
        figure.Anzahl = anzahl;
        figure.Wert = wert;
        figure.SerienFigur = serienFigur;
        // A refused Add marks the test as failed but does not end it, so the figure is returned in
        // that case too.
        EXPECT_TRUE(figure.Add());
        return figure;
    }

    static std::vector<std::uint8_t> Bytes(const CNummernTabelle& table) {
        // Both factors are widened before the multiplication, so the product is not computed in
        // int.
        const auto size =
            static_cast<std::size_t>(table.GetCount()) * static_cast<std::size_t>(table.GetRecordSize());
        return {table.GetData(), table.GetData() + size};
    }

    // The bytes of every used entry by "Nummer"; "Extern" blanked where asked.
    static std::map<std::int32_t, std::vector<std::uint8_t>> UsedEntries(const CNummernTabelle& table,
                                                                         bool withoutExtern = false) {
        std::map<std::int32_t, std::vector<std::uint8_t>> entries;
        const std::vector<std::uint8_t> all = Bytes(table);
        const auto size = static_cast<std::size_t>(table.GetRecordSize());
        for (std::size_t at = 0; at < all.size(); at += size) {
            // The first byte of a record is its state, and only the value 1 counts as used.
            if (all[at] != 1)
                continue;
            std::int32_t nummer;
            // The number starts at offset 1 and may be unaligned, hence memcpy. With 20-byte
            // records the third starts at 40 and its number fills bytes 41 to 44.
            std::memcpy(&nummer, &all[at + 1], 4);
            std::vector<std::uint8_t> entry(all.begin() + static_cast<std::ptrdiff_t>(at),
                                            all.begin() + static_cast<std::ptrdiff_t>(at + size));
            // "Extern" takes bytes 5 to 8, right behind the number; zeroing them leaves the rest
            // of the record to be compared.
            if (withoutExtern)
                std::fill(entry.begin() + 5, entry.begin() + 9, std::uint8_t{0});
            entries.emplace(nummer, std::move(entry));
        }
        return entries;
    }
};

} // namespace vitrino::test
