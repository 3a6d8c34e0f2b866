#pragma once
// A blend curve for gradient brushes: at each position (0..1 along the
// gradient) the factor (0..1) of the way from the start colour to the end.
#include <vector>

namespace System::Drawing::Drawing2D {

class Blend {
public:
    Blend() : Blend(1) {}
    explicit Blend(int count) : Factors(count > 0 ? count : 0, 0.0f), Positions(count > 0 ? count : 0, 0.0f) {}
    Blend(std::vector<float> factors, std::vector<float> positions)
        : Factors(std::move(factors)), Positions(std::move(positions)) {}

    const std::vector<float>& GetFactors() const { return Factors; }
    const std::vector<float>& GetPositions() const { return Positions; }
    void SetFactors(std::vector<float> v) { Factors = std::move(v); }
    void SetPositions(std::vector<float> v) { Positions = std::move(v); }

    std::vector<float> Factors;
    std::vector<float> Positions;
};

}  // namespace System::Drawing::Drawing2D
