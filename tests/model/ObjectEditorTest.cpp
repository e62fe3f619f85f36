#include "model/ObjectEditor.h"
#include "model/VitrinoObject.h"

#include <gtest/gtest.h>

namespace vitrino {
namespace {

// Renames the object and answers as told.
class RenamingEditor final : public ObjectEditor {
public:
    explicit RenamingEditor(bool confirm) : m_confirm(confirm) {}
    bool Edit(VitrinoObject& object) override {
        ++m_calls;
        if (m_confirm)
            object.SetName("Neu");
        return m_confirm;
    }
    int Calls() const { return m_calls; }

private:
    bool m_confirm;
    int m_calls = 0;
};

TEST(ObjectEditor, EditIsRefusedWithoutAnEditor) {
    VitrinoObject object;
    object.SetName("Alt");
    EXPECT_FALSE(object.Edit());
    EXPECT_EQ(object.GetName(), "Alt");
}

TEST(ObjectEditor, EditGoesToTheInstalledEditorUntilItsScopeEnds) {
    VitrinoObject object;
    RenamingEditor outer(false);
    {
        ScopedObjectEditor outerScope(outer);
        RenamingEditor inner(true);
        {
            ScopedObjectEditor innerScope(inner);
            EXPECT_TRUE(object.Edit());
            EXPECT_EQ(object.GetName(), "Neu");
        }
        EXPECT_FALSE(object.Edit());
        EXPECT_EQ(inner.Calls(), 1);
        EXPECT_EQ(outer.Calls(), 1);
    }
    EXPECT_EQ(GetObjectEditor(), nullptr);
}

} // namespace
} // namespace vitrino
