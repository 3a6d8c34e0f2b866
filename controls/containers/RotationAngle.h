#pragma once
// The rotation that the shapes and the picture boxes store: degrees from 0
// to 360 inclusive; anything else (NaN too, which no comparison admits)
// turns back to 0, not to the value modulo 360.
namespace Orva::Qiv::WinForms {

inline float StoredRotation(float degrees) { return degrees >= 0.0f && degrees <= 360.0f ? degrees : 0.0f; }

}  // namespace Orva::Qiv::WinForms
