#pragma once
// Where a control drops an exception on purpose (a paint that must never
// let one out, a focus event whose handlers may throw), the catch block
// calls Report. A debug build writes the first exception dropped at each
// place to standard error, so that a fault in a test run is seen rather
// than hidden; a release build writes nothing.
namespace Orva::Qiv::WinForms::Helpers {

class DroppedException {
public:
    DroppedException() = delete;

    // Call from inside a catch block; `where` names the place (a string
    // literal: it also keys the once-only record).
    static void Report(const char* where) noexcept;
};

}  // namespace Orva::Qiv::WinForms::Helpers
