/*
 * Compares the data file's change count at construction with the one at the end to decide on a
 * backup.
 */
#include "SessionBackup.h"

#include "CEinstellungsDatei.h"
#include "interchange/AutoSicherung.h"
#include "model/CObjektDatei.h"

namespace vitrino {

SessionBackup::SessionBackup() : m_changesAtStart(g_objektDatei.ChangeCount()) {}

void SessionBackup::Finish() {
    if (m_finished)
        return;
    // Set first, so a later call returns at once.
    m_finished = true;
    if (g_objektDatei.ChangeCount() == m_changesAtStart)
        return;
    if (const int keep = CEinstellungsDatei().Get(settings::AutoSicherungen); keep > 0)
        MakeAutoBackup(keep);
}

} // namespace vitrino
