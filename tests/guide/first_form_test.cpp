// Testing a form of one's own: the manual clock drives its timer, and the
// painted bar is read back pixel by pixel.
#include <gtest/gtest.h>

#include <cstdlib>

#include "FirstForm.h"
#include "platform/drawing/Bitmap.h"
#include "platform/forms/Application.h"
#include "platform/forms/IWindowBackend.h"

using namespace System::Windows::Forms;
using System::Drawing::Bitmap;
using System::Drawing::Color;
using System::Drawing::Rectangle;

// Whether two colours are within `tolerance` on every channel.
bool Near(Color a, Color b, int tolerance) {
    return std::abs(a.GetR() - b.GetR()) <= tolerance && std::abs(a.GetG() - b.GetG()) <= tolerance &&
           std::abs(a.GetB() - b.GetB()) <= tolerance;
}

TEST(FirstForm, TheTimerFillsTheBarAndStartsAgain) {
    WindowBackends::SetCurrent("headless");
    Application::UseManualClock();
    FirstForm form;
    form.Show();

    Application::AdvanceTime(1000);  // ten ticks
    auto& bar = form.Progress();
    EXPECT_EQ(bar.GetValue(), 50);

    Bitmap picture(bar.GetWidth(), bar.GetHeight());
    bar.DrawToBitmap(picture, Rectangle(0, 0, bar.GetWidth(), bar.GetHeight()));
    const int y = bar.GetHeight() / 2;
    // Near the start: the progress, in its gradient's first colour.
    EXPECT_TRUE(Near(picture.GetPixel(12, y), bar.GetProgressColor(), 24));
    // Three quarters of the way along: the empty track.
    EXPECT_TRUE(Near(picture.GetPixel(bar.GetWidth() * 3 / 4, y), bar.GetFillColor(), 0));

    Application::AdvanceTime(1100);  // full after ten more ticks, empty at the next
    EXPECT_EQ(bar.GetValue(), 0);
    Application::UseRealClock();
}
