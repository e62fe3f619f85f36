#pragma once

#include <cstdint>

// Whether any object of the object file has the given "Parent" (a category with series, a series
// with figure items). One pass that stops at the first child.
bool HasChild(std::int32_t parentNummer);
