#pragma once

#include "support/ObjectFileFixture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vitrino::test {

// A base directory with a data file to fill with catalogue objects and a "paket" folder.
class CollectionTest : public ObjectFileTest {
protected:
    CollectionTest() { std::filesystem::create_directories(m_directory.Path() / "paket"); }

    VitrinoObject AddCatalogue(int typ, const char* name, std::int32_t id, std::int32_t parent = 0) {
        VitrinoObject object;
        object.Typ = typ;
        object.SetName(name);
        object.id = id;
        object.Parent = parent;
        EXPECT_TRUE(object.Add());
        return object;
    }

    // The used objects of the data file in file order.
    static std::vector<VitrinoObject> AllObjects() {
        std::vector<VitrinoObject> objects;
        VitrinoObject object;
        while (object.LoadNext(false))
            objects.push_back(object);
        return objects;
    }

    void WritePaket(const std::string& text, const std::string& name = "vitrinodef.pak") const {
        WriteAllBytes(m_directory.File("paket/" + name),
                      std::vector<unsigned char>(text.begin(), text.end()));
    }
};

} // namespace vitrino::test
