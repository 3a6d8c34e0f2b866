// The platform picture box: the five size modes and padding, loading from
// files and from a loopback HTTP server (a good image, server errors,
// garbage, a stall past the time-out, an oversize body, a redirect to
// another scheme), refused schemes, the release of a replaced image, and an
// animated GIF stepping its frames on the manual clock.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "drawing/image_test_support.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/ImageAnimator.h"
#include "platform/drawing/Imaging/ImageFormat.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/forms/Form.h"
#include "platform/forms/PictureBox.h"
#include "platform/net/WebClient.h"
#include "support/FormsFixture.h"
#include "support/ScratchFile.h"
#include "support/LoopbackHttpServer.h"
#include "support/PixelProbe.h"

using namespace System::Windows::Forms;
using Orva::Test::ExpectNear;
using Orva::Test::ExpectPixel;
using Orva::Test::ScratchFile;
using Orva::Test::LoopbackHttpServer;
using System::Drawing::Bitmap;
using System::Drawing::Color;
using System::Drawing::Image;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using System::Net::WebClient;
using System::Net::WebException;
using System::Net::WebExceptionStatus;
using System::Net::WebRequestLimits;

namespace {

// Fills the whole bitmap with one colour, so a single probe tells which image is showing. The
// caller receives the only strong reference, which the release test depends on when it expects a
// replaced image to expire at once.
std::shared_ptr<Bitmap> Solid(int w, int h, Color c) {
    auto bmp = std::make_shared<Bitmap>(w, h);
    auto g = System::Drawing::Graphics::FromImage(*bmp);
    System::Drawing::SolidBrush brush(c);
    g->FillRectangle(brush, 0, 0, w, h);
    return bmp;
}

// Encodes a solid picture as PNG in memory. The download test compares a served body with a second
// call's bytes, so equal arguments have to encode to equal bytes.
std::vector<std::uint8_t> PngBytes(int w, int h, Color c) {
    return Solid(w, h, c)->SaveToBytes(System::Drawing::Imaging::ImageFormat::Png());
}

// The box stands alone, without a form, and is drawn through Render. Its 100 x 80 size and white
// background are what the expected rectangles and the outside probes are worked out from.
class PictureBoxTest : public Orva::Test::FormsFixture {
protected:
    PictureBoxTest() {
        box.SetSize(Size(100, 80));
        box.SetBackColor(Color::White);
    }
    PictureBox box;
};


}  // namespace

TEST_F(PictureBoxTest, SizeModesPlaceTheImage) {
    box.SetImage(Solid(20, 10, Color::Red));
    // The 20 x 10 image in a 100 x 80 box: centred, it starts at (100 - 20) / 2 = 40 and (80 - 10)
    // / 2 = 35. Zoom takes the smaller of the scales 100 / 20 = 5 and 80 / 10 = 8, giving 100 x
    // 50, with (80 - 50) / 2 = 15 left above.
    struct Case {
        PictureBoxSizeMode mode;
        Rectangle expected;  // where the image lands
    } cases[] = {
        {PictureBoxSizeMode::Normal, {0, 0, 20, 10}},
        {PictureBoxSizeMode::StretchImage, {0, 0, 100, 80}},
        {PictureBoxSizeMode::CenterImage, {40, 35, 20, 10}},
        {PictureBoxSizeMode::Zoom, {0, 15, 100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        box.SetSizeMode(c.mode);
        auto bmp = Render(box);
        const Rectangle r = c.expected;
        // The inner probes stay a pixel inside the image's edges. For Normal they are (1, 1) and
        // (18, 8).
        ExpectPixel(*bmp, r.X + 1, r.Y + 1, Color::Red);
        ExpectPixel(*bmp, r.GetRight() - 2, r.GetBottom() - 2, Color::Red);
        // An outside probe runs only where background is left on that side; elsewhere it would
        // fall outside the bitmap. StretchImage fills the box and so has none.
        if (r.X > 0) ExpectPixel(*bmp, r.X - 1, r.Y + 1, Color::White);
        if (r.Y > 0) ExpectPixel(*bmp, r.X + 1, r.Y - 1, Color::White);
        if (r.GetRight() < 100) ExpectPixel(*bmp, r.GetRight(), r.GetBottom() - 2, Color::White);
        if (r.GetBottom() < 80) ExpectPixel(*bmp, r.X + 1, r.GetBottom(), Color::White);
    }
    // AutoSize makes the control as large as the image.
    box.SetSizeMode(PictureBoxSizeMode::AutoSize);
    // The control gives up its 100 x 80 here, so this mode is kept out of the table above, whose
    // rectangles need the full box.
    EXPECT_EQ(box.GetSize(), Size(20, 10));
    EXPECT_THROW(box.SetSizeMode(static_cast<PictureBoxSizeMode>(7)), System::ArgumentOutOfRangeException);
}

TEST_F(PictureBoxTest, PaddingMovesTheImage) {
    box.SetImage(Solid(20, 10, Color::Red));
    box.SetPadding(Padding(10, 5, 0, 0));
    auto bmp = Render(box);
    // Left padding 10 and top padding 5 shift the image to x 10..29 and y 5..14. The probes take
    // the pixels on both sides of its left edge (9 and 10) and of its right edge (29 and 30).
    ExpectPixel(*bmp, 9, 6, Color::White);
    ExpectPixel(*bmp, 10, 5, Color::Red);
    ExpectPixel(*bmp, 29, 14, Color::Red);
    ExpectPixel(*bmp, 30, 14, Color::White);
}

TEST_F(PictureBoxTest, LoadsFilesAndShowsTheErrorImageForWhatCannotBeRead) {
    ScratchFile file(PngBytes(6, 4, Color::Blue));
    box.SetImageLocation(file.Path());
    ASSERT_TRUE(box.GetImage());
    EXPECT_EQ(box.GetImage()->GetSize(), Size(6, 4));
    ExpectPixel(*Render(box), 2, 2, Color::Blue);

    ScratchFile garbage({'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'});
    const std::string bad[] = {
        file.Path() + ".missing",          // no such file
        garbage.Path(),                    // not an image
        "file://" + file.Path(),           // a readable file, but through a refused scheme
        "ftp://127.0.0.1/picture.png",     // another scheme: refused before anything is sent
        std::filesystem::temp_directory_path().string(),  // a folder
    };
    for (const std::string& location : bad) {
        SCOPED_TRACE(location);
        // The setter loads before it returns and does not let a failure out as an exception: the
        // result is read on the next line, with no pumping in between.
        box.SetImageLocation(location);
        EXPECT_EQ(box.GetImage(), box.GetErrorImage());
    }
    // The error picture is centred, whatever the size mode.
    auto bmp = Render(box);
    // The mode is still Normal, which would put an ordinary image at the top left. White at (5, 5)
    // and a reddish pixel in the middle, (50, 40), show that the error picture is placed
    // differently. The wide tolerance leaves room for its shading.
    ExpectPixel(*bmp, 5, 5, Color::White);
    ExpectNear(bmp->GetPixel(50, 40), Color::FromArgb(204, 0, 0), 80);

    // Unlike the location property, the direct loaders report failures by throwing. An empty
    // location is an argument error for the static function, but an invalid operation for Load on
    // the box.
    EXPECT_THROW(PictureBox::LoadImageLocation("file://" + file.Path()), System::NotSupportedException);
    EXPECT_THROW(PictureBox::LoadImageLocation(""), System::ArgumentException);
    EXPECT_THROW(box.Load(""), System::InvalidOperationException);
}

TEST_F(PictureBoxTest, AReplacedImageIsReleased) {
    ScratchFile file(PngBytes(6, 4, Color::Blue));
    box.SetImageLocation(file.Path());
    // A weak reference watches the image without keeping it alive. It expires below only if the
    // box held the last strong reference and drops it during the call that replaces the image.
    std::weak_ptr<Image> loaded = box.GetImage();
    ASSERT_FALSE(loaded.expired());
    box.SetImage(Solid(3, 3, Color::Green));
    EXPECT_TRUE(loaded.expired());

    // The same check the other way round: an image handed in through SetImage is released when a
    // location is loaded over it.
    std::weak_ptr<Image> own = box.GetImage();
    ScratchFile other(PngBytes(2, 2, Color::Red));
    box.SetImageLocation(other.Path());
    EXPECT_TRUE(own.expired());
    // Clearing the location releases the image that came from it.
    loaded = box.GetImage();
    box.SetImageLocation("");
    EXPECT_EQ(box.GetImage(), nullptr);
    EXPECT_TRUE(loaded.expired());
}

TEST_F(PictureBoxTest, AnimatedGifStepsItsFramesOnTheManualClock) {
    using ImageTest::GifFrame;
    std::vector<GifFrame> frames;
    // Frame i is filled with palette index i, so the frames are plain red, green and blue, and one
    // pixel identifies the frame on show.
    for (int i = 0; i < 3; ++i) {
        GifFrame f;
        f.width = f.height = 4;
        f.indices.assign(16, GifPixelType(i));
        f.delayCs = 10;  // 100 ms a frame
        frames.push_back(f);
    }
    auto gif = Image::FromStream(ImageTest::MakeGif(4, 4, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}, frames, 0));

    Form form;
    form.SetClientSize(Size(100, 80));
    PictureBox* shown = form.Controls().Add(std::make_unique<PictureBox>());
    shown->SetSizeMode(PictureBoxSizeMode::StretchImage);
    shown->SetSize(Size(40, 40));
    form.Show();
    // The image is set once the form is already showing, and playing starts at once, without a
    // pump.
    shown->SetImage(gif);
    EXPECT_TRUE(System::Drawing::ImageAnimator::IsAnimating(gif));
    int invalidations = 0;
    shown->Invalidated += [&] { ++invalidations; };

    ExpectPixel(*Render(*shown), 20, 20, Color::FromArgb(255, 0, 0));
    // Each later stop lands 10 ms past a frame change: 110 ms shows green, 210 ms blue and 310 ms
    // red again. Stopping exactly on a change would make the expected frame depend on how the
    // timer rounds.
    Pump(60);
    EXPECT_EQ(invalidations, 0);  // still the first frame
    Pump(50);                     // 110 ms: the second frame is due
    EXPECT_GE(invalidations, 1);
    // Snapshot reads the form's back buffer, so the new frame appears there only if the animation
    // also caused a repaint. The box sits at the form's origin, so (20, 20) is its middle in both
    // coordinate systems.
    ExpectPixel(*Snapshot(form), 20, 20, Color::FromArgb(0, 255, 0));
    Pump(100);
    ExpectPixel(*Snapshot(form), 20, 20, Color::FromArgb(0, 0, 255));
    Pump(100);  // loops for ever
    ExpectPixel(*Snapshot(form), 20, 20, Color::FromArgb(255, 0, 0));

    // Hidden, replaced or disposed, the image stops playing.
    shown->Hide();
    EXPECT_FALSE(System::Drawing::ImageAnimator::IsAnimating(gif));
    shown->Show();
    EXPECT_TRUE(System::Drawing::ImageAnimator::IsAnimating(gif));
    shown->SetImage(nullptr);
    EXPECT_FALSE(System::Drawing::ImageAnimator::IsAnimating(gif));
    // Disposed while the counter is still alive: locals are destroyed in reverse order, so the
    // counter, which the Invalidated handler refers to, goes before the form.
    form.Dispose();
}

// ---- downloads ------------------------------------------------------------------------------

class DownloadTest : public PictureBoxTest {
protected:
    // The default limits are static state shared with other tests. They are copied in the
    // initializer list, before the body replaces them, and the destructor puts them back.
    DownloadTest() : saved_(WebClient::GetDefaultLimits()) {
        WebRequestLimits limits;
        limits.connectTimeoutMs = 2000;
        limits.timeoutMs = 400;  // the stall below outlasts it
        // 64 KiB lets the small PNG through, while the 200 KiB and 16 MiB bodies below exceed it.
        limits.maxBodyBytes = 64 * 1024;
        // Enough for the single hop of /to-good, while /loop redirects to itself and must run into
        // the limit.
        limits.maxRedirects = 3;
        WebClient::SetDefaultLimits(limits);

        using Route = LoopbackHttpServer::Route;
        server.Add("/good.png", Route{Route::Kind::Respond, 200, "Content-Type: image/png\r\n", PngBytes(5, 3, Color::Lime)});
        server.Add("/error", Route{Route::Kind::Respond, 500, "", {'o', 'o', 'p', 's'}});
        server.Add("/garbage", Route{Route::Kind::Respond, 200, "", {'G', 'I', 'F', '8', '9', 'a', 1, 2, 3}});
        server.Add("/stall", Route{Route::Kind::Stall});
        server.Add("/flood", Route{Route::Kind::Flood, 200, "", {}, 16 * 1024 * 1024});
        server.Add("/announced", Route{Route::Kind::Respond, 200, "", std::vector<std::uint8_t>(200 * 1024, 'x')});
        server.Add("/to-good", Route{Route::Kind::Respond, 302, "Location: /good.png\r\n", {}});
        server.Add("/to-file", Route{Route::Kind::Respond, 302, "Location: file:///etc/hostname\r\n", {}});
        server.Add("/to-ftp", Route{Route::Kind::Respond, 302,
                                    "Location: ftp://127.0.0.1:" + std::to_string(server.Port()) + "/good.png\r\n", {}});
        server.Add("/loop", Route{Route::Kind::Respond, 302, "Location: /loop\r\n", {}});
        // Started only after the routes are in place. The port is already read for /to-ftp above,
        // so it has to be known before this call.
        server.Start();
    }
    ~DownloadTest() override { WebClient::SetDefaultLimits(saved_); }

    LoopbackHttpServer server;

private:
    WebRequestLimits saved_;
};

TEST_F(DownloadTest, TheClientDownloadsWithinItsBounds) {
    WebClient client;
    EXPECT_EQ(client.DownloadData(server.Url("/good.png")), PngBytes(5, 3, Color::Lime));
    EXPECT_EQ(client.DownloadData(server.Url("/to-good")), PngBytes(5, 3, Color::Lime));

    // No route is added for /missing, so it stands for the server's own not-found answer.
    struct Case {
        const char* path;
        WebExceptionStatus status;
    } cases[] = {
        {"/missing", WebExceptionStatus::ProtocolError},
        {"/error", WebExceptionStatus::ProtocolError},
        {"/stall", WebExceptionStatus::Timeout},
        {"/flood", WebExceptionStatus::MessageLengthLimitExceeded},
        {"/announced", WebExceptionStatus::MessageLengthLimitExceeded},
        {"/to-file", WebExceptionStatus::UnsupportedScheme},
        {"/to-ftp", WebExceptionStatus::UnsupportedScheme},
        {"/loop", WebExceptionStatus::TooManyRedirects},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Caught by hand rather than with EXPECT_THROW because the status has to be read from the
        // exception. ADD_FAILURE does not end the test, so the remaining paths still run.
        try {
            client.DownloadData(server.Url(c.path));
            ADD_FAILURE() << "no exception";
        } catch (const WebException& e) {
            EXPECT_EQ(e.Status(), c.status) << e.Message();
            if (c.status == WebExceptionStatus::ProtocolError) {
                EXPECT_GE(e.StatusCode(), 404);
            }
        }
    }
    // The redirect to ftp never reached anything (the only server is this one).
    EXPECT_EQ(server.Hits("/good.png"), 2);
    // Certificates are checked: the plain server cannot pass a TLS handshake.
    try {
        client.DownloadData("https://127.0.0.1:" + std::to_string(server.Port()) + "/good.png");
        ADD_FAILURE() << "no exception";
    } catch (const WebException& e) {
        EXPECT_EQ(e.Status(), WebExceptionStatus::TrustFailure) << e.Message();
    }
    // A refused scheme is refused before anything is sent.
    EXPECT_THROW(client.DownloadData("file:///etc/hostname"), WebException);
    EXPECT_THROW(client.DownloadData("gopher://127.0.0.1/"), WebException);
    // The scheme is recognised in capitals and returned in lower case. Without the two slashes
    // after the colon the result is empty, even for http.
    EXPECT_EQ(WebClient::SupportedScheme("HTTPS://x/"), "https");
    EXPECT_EQ(WebClient::SupportedScheme("http:relative"), "");
}

TEST_F(DownloadTest, PictureBoxShowsDownloadsAndTheErrorImageForFailures) {
    box.SetImageLocation(server.Url("/good.png"));
    ASSERT_TRUE(box.GetImage());
    // A failed load also leaves an image in the box, so a non-null image alone would not prove
    // that the download worked.
    EXPECT_NE(box.GetImage(), box.GetErrorImage());
    EXPECT_EQ(box.GetImage()->GetSize(), Size(5, 3));
    ExpectPixel(*Render(box), 2, 1, Color::Lime);

    // /garbage downloads with status 200 and begins like a GIF, so it fails only when decoded; the
    // others fail during the download. Both kinds must end in the same error image.
    for (const char* path : {"/missing", "/garbage", "/stall", "/flood", "/to-file"}) {
        SCOPED_TRACE(path);
        box.SetImageLocation(server.Url(path));
        EXPECT_EQ(box.GetImage(), box.GetErrorImage());
    }
}
