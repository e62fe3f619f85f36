// Backup and restore of the 100,000-object file with 2,000 pictures of the collector's own, and the
// take-over of 10,000 version-1 figures into that file (half of them new, half counted anew).
#include "LargeObjectFile.h"
#include "SyntheticCollection.h"

#include "interchange/Datensicherung.h"
#include "interchange/Uebernahme10.h"
#include "model/CObjektDatei.h"
#include "model/PictureName.h"
#include "model/RebuildTables.h"
#include "model/VitrinoObject.h"
#include "platform/Messages.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kOwnPictures = 2'000;
constexpr int kPictureBytes = 24 * 1024; // a thumbnail-sized JPEG
constexpr int kV1Figures = 10'000;
constexpr int kV1Series = 500;

class SilentMessages final : public vitrino::MessageSink {
public:
    int Show(const std::string&, const vitrino::MessageStyle& style) override { return style.defaultAnswer; }
};

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void PutInt(std::string& slot, std::size_t offset, std::int32_t value) {
    for (int i = 0; i < 4; ++i)
        slot[offset + std::size_t(i)] = static_cast<char>(static_cast<std::uint32_t>(value) >> (8 * i));
}

std::string V1Slot(std::size_t size, std::int32_t id, const std::string& name) {
    std::string slot(size, '\0');
    slot[0] = 1;
    PutInt(slot, 8, id);
    slot.replace(12, name.size(), name);
    return slot;
}

// The large file with every 40th figure item made the collector's own, with a picture in "bilder/";
// a backup directory and a version-1 directory beside it. Made once; removed when the program ends.
struct Collection {
    fs::path base;
    fs::path backup;
    fs::path v1;
    std::string dataFile;

    Collection() {
        vitrino::bench::LargeObjectFile();
        base = fs::current_path();
        backup = base / "sicherung";
        v1 = base / "vitrino1";
        fs::create_directories(backup);
        fs::create_directories(v1);
        fs::create_directories(base / "bilder");
        MakeOwnPictures();
        WriteV1Files();
        g_objektDatei.Reset();
        std::ifstream in(g_objektDatei.GetFilePath(), std::ios::binary);
        dataFile.assign(std::istreambuf_iterator<char>(in), {});
    }
    ~Collection() {
        std::error_code ignored;
        fs::remove_all(base, ignored);
    }

    void MakeOwnPictures() const {
        const std::string picture(kPictureBytes, 'j');
        VitrinoObject object;
        int made = 0;
        for (std::int32_t slot = 100'000 - 1; made < kOwnPictures; slot -= 40, ++made) {
            if (!object.LoadSlot(slot))
                std::abort();
            const std::string name = "eigen" + std::to_string(made) + ".jpg";
            object.id = 0;
            object.SetPicture(name);
            if (!object.Save())
                std::abort();
            WriteFile(vitrino::PicturePath(name), picture);
        }
    }

    // 500 series named like series of the file, 10,000 figures: the even ones named like figure items
    // of their series in the file with other counts, the odd ones new.
    void WriteV1Files() const {
        WriteFile(v1 / "kateg.dat", V1Slot(168, 1, "Kategorie aus Version 1"));
        std::string serien;
        for (int s = 0; s < kV1Series; ++s) {
            std::string slot = V1Slot(72, s + 1, "Serie " + std::to_string(s + 1));
            PutInt(slot, 64, 1);
            serien += slot;
        }
        WriteFile(v1 / "serien.dat", serien);
        const vitrino::bench::CollectionShape file;
        std::string figuren;
        for (int f = 0; f < kV1Figures; ++f) {
            const int serie = f / 2 % kV1Series;
            // the file's item i is "Figur i+1" of its series i % file.series
            const int item = serie + file.series * (f / 2 / kV1Series);
            const std::string name =
                f % 2 == 0 ? "Figur " + std::to_string(item + 1) : "V1 Figur " + std::to_string(f);
            std::string slot = V1Slot(144, f + 1, name);
            PutInt(slot, 64, serie + 1);
            PutInt(slot, 76, 7);
            const double value = 1.5;
            std::memcpy(slot.data() + 68, &value, sizeof value);
            figuren += slot;
        }
        WriteFile(v1 / "figuren.dat", figuren);
    }

    // The data file as generated, before a run changed it, with its tables as the program has them.
    void PutBackDataFile() const {
        WriteFile(g_objektDatei.GetFilePath(), dataFile);
        g_objektDatei.Reset();
        RebuildTables();
    }
};

const Collection& TheCollection() {
    static const Collection collection;
    return collection;
}

void BM_Backup(benchmark::State& state) {
    const Collection& collection = TheCollection();
    SilentMessages messages;
    const vitrino::ScopedMessageSink scope(messages);
    for (auto _ : state)
        if (!vitrino::DatenSichern(collection.backup.string())) {
            state.SkipWithError("the backup failed");
            break;
        }
}
BENCHMARK(BM_Backup)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Restore(benchmark::State& state) {
    const Collection& collection = TheCollection();
    SilentMessages messages;
    const vitrino::ScopedMessageSink scope(messages);
    if (!vitrino::DatenSichern(collection.backup.string()))
        return state.SkipWithError("the backup failed");
    for (auto _ : state)
        if (!vitrino::DatenWiederherstellen(collection.backup.string())) {
            state.SkipWithError("the restore failed");
            break;
        }
}
BENCHMARK(BM_Restore)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Takeover10000(benchmark::State& state) {
    const Collection& collection = TheCollection();
    SilentMessages messages;
    const vitrino::ScopedMessageSink scope(messages);
    for (auto _ : state) {
        state.PauseTiming();
        collection.PutBackDataFile();
        state.ResumeTiming();
        vitrino::UebernahmeErgebnis ergebnis;
        if (!vitrino::Datenuebernahme(collection.v1.string(), &ergebnis) ||
            ergebnis.figuren != kV1Figures / 2 || ergebnis.anzahlen != kV1Figures / 2) {
            state.SkipWithError("the take-over did not add and count what it should");
            break;
        }
    }
}
BENCHMARK(BM_Takeover10000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
