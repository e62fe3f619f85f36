#pragma once

// Renumbers the catalogue ids of the object file: categories and series 100, 200, ... in file order,
// the figure items of a series its id + 1, + 2, ...; every "Figur/Spielzeug" becomes a series figure.
int RecalculateIds();
