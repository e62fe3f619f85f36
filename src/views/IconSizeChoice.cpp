/*
 * Keeps one icon size for several icon lists. The constructor reads it from the settings, Attach
 * applies it to a list and listens for its wheel steps, and both those steps and direct choices
 * end in Choose, which stores the size and resizes the attached lists.
 */
#include "IconSizeChoice.h"

#include "CObjektListe.h"
#include "res/CommandIds.h"
#include "startup/CEinstellungsDatei.h"

#include <algorithm>
#include <array>

namespace vitrino {
namespace {

struct SizeEntry {
    int edge;
    int command;
};

// Indexed by the Size value, so the rows must stay in the order of the enumeration.
constexpr std::array<SizeEntry, IconSizeChoice::kCount> kSizes{{
    {32, command::IconSizeSmall},
    {64, command::IconSizeMedium},
    {128, command::IconSizeLarge},
}};

IconSizeChoice::Size StoredSize() {
    const int stored = CEinstellungsDatei().Get(settings::Symbolgroesse);
    return stored >= 0 && stored < IconSizeChoice::kCount ? static_cast<IconSizeChoice::Size>(stored)
                                                          : IconSizeChoice::Klein;
}

} // namespace

int IconSizeChoice::Edge(Size size) {
    return kSizes[static_cast<std::size_t>(size)].edge;
}

int IconSizeChoice::Command(Size size) {
    return kSizes[static_cast<std::size_t>(size)].command;
}

IconSizeChoice::IconSizeChoice() : m_current(StoredSize()) {}

void IconSizeChoice::Attach(CObjektListe& list) {
    // Only the pointer is kept, so an attached list must live as long as sizes can still be
    // chosen.
    m_lists.push_back(&list);
    list.ResizeIcons(Edge(m_current));
    QObject::connect(&list, &CReportListCtrl::iconSizeStepRequested, &list,
                     [this](int steps) { Step(steps); });
}

void IconSizeChoice::Choose(Size size) {
    m_current = size;
    CEinstellungsDatei().Set(settings::Symbolgroesse, size);
    for (CObjektListe* list : m_lists)
        list->ResizeIcons(Edge(size));
}

void IconSizeChoice::Step(int steps) {
    // From Mittel (1), 3 steps give 4, clamped to 2, Gross; -3 steps give -2, clamped to 0, Klein.
    // At either end nothing changes, so the settings are not written and the lists not resized.
    const int stepped = std::clamp(m_current + steps, 0, kCount - 1);
    if (stepped != m_current)
        Choose(static_cast<Size>(stepped));
}

} // namespace vitrino
