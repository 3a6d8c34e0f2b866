#pragma once
// A 5 x 5 colour transform for non-premultiplied colours in 0..1: a colour
// is the row vector (r, g, b, a, 1), and the result is that vector times the
// matrix, so row 4 holds the translations and column 3 yields alpha.
// Default-constructed it is the identity.

namespace System::Drawing::Imaging {

class ColorMatrix {
public:
    ColorMatrix();
    explicit ColorMatrix(const float (&values)[5][5]);

    // Element at row i, column j; both in 0..4, otherwise
    // ArgumentOutOfRangeException.
    float Get(int row, int column) const;
    void Set(int row, int column, float value);
    float operator()(int row, int column) const { return Get(row, column); }
    float& operator()(int row, int column);
    // Unchecked row access: m[i][j].
    float* operator[](int row) { return m_[row]; }
    const float* operator[](int row) const { return m_[row]; }

    bool IsIdentity() const;

    friend bool operator==(const ColorMatrix& a, const ColorMatrix& b);
    friend bool operator!=(const ColorMatrix& a, const ColorMatrix& b) { return !(a == b); }

private:
    float m_[5][5];
};

}  // namespace System::Drawing::Imaging
