/*
 * Thins out the cross-sections of lofted rows where they run straight, and builds the strip that
 * joins a thinned row to a dense one. Section indices always refer to the full rows.
 */
#include "bake/vehicles/SparseSkin.h"

#include <algorithm>

#include "engine/math/Math.h"

namespace bake {
namespace {

// Whether every point of a row between two sections lies on the straight line between them, at the place
// along it that its z gives.
bool IsStraight(const Shapes::Ring& aRow, size_t aFrom, size_t aTo, float aFlatness) {
    const Vector3 from = aRow[aFrom];
    const Vector3 to = aRow[aTo];
    for (size_t i = aFrom + 1; i < aTo; ++i) {
        const float share = InverseLerp(from.z, to.z, aRow[i].z);
        if (Distance(aRow[i], Lerp(from, to, share)) > aFlatness) return false;
    }
    return true;
}

}  // namespace

// Greedy: from the last kept section it reaches as far as all rows stay straight. With five
// sections and a bend at 2 it keeps 0, 2 and 4. The next section is accepted untested, so every
// round advances and the last one is always kept. Rows must be present and equally long.
std::vector<size_t> SectionsNeeded(const std::vector<Shapes::Ring>& aRows, float aFlatness) {
    const size_t count = aRows.front().size();
    std::vector<size_t> kept = {0};
    while (kept.back() + 1 < count) {
        size_t reach = kept.back() + 1;
        while (reach + 1 < count && std::ranges::all_of(aRows, [&](const Shapes::Ring& aRow) {
                   return IsStraight(aRow, kept.back(), reach + 1, aFlatness);
               })) {
            ++reach;
        }
        kept.push_back(reach);
    }
    return kept;
}

std::vector<Shapes::Ring> Picked(std::vector<Shapes::Ring> aRows, const std::vector<size_t>& aKept) {
    for (Shapes::Ring& row : aRows) {
        Shapes::Ring picked;
        for (const size_t i : aKept) picked.push_back(row[i]);
        row = std::move(picked);
    }
    return aRows;
}

// The sparse row is indexed by full section numbers, so pass it before Picked has shortened it.
// For kept sections 2 and 6 the middle is 4: two triangles fan from corner 2, one spans both
// corners, and two fan from corner 6. Neighbouring sections give a plain quad.
Geometry Seam(const Shapes::Ring& aDense, const Shapes::Ring& aSparse, const std::vector<size_t>& aKept) {
    Geometry seam;
    for (size_t k = 1; k < aKept.size(); ++k) {
        const size_t from = aKept[k - 1];
        const size_t to = aKept[k];
        const size_t middle = (from + to) / 2;
        for (size_t i = from; i < middle; ++i) seam.AddFace({aDense[i], aSparse[from], aDense[i + 1]});
        seam.AddFace({aDense[middle], aSparse[from], aSparse[to]});
        for (size_t i = middle; i < to; ++i) seam.AddFace({aDense[i], aSparse[to], aDense[i + 1]});
    }
    return seam;
}

}  // namespace bake
