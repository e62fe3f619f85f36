/*
 * Holds the installed editor in one function-local static pointer, null until set; installing
 * swaps it and deletes nothing.
 */
#include "ObjectEditor.h"

#include <utility>

namespace vitrino {
namespace {

ObjectEditor*& CurrentEditor() {
    static ObjectEditor* editor = nullptr;
    return editor;
}

} // namespace

ObjectEditor* SetObjectEditor(ObjectEditor* editor) {
    return std::exchange(CurrentEditor(), editor);
}

ObjectEditor* GetObjectEditor() {
    return CurrentEditor();
}

} // namespace vitrino
