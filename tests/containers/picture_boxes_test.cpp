// The library's picture boxes: fill, rounded corners and the radius rule,
// rotation then flip, the ellipse of the circle picture box, the see-through
// background and the shadow's mode, and the synchronous loader for files
// and for a loopback HTTP server (failures show the error image; a replaced
// image is released).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>

#include "controls/containers/Orva2CirclePictureBox.h"
#include "controls/containers/Orva2PictureBox.h"
#include "foundation/Enums/ShadowMode.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/Imaging/ImageFormat.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/forms/Panel.h"
#include "platform/net/WebClient.h"
#include "support/FormsFixture.h"
#include "support/ScratchFile.h"
#include "support/LoopbackHttpServer.h"
#include "support/PixelProbe.h"

using namespace Orva::Qiv::WinForms;
using Enums::FlipOrientation;
using Orva::Test::ExpectPixel;
using Orva::Test::ScratchFile;
using Orva::Test::LoopbackHttpServer;
using System::Drawing::Bitmap;
using System::Drawing::Color;
using System::Drawing::Image;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using System::Windows::Forms::Panel;
using System::Windows::Forms::PictureBoxSizeMode;

namespace {

// An image whose halves differ: left red and right green, or (vertical)
// top red and bottom green.
std::shared_ptr<Bitmap> Halves(int w, int h, bool vertical = false) {
    // The second half takes the remainder, such as 2 and 3 rows for a height of 5, so no strip
    // stays unpainted when a side is odd.
    auto bmp = std::make_shared<Bitmap>(w, h);
    auto g = System::Drawing::Graphics::FromImage(*bmp);
    System::Drawing::SolidBrush red(Color::Red), green(Color::Lime);
    if (vertical) {
        g->FillRectangle(red, 0, 0, w, h / 2);
        g->FillRectangle(green, 0, h / 2, w, h - h / 2);
    } else {
        g->FillRectangle(red, 0, 0, w / 2, h);
        g->FillRectangle(green, w / 2, 0, w - w / 2, h);
    }
    return bmp;
}

// Encodes in memory, so the same bytes can fill a scratch file or serve as an HTTP body.
std::vector<std::uint8_t> Png(const Image& image) {
    return image.SaveToBytes(System::Drawing::Imaging::ImageFormat::Png());
}


// Neither box has a parent. Blue is used by no fill or image here, so a blue pixel means the
// control painted nothing of its own over its BackColor.
class PictureBoxesTest : public Orva::Test::FormsFixture {
protected:
    PictureBoxesTest() {
        box.SetBackColor(Color::Blue);
        circle.SetBackColor(Color::Blue);
    }
    Orva2PictureBox box;
    Orva2CirclePictureBox circle;
};

}  // namespace

TEST_F(PictureBoxesTest, FillRoundedCornersAndTheRadiusRule) {
    EXPECT_EQ(box.GetSize(), Size(300, 200));
    ExpectPixel(*Render(box), 0, 0, Color::White);  // white across, corners too
    ExpectPixel(*Render(box), 299, 199, Color::White);
    box.SetFillColor(Color::Empty);
    ExpectPixel(*Render(box), 150, 100, Color::Blue);  // nothing of its own
    box.SetFillColor(Color::White);

    box.SetBorderRadius(20);
    box.SetImage(Halves(10, 10));
    box.SetSizeMode(PictureBoxSizeMode::StretchImage);
    auto bmp = Render(box);
    // With radius 20 the corner's arc is centred near (20, 20); (1, 1) lies about 27 pixels from
    // there and so falls outside the curve.
    ExpectPixel(*bmp, 1, 1, Color::Blue);  // outside the rounded corner
    ExpectPixel(*bmp, 20, 100, Color::Red);
    ExpectPixel(*bmp, 280, 100, Color::Lime);
    // Outside a small centred image the background shows, not the fill colour.
    box.SetSizeMode(PictureBoxSizeMode::CenterImage);
    bmp = Render(box);
    ExpectPixel(*bmp, 150, 30, Color::Blue);
    // Centred in 300 x 200, the 10 x 10 image covers x 145 to 154 and y 95 to 104. Its red half
    // ends at x = 149, so 147 is red.
    ExpectPixel(*bmp, 147, 100, Color::Red);

    // A negative radius is stored as 0 rather than kept or rejected.
    box.SetBorderRadius(-5);
    EXPECT_EQ(box.GetBorderRadius(), 0);
    box.SetSize(Size(100, 60));
    box.SetAutoRoundedCorners(true);
    // One less than half the shorter side: 60 / 2 - 1 = 29.
    EXPECT_EQ(box.GetBorderRadius(), 29);
}

TEST_F(PictureBoxesTest, RotationComesBeforeTheFlip) {
    box.SetImage(Halves(40, 20));
    // Turned 90 degrees about its centre inside its own 40 x 20 canvas, the
    // red left half goes to the top, the green right half to the bottom, and
    // the ends are cut off.
    box.SetImageRotate(90.0f);
    auto bmp = Render(box);
    ExpectPixel(*bmp, 20, 5, Color::Red);
    ExpectPixel(*bmp, 20, 15, Color::Lime);
    // After the quarter turn the picture is only 20 pixels wide and spans x 10 to 30 of the
    // canvas, so x = 4 is uncovered.
    ExpectPixel(*bmp, 4, 10, Color::Blue);
    // This is what proves the order. Flipped first, the left and right halves would look unchanged
    // and red would still end up on top; only a flip after the turn swaps the colours.
    box.SetImageFlip(FlipOrientation::Vertical);
    bmp = Render(box);
    ExpectPixel(*bmp, 20, 5, Color::Lime);
    ExpectPixel(*bmp, 20, 15, Color::Red);
    // The same through the rounded path.
    box.SetBorderRadius(4);
    bmp = Render(box);
    ExpectPixel(*bmp, 20, 5, Color::Lime);
    ExpectPixel(*bmp, 20, 15, Color::Red);

    // A flip alone is drawn by the size mode.
    box.SetBorderRadius(0);
    box.SetImageRotate(0.0f);
    // The vertical flip set earlier still applies. It needs an image with different top and bottom
    // halves, since side-by-side halves would look the same after it.
    box.SetImage(Halves(10, 10, true));
    box.SetSizeMode(PictureBoxSizeMode::StretchImage);
    bmp = Render(box);
    ExpectPixel(*bmp, 150, 50, Color::Lime);
    ExpectPixel(*bmp, 150, 150, Color::Red);

    // One angle above 360, one below 0, and NaN, for which every ordered comparison is false, so a
    // plain check for too small or too large would let it through.
    for (float angle : {361.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        // Starting from 30 tells a reset to 0 apart from a setter that ignores the bad value and
        // keeps the old one.
        box.SetImageRotate(30.0f);
        box.SetImageRotate(angle);
        EXPECT_EQ(box.GetImageRotate(), 0.0f);
        circle.SetImageRotate(30.0f);
        circle.SetImageRotate(angle);
        EXPECT_EQ(circle.GetImageRotate(), 0.0f);
    }
}

TEST_F(PictureBoxesTest, TheCircleClipsToTheInscribedEllipse) {
    EXPECT_EQ(circle.GetSize(), Size(64, 64));
    EXPECT_EQ(circle.GetShadowDecoration()->GetMode(), Enums::ShadowMode::Circle);
    auto bmp = Render(circle);
    ExpectPixel(*bmp, 32, 32, Color::White);
    // The circle has radius 32 around (32, 32). This corner pixel is about 42 away and outside,
    // while (2, 32) below is 30 away and inside.
    ExpectPixel(*bmp, 2, 2, Color::Blue);
    ExpectPixel(*bmp, 2, 32, Color::White);

    circle.SetSize(Size(120, 60));
    bmp = Render(circle);
    ExpectPixel(*bmp, 60, 30, Color::White);
    // With half axes 60 and 30, (10, 5) gives (50/60)² + (25/30)² = 1.39, which is above 1 and
    // therefore outside the ellipse.
    ExpectPixel(*bmp, 10, 5, Color::Blue);
    ExpectPixel(*bmp, 117, 30, Color::White);

    // Zoom centres a landscape image; the ellipse outside it stays see-through.
    circle.SetSize(Size(64, 64));
    circle.SetImage(Halves(40, 20));
    circle.SetSizeMode(PictureBoxSizeMode::Zoom);
    bmp = Render(circle);
    // Zoom scales 40 x 20 by 1.6 to 64 x 32, which fills rows 16 to 47. Row 10 is inside the
    // ellipse but above the image, and the white fill does not show there.
    ExpectPixel(*bmp, 32, 10, Color::Blue);
    ExpectPixel(*bmp, 16, 32, Color::Red);
    ExpectPixel(*bmp, 48, 32, Color::Lime);

    circle.SetImage(nullptr);
    circle.SetFillColor(Color::Empty);
    ExpectPixel(*Render(circle), 32, 32, Color::Blue);
}

TEST_F(PictureBoxesTest, SeeThroughCornersShowTheSiblingBehindAndTheShadowMakesTheBackTransparent) {
    Panel parent;
    parent.SetSize(Size(400, 300));
    auto* front = parent.Controls().Add(std::make_unique<Orva2PictureBox>());
    auto* behind = parent.Controls().Add(std::make_unique<Panel>());
    // The sibling lies under the whole of the front box, so the corner pixel can only turn red if
    // the sibling is drawn through it.
    behind->SetBounds(0, 0, 400, 300);
    behind->SetBackColor(Color::Red);
    front->SetBorderRadius(30);
    front->SetUseTransparentBackground(true);
    auto bmp = Render(*front);
    ExpectPixel(*bmp, 1, 1, Color::Red);
    ExpectPixel(*bmp, 150, 100, Color::White);

    front->GetShadowDecoration()->SetEnabled(true);
    front->SetBorderRadius(8);
    // Checked after the shadow is enabled and the radius changed, in that order; the test does not
    // tell which of the two steps changes the BackColor.
    EXPECT_EQ(front->GetBackColor(), Color::Transparent);
}

// ---- the loader ------------------------------------------------------------------------------

namespace {

// WebClient's default limits are shared state outside the fixture, so they are saved before being
// changed and put back on destruction. Otherwise later tests would run with the tight limits.
class LoaderTest : public PictureBoxesTest {
protected:
    LoaderTest() : saved_(System::Net::WebClient::GetDefaultLimits()) {
        System::Net::WebRequestLimits limits;
        // Keeps the stalled route from holding a test up for long, since the loader blocks until
        // the request ends.
        limits.timeoutMs = 400;
        // The 8 MiB flood below is far above this 64 KiB cap, while the small PNG fits well within
        // it.
        limits.maxBodyBytes = 64 * 1024;
        System::Net::WebClient::SetDefaultLimits(limits);
        using Route = LoopbackHttpServer::Route;
        server.Add("/picture.png", Route{Route::Kind::Respond, 200, "", Png(*Halves(8, 4))});
        // The request itself succeeds with status 200; the five bytes are no image, so this
        // failure has to come from decoding.
        server.Add("/garbage", Route{Route::Kind::Respond, 200, "", {1, 2, 3, 4, 5}});
        server.Add("/stall", Route{Route::Kind::Stall});
        server.Add("/huge", Route{Route::Kind::Flood, 200, "", {}, 8 * 1024 * 1024});
        // Redirects from HTTP to a local file; the test expects the error image, not the file's
        // content.
        server.Add("/to-file", Route{Route::Kind::Respond, 301, "Location: file:///etc/hostname\r\n", {}});
        server.Start();
    }
    ~LoaderTest() override { System::Net::WebClient::SetDefaultLimits(saved_); }
    LoopbackHttpServer server;

private:
    System::Net::WebRequestLimits saved_;
};

}  // namespace

TEST_F(LoaderTest, FilesAndDownloadsLoadAndFailuresShowTheErrorImage) {
    ScratchFile file(Png(*Halves(6, 6)));
    for (System::Windows::Forms::PictureBox* target : {static_cast<System::Windows::Forms::PictureBox*>(&box),
                                                       static_cast<System::Windows::Forms::PictureBox*>(&circle)}) {
        SCOPED_TRACE(target->GetType().GetName());
        // The image is read straight after the setter with no pumping, which works only because
        // loading is synchronous.
        target->SetImageLocation(file.Path());
        ASSERT_TRUE(target->GetImage());
        EXPECT_EQ(target->GetImage()->GetSize(), Size(6, 6));
        target->SetImageLocation(server.Url("/picture.png"));
        ASSERT_TRUE(target->GetImage());
        // The sizes differ, 6 x 6 for the file and 8 x 4 for the download, so a stale image cannot
        // pass for the new one.
        EXPECT_EQ(target->GetImage()->GetSize(), Size(8, 4));
        for (const std::string& bad :
             {file.Path() + ".missing", std::string("file://") + file.Path(), std::string("ftp://127.0.0.1/x.png"),
              server.Url("/missing"), server.Url("/garbage"), server.Url("/stall"), server.Url("/huge"),
              server.Url("/to-file")}) {
            SCOPED_TRACE(bad);
            // A good image goes in first, so each bad location has to replace it. Without this,
            // the error image left by the previous entry would make the check pass by itself.
            target->SetImageLocation(file.Path());
            target->SetImageLocation(bad);
            EXPECT_EQ(target->GetImage(), target->GetErrorImage());
        }
    }
    box.SetImageLocation(file.Path());
    box.SetImageLocation("");
    EXPECT_EQ(box.GetImage(), box.GetErrorImage());
}

TEST_F(LoaderTest, TheSameLocationReloadsOnlyInThePictureBoxAndAReplacedImageIsReleased) {
    ScratchFile first(Png(*Halves(6, 6))), second(Png(*Halves(4, 4)));
    box.SetImageLocation(first.Path());
    // A weak pointer does not keep the image alive, so expired() shows whether the box let go of
    // the last reference.
    std::weak_ptr<Image> loaded = box.GetImage();
    box.SetImageLocation(first.Path());  // loads again: a new image
    EXPECT_TRUE(loaded.expired());
    loaded = box.GetImage();
    box.SetImageLocation(second.Path());
    EXPECT_TRUE(loaded.expired());

    circle.SetImageLocation(first.Path());
    // Holding a strong reference keeps the old image's address in use, so equal pointers below
    // really mean that nothing was reloaded.
    auto before = circle.GetImage();
    circle.SetImageLocation(first.Path());  // the same text does nothing
    EXPECT_EQ(circle.GetImage(), before);
    std::weak_ptr<Image> gone = before;
    // The test's own reference has to go first, or the image could not expire even after the box
    // released it.
    before.reset();
    circle.SetImageLocation(second.Path());
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(circle.GetImage()->GetSize(), Size(4, 4));
}
