#pragma once

// Renumbers the catalogue ids of the object file: categories and series 100, 200, ... in file order,
// the figure items of a series its id + 1, + 2, ...; every "Figur/Spielzeug" becomes a series figure.
// No id is given twice. 0, with nothing changed, when the object file could not be read to its end.
int RecalculateIds();
