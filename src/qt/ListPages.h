#pragma once

#include "model/ListenTabelle.h"

#include <QRect>
#include <QString>

class QPainter;

namespace vitrino {

// Where printed pages go: a printer or a PDF document. The first page is open when the pages start.
class PageSink {
public:
    virtual ~PageSink() = default;
    // Null once the device has failed.
    virtual QPainter* Painter() const = 0;
    // Ends the open page and starts the next; false when the device failed (it is then released,
    // and every later page fails quietly).
    virtual bool NewPage() = 0;
};

// A list as it is printed. `liste.summen` is the totals row under the last row (none when empty).
// With `cellMarks` the list is a group list: a first cell "<group>…" is a heading on a band across
// the row, "<green>"/"<red>" colour a cell, and no row is shaded; without, every second row is.
struct PrintedList {
    const ListenTabelle& liste;
    bool cellMarks = true;
};

// The printer's choices: the font size in points, and whether it may shrink (to 7 points at the
// smallest) until the columns fit the width.
struct PrintFormat {
    int pointSize = 10;
    bool fitToWidth = true;
};

// Prints the list into `area` of the sink's pages, as many as it needs but at least one: on every
// page a header line (the title on the left, "Seite n/m" on the right), a rule in dark blue and the
// column titles white on dark blue, then the rows; the totals row, like the titles, after the last.
void PrintListPages(PageSink& sink, const QRect& area, const QString& title, const PrintedList& list,
                    PrintFormat format);

} // namespace vitrino
