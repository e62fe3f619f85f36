#pragma once

#include "model/CObjektDatei.h"
#include "model/VitrinoObject.h"
#include "platform/BaseDirectory.h"
#include "store/CFeldAustausch.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace vitrino::test {

// A fresh base directory with an empty "daten" folder; the global object file forgets everything
// it knew of the previous test's file.
class ObjectFileTest : public ::testing::Test {
protected:
    ObjectFileTest() { g_objektDatei.Reset(); }
    ~ObjectFileTest() override { g_objektDatei.Reset(); }

    VitrinoObject AddObject(int typ, const char* name, std::int32_t parent = 0) {
        VitrinoObject object;
        object.Typ = typ;
        object.SetName(name);
        object.Parent = parent;
        EXPECT_TRUE(object.Add());
        return object;
    }

    TempDir m_directory;
    ScopedBaseDirectory m_base{m_directory.Path()};
    FixedClock m_clock{{15, 12, 2026}};
    RecordingMessages m_messages;
    std::string m_dataFile = m_directory.File("daten/vitrino.dat");
};

} // namespace vitrino::test
