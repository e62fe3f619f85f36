/*
 * Walks the object file for a child and, on a hit, still ends the iteration properly before
 * returning.
 */
#include "ObjectQueries.h"

#include "CObjektDatei.h"
#include "VitrinoObject.h"

bool HasChild(std::int32_t parentNummer) {
    VitrinoObject object;
    while (object.LoadNext(false)) {
        if (object.Parent == parentNummer) {
            g_objektDatei.StopIteration();
            object.LoadNext(false); // ends the pass and closes the file
            return true;
        }
    }
    return false;
}
