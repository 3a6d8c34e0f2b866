/*
 * Stores the 25 elements and compares them exactly. Get, Set and both call operators go through
 * one index check, while the subscript operator skips it.
 */
#include "platform/drawing/Imaging/ColorMatrix.h"

#include "platform/system/Exception.h"

namespace System::Drawing::Imaging {

namespace {
// The row is tested first, so it is the one reported when both indexes are out of range.
void CheckIndex(int row, int column) {
    if (row < 0 || row > 4) throw ArgumentOutOfRangeException("row", "Index was outside the bounds of the array.");
    if (column < 0 || column > 4)
        throw ArgumentOutOfRangeException("column", "Index was outside the bounds of the array.");
}
}  // namespace

ColorMatrix::ColorMatrix() {
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) m_[i][j] = i == j ? 1.0f : 0.0f;
}

ColorMatrix::ColorMatrix(const float (&values)[5][5]) {
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) m_[i][j] = values[i][j];
}

float ColorMatrix::Get(int row, int column) const {
    CheckIndex(row, column);
    return m_[row][column];
}

void ColorMatrix::Set(int row, int column, float value) {
    CheckIndex(row, column);
    m_[row][column] = value;
}

float& ColorMatrix::operator()(int row, int column) {
    CheckIndex(row, column);
    return m_[row][column];
}

// There is no tolerance: a diagonal element of 0.9999 already makes the answer false.
bool ColorMatrix::IsIdentity() const { return *this == ColorMatrix(); }

// By float comparison a NaN element makes a matrix unequal even to its own copy.
bool operator==(const ColorMatrix& a, const ColorMatrix& b) {
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            if (a.m_[i][j] != b.m_[i][j]) return false;
    return true;
}

}  // namespace System::Drawing::Imaging
