#pragma once
// A GoogleTest fixture for tests of forms and controls: the manual clock,
// the headless back end, pinned system metrics, and helpers to run the loop
// and render. Disposed controls are released after each test.
#include <gtest/gtest.h>

#include <memory>

#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Color.h"
#include "platform/forms/Application.h"
#include "platform/forms/Control.h"
#include "platform/forms/Form.h"
#include "platform/forms/IWindowBackend.h"
#include "platform/forms/SystemInformation.h"

namespace Orva::Test {

class FormsFixture : public ::testing::Test {
protected:
    FormsFixture() : clock_(0) {
        System::Windows::Forms::WindowBackends::SetCurrent("headless");
    }
    ~FormsFixture() override {
        // Let queued work run (it may release disposed controls), then free
        // whatever is still waiting.
        System::Windows::Forms::Application::DoEvents();
        System::Windows::Forms::Control::ReleaseDisposedControls();
        System::Windows::Forms::WindowBackends::Reset();
    }

    // One loop turn on the manual clock: posted items, then the paint phase.
    static void Pump(std::int64_t ms = 0) { System::Windows::Forms::Application::AdvanceTime(ms); }

    // The control, its edge and its children rendered into a new bitmap of
    // its size (white underneath).
    static std::shared_ptr<System::Drawing::Bitmap> Render(System::Windows::Forms::Control& c) {
        auto bmp = std::make_shared<System::Drawing::Bitmap>(std::max(1, c.GetWidth()), std::max(1, c.GetHeight()));
        for (int y = 0; y < bmp->GetHeight(); ++y)
            for (int x = 0; x < bmp->GetWidth(); ++x) bmp->SetPixel(x, y, System::Drawing::Color::White);
        c.DrawToBitmap(*bmp, System::Drawing::Rectangle(0, 0, c.GetWidth(), c.GetHeight()));
        return bmp;
    }

    // The form's back buffer after the pending paint.
    static std::shared_ptr<System::Drawing::Bitmap> Snapshot(System::Windows::Forms::Form& f) {
        return f.SnapshotBackBuffer();
    }

private:
    System::Windows::Forms::ManualClockScope clock_;
    System::Windows::Forms::SystemInformationScope metrics_;
};

}  // namespace Orva::Test
