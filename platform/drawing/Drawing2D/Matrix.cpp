// Affine matrix operations in the platform's row-vector convention.
#include "platform/drawing/Drawing2D/Matrix.h"

#include <cmath>

#include "platform/system/Exception.h"

namespace System::Drawing::Drawing2D {

namespace {
// Composes, inverts and applies affine transforms held as six floats. Scale, Rotate, RotateAt and
// Shear each build a small matrix and pass it to Multiply, where the order argument decides which
// operand acts first; Translate updates the offsets directly. Intermediate results are computed in
// double and narrowed to float when stored, so long chains of operations still gather float
// rounding.
constexpr double Pi = 3.14159265358979323846;

// r = a * b (apply a first, then b), in double precision.
void Mul(const double a[6], const double b[6], double r[6]) {
    // r must not be the same array as a or b, since its entries are written while the inputs are
    // still being read.
    r[0] = a[0] * b[0] + a[1] * b[2];
    r[1] = a[0] * b[1] + a[1] * b[3];
    r[2] = a[2] * b[0] + a[3] * b[2];
    r[3] = a[2] * b[1] + a[3] * b[3];
    // The first offset passes through the second linear part: a shift of 10 followed by a scale of
    // 2 ends as 20.
    r[4] = a[4] * b[0] + a[5] * b[2] + b[4];
    r[5] = a[4] * b[1] + a[5] * b[3] + b[5];
}
}  // namespace

Matrix::Matrix(const RectangleF& rect, const std::vector<PointF>& plgpts) {
    if (plgpts.size() != 3) throw ArgumentException("Parameter is not valid.");
    if (rect.Width == 0 || rect.Height == 0) throw ArgumentException("Parameter is not valid.");
    // Unit square -> parallelogram, preceded by rect -> unit square.
    double sx = 1.0 / rect.Width, sy = 1.0 / rect.Height;
    // Moves the rectangle's corner to the origin and scales its sides to 1. For X=10 and Width=20,
    // x=30 becomes 30 * 0.05 - 0.5 = 1.
    double toUnit[6] = {sx, 0, 0, sy, -rect.X * sx, -rect.Y * sy};
    // The rows are the top edge, the left edge and the upper-left corner; the fourth corner
    // follows as plgpts[1] + plgpts[2] - plgpts[0].
    double toPlg[6] = {plgpts[1].X - plgpts[0].X, plgpts[1].Y - plgpts[0].Y, plgpts[2].X - plgpts[0].X,
                       plgpts[2].Y - plgpts[0].Y, plgpts[0].X, plgpts[0].Y};
    double r[6];
    Mul(toUnit, toPlg, r);
    *this = Matrix(float(r[0]), float(r[1]), float(r[2]), float(r[3]), float(r[4]), float(r[5]));
}

Matrix::Matrix(const Rectangle& rect, const std::vector<Point>& plgpts)
    : Matrix(RectangleF(rect), [&] {
          std::vector<PointF> p;
          for (auto& q : plgpts) p.push_back(PointF(q));
          return p;
      }()) {}

bool Matrix::IsIdentity() const {
    // The comparison is exact, so a matrix that is off by rounding does not count as identity.
    return m11_ == 1.0f && m12_ == 0.0f && m21_ == 0.0f && m22_ == 1.0f && dx_ == 0.0f && dy_ == 0.0f;
}

// Applies the same determinant test as Invert, so a true result means Invert will not throw.
bool Matrix::IsInvertible() const {
    double det = double(m11_) * m22_ - double(m12_) * m21_;
    return det != 0.0 && std::isfinite(det);
}

void Matrix::Multiply(const Matrix& matrix, MatrixOrder order) {
    // Both operands are copied first, which lets a matrix be multiplied by itself.
    double a[6] = {m11_, m12_, m21_, m22_, dx_, dy_};
    double b[6] = {matrix.m11_, matrix.m12_, matrix.m21_, matrix.m22_, matrix.dx_, matrix.dy_};
    double r[6];
    if (order == MatrixOrder::Prepend)
        Mul(b, a, r);
    else
        Mul(a, b, r);
    m11_ = float(r[0]); m12_ = float(r[1]); m21_ = float(r[2]); m22_ = float(r[3]); dx_ = float(r[4]); dy_ = float(r[5]);
}

void Matrix::Translate(float offsetX, float offsetY, MatrixOrder order) {
    if (order == MatrixOrder::Prepend) {
        // A prepended shift is measured in the existing matrix's units: under a scale of 2,
        // Translate(5, 0) adds 10 to dx_, while Append adds 5.
        dx_ = float(dx_ + double(offsetX) * m11_ + double(offsetY) * m21_);
        dy_ = float(dy_ + double(offsetX) * m12_ + double(offsetY) * m22_);
    } else {
        dx_ += offsetX;
        dy_ += offsetY;
    }
}

void Matrix::Scale(float scaleX, float scaleY, MatrixOrder order) {
    Multiply(Matrix(scaleX, 0, 0, scaleY, 0, 0), order);
}

void Matrix::Rotate(float angle, MatrixOrder order) {
    double rad = angle * Pi / 180.0;
    double c = std::cos(rad), s = std::sin(rad);
    // Exact values at multiples of 90 degrees keep axis-aligned geometry exact.
    if (std::fmod(angle, 90.0f) == 0.0f) {
        c = std::round(c);
        s = std::round(s);
    }
    Multiply(Matrix(float(c), float(s), float(-s), float(c), 0, 0), order);
}

// Each call prepends, so points meet the steps in reverse: move point to the origin, rotate, move
// back. Turning (2,1) by 90 degrees about (1,1) goes (1,0), (0,1), (1,2).
void Matrix::RotateAt(float angle, PointF point, MatrixOrder order) {
    Matrix r;
    r.Translate(point.X, point.Y);
    r.Rotate(angle);
    r.Translate(-point.X, -point.Y);
    Multiply(r, order);
}

void Matrix::Shear(float shearX, float shearY, MatrixOrder order) {
    // Gives x' = x + shearX * y and y' = y + shearY * x.
    Multiply(Matrix(1, shearY, shearX, 1, 0, 0), order);
}

void Matrix::Invert() {
    double det = double(m11_) * m22_ - double(m12_) * m21_;
    if (det == 0.0 || !std::isfinite(det)) throw ArgumentException("Parameter is not valid.");
    double i11 = m22_ / det, i12 = -m12_ / det, i21 = -m21_ / det, i22 = m11_ / det;
    // The inverse offset is the negated old offset sent through the inverse linear part, so it
    // must be computed before the fields are overwritten. Scale 2 with offset 10 inverts to scale
    // 0.5 with offset -5.
    double idx = -(dx_ * i11 + dy_ * i21), idy = -(dx_ * i12 + dy_ * i22);
    m11_ = float(i11); m12_ = float(i12); m21_ = float(i21); m22_ = float(i22); dx_ = float(idx); dy_ = float(idy);
}

PointF Matrix::TransformPoint(PointF p) const {
    return {float(double(m11_) * p.X + double(m21_) * p.Y + dx_), float(double(m12_) * p.X + double(m22_) * p.Y + dy_)};
}

// Directions and sizes have no position, so the offset is left out.
PointF Matrix::TransformVector(PointF v) const {
    return {float(double(m11_) * v.X + double(m21_) * v.Y), float(double(m12_) * v.X + double(m22_) * v.Y)};
}

void Matrix::TransformPoints(std::vector<PointF>& points) const { TransformPoints(points.data(), points.size()); }

void Matrix::TransformPoints(PointF* points, std::size_t count) const {
    for (std::size_t i = 0; i < count; ++i) points[i] = TransformPoint(points[i]);
}

void Matrix::TransformPoints(std::vector<Point>& points) const {
    // Rounding happens once, after the full transform, not per term.
    for (auto& p : points) p = Point::Round(TransformPoint(PointF(p)));
}

void Matrix::TransformVectors(std::vector<PointF>& points) const {
    for (auto& p : points) p = TransformVector(p);
}

void Matrix::VectorTransformPoints(std::vector<Point>& points) const {
    for (auto& p : points) p = Point::Round(TransformVector(PointF(p)));
}

}  // namespace System::Drawing::Drawing2D
