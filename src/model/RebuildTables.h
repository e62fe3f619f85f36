#pragma once

// Rebuilds the tally table and then the name table, as RebuildTallies() followed by RebuildNames()
// would, from a single pass over the object file: what start-up and the catalogue merge run.
void RebuildTables();
