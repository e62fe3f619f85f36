/*
 * Checks that Edit passes an object to the editor installed at that moment and returns whether the
 * edit was confirmed. Scripted editors install themselves for their scope and give way to the one
 * before when it ends. Their steps are queued before Edit is called, and each call uses up one.
 */
#include "model/ObjectEditor.h"
#include "model/VitrinoObject.h"
#include "support/ScriptedObjectEditor.h"

#include <gtest/gtest.h>

namespace vitrino {
namespace {

TEST(ObjectEditor, EditIsRefusedWithoutAnEditor) {
    VitrinoObject object;
    object.SetName("Alt");
    EXPECT_FALSE(object.Edit());
    EXPECT_EQ(object.GetName(), "Alt");
}

TEST(ObjectEditor, EditGoesToTheInstalledEditorUntilItsScopeEnds) {
    VitrinoObject object;
    object.SetName("Alt");
    {
        test::ScriptedObjectEditor outer;
        outer.CancelNext();
        {
            test::ScriptedObjectEditor inner;
            inner.ConfirmNext([](VitrinoObject& edited) { edited.SetName("Neu"); });
            EXPECT_TRUE(object.Edit());
            ASSERT_EQ(inner.Opened().size(), 1u);
            // The editor records the object as it was when opened, so it still shows "Alt" after
            // the step has renamed the original.
            EXPECT_EQ(inner.Opened()[0].GetName(), "Alt");
            EXPECT_EQ(object.GetName(), "Neu");
        }
        // The outer editor is back in place, with the cancel queued before the inner one existed
        // still waiting.
        EXPECT_FALSE(object.Edit());
        EXPECT_EQ(outer.Opened().size(), 1u);
        EXPECT_FALSE(object.Edit()) << "without a scripted step the editor cancels";
    }
    EXPECT_EQ(GetObjectEditor(), nullptr);
    EXPECT_FALSE(object.Edit());
}

} // namespace
} // namespace vitrino
