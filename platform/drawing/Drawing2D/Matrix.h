#pragma once
// A 3x2 affine matrix in the platform's row-vector convention:
//   x' = M11*x + M21*y + OffsetX,  y' = M12*x + M22*y + OffsetY.
// Operations default to MatrixOrder::Prepend: the new transform applies to
// points before the existing one.
#include <array>
#include <memory>
#include <vector>

#include "platform/drawing/Drawing2D/MatrixOrder.h"
#include "platform/drawing/Point.h"
#include "platform/drawing/PointF.h"
#include "platform/drawing/Rectangle.h"
#include "platform/drawing/RectangleF.h"

namespace System::Drawing::Drawing2D {

class Matrix {
public:
    Matrix() = default;
    Matrix(float m11, float m12, float m21, float m22, float dx, float dy)
        : m11_(m11), m12_(m12), m21_(m21), m22_(m22), dx_(dx), dy_(dy) {}
    // The matrix that maps rect onto the parallelogram whose upper-left,
    // upper-right and lower-left corners are plgpts[0..2]. Throws
    // ArgumentException unless exactly three points are given.
    Matrix(const RectangleF& rect, const std::vector<PointF>& plgpts);
    Matrix(const Rectangle& rect, const std::vector<Point>& plgpts);

    // { M11, M12, M21, M22, OffsetX, OffsetY }
    std::array<float, 6> GetElements() const { return {m11_, m12_, m21_, m22_, dx_, dy_}; }
    float GetOffsetX() const { return dx_; }
    float GetOffsetY() const { return dy_; }
    bool IsIdentity() const;
    bool IsInvertible() const;

    std::unique_ptr<Matrix> Clone() const { return std::make_unique<Matrix>(*this); }
    void Reset() { *this = Matrix(); }

    void Multiply(const Matrix& matrix, MatrixOrder order = MatrixOrder::Prepend);
    void Translate(float offsetX, float offsetY, MatrixOrder order = MatrixOrder::Prepend);
    void Scale(float scaleX, float scaleY, MatrixOrder order = MatrixOrder::Prepend);
    // Clockwise on screen (y down) for positive angles, in degrees.
    void Rotate(float angle, MatrixOrder order = MatrixOrder::Prepend);
    void RotateAt(float angle, PointF point, MatrixOrder order = MatrixOrder::Prepend);
    void Shear(float shearX, float shearY, MatrixOrder order = MatrixOrder::Prepend);
    // Throws ArgumentException when the matrix is not invertible.
    void Invert();

    PointF TransformPoint(PointF p) const;
    PointF TransformVector(PointF v) const;
    void TransformPoints(std::vector<PointF>& points) const;
    void TransformPoints(PointF* points, std::size_t count) const;
    // Integer points are rounded to the nearest integer after transforming.
    void TransformPoints(std::vector<Point>& points) const;
    void TransformVectors(std::vector<PointF>& points) const;
    void VectorTransformPoints(std::vector<Point>& points) const;

    // The same matrix in double precision (xx, yx, xy, yy, x0, y0 as Cairo orders it).
    std::array<double, 6> ToCairoOrder() const { return {m11_, m12_, m21_, m22_, dx_, dy_}; }

    friend bool operator==(const Matrix& a, const Matrix& b) { return a.GetElements() == b.GetElements(); }
    friend bool operator!=(const Matrix& a, const Matrix& b) { return !(a == b); }

private:
    float m11_ = 1.0f, m12_ = 0.0f, m21_ = 0.0f, m22_ = 1.0f, dx_ = 0.0f, dy_ = 0.0f;
};

}  // namespace System::Drawing::Drawing2D
