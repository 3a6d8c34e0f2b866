/*
 * Shows one image in a control, loads it from a path or web address, and plays it when it is
 * animated. Every change of picture goes through Install, which records where the image came from,
 * then updates the animation, the automatic size and the repaint in turn. That recorded origin
 * later decides the placement in PaintImage and whether an emptied ImageLocation clears the
 * picture. Animation runs in a loop: the timer ticks the ImageAnimator, its callback invalidates
 * the control, and the next paint selects the due frame.
 */
#include "platform/forms/PictureBox.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <mutex>

#include "platform/componentmodel/EnumConverter.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Detail/Saturate.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/ImageAnimator.h"
#include "platform/drawing/Pen.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/forms/Clock.h"
#include "platform/forms/Detail/EnumArgument.h"
#include "platform/forms/Timer.h"
#include "platform/net/WebClient.h"
#include "platform/system/WeakRef.h"

namespace System::Windows::Forms {

using System::Drawing::Bitmap;
using System::Drawing::Color;
using System::Drawing::Graphics;
using System::Drawing::Image;
using System::Drawing::ImageAnimator;
using System::Drawing::Rectangle;
using System::Drawing::Size;

namespace {

// To the nearest integer, halves to even, kept within int (NaN gives 0).
int RoundHalfEven(double v) {
    // NaN must be caught first: std::clamp would hand it on, and converting it to int is
    // undefined.
    if (std::isnan(v)) return 0;
    // Clamping comes before the cast because a double outside int's range has no defined
    // conversion. In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::clamp(std::nearbyint(v), -2147483648.0, 2147483647.0));
}

// Whether text starts with a URI scheme ("name:"), as an absolute address does.
bool HasScheme(const std::string& text) {
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0]))) return false;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == ':') return true;
        // Only scheme characters may precede the colon, so "pictures/a:b.png" stops at the slash
        // and counts as a path.
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return false;
}

// The two small default pictures: a framed page with a red cross (error) and
// with a grey dot (still loading).
std::shared_ptr<Image> MakeStatusPicture(bool error) {
    auto bmp = std::make_shared<Bitmap>(16, 16);
    std::unique_ptr<Graphics> g = Graphics::FromImage(*bmp);
    System::Drawing::SolidBrush paper(Color::White);
    g->FillRectangle(paper, 1, 1, 14, 14);
    System::Drawing::Pen frame(Color::FromArgb(128, 128, 128));
    g->DrawRectangle(frame, 1, 1, 13, 13);
    if (error) {
        System::Drawing::Pen cross(Color::FromArgb(204, 0, 0), 2.0f);
        g->DrawLine(cross, 4, 4, 11, 11);
        g->DrawLine(cross, 11, 4, 4, 11);
    } else {
        System::Drawing::SolidBrush dot(Color::FromArgb(128, 128, 128));
        g->FillRectangle(dot, 6, 6, 4, 4);
    }
    return bmp;
}

// The animator follows the application clock, so the manual clock of tests
// steps animations too.
void UseApplicationClockForAnimations() {
    static std::once_flag once;
    std::call_once(once, [] { ImageAnimator::SetClock([] { return Clock::NowMs(); }); });
}

}  // namespace

ORVA_REGISTER_TYPE(PictureBox) {
    System::ComponentModel::RegisterEnum<PictureBoxSizeMode>({{PictureBoxSizeMode::Normal, "Normal"},
                                                              {PictureBoxSizeMode::StretchImage, "StretchImage"},
                                                              {PictureBoxSizeMode::AutoSize, "AutoSize"},
                                                              {PictureBoxSizeMode::CenterImage, "CenterImage"},
                                                              {PictureBoxSizeMode::Zoom, "Zoom"}});
    t.DefaultProperty("Image");
    t.Property("Image", &PictureBox::GetImage, &PictureBox::SetImage).Category("Appearance").Localizable(true);
    t.Property("SizeMode", &PictureBox::GetSizeMode, &PictureBox::SetSizeMode)
        .Category("Behavior")
        .DefaultValue(PictureBoxSizeMode::Normal)
        .Localizable(true)
        .RefreshProperties(System::ComponentModel::RefreshProperties::Repaint);
    t.Property("ErrorImage", &PictureBox::GetErrorImage, &PictureBox::SetErrorImage)
        .Category("Asynchronous")
        .Localizable(true);
    t.Property("InitialImage", &PictureBox::GetInitialImage, &PictureBox::SetInitialImage)
        .Category("Asynchronous")
        .Localizable(true);
    // All properties refresh because setting a location also replaces Image.
    t.Property(
         "ImageLocation", [](PictureBox& p) { return p.GetImageLocation(); },
         [](PictureBox& p, std::string v) { p.SetImageLocation(v); })
        .Category("Asynchronous")
        .Localizable(true)
        .DefaultValue(std::string())
        .RefreshProperties(System::ComponentModel::RefreshProperties::All);
    t.Event("SizeModeChanged", "Property Changed");
}

PictureBox::PictureBox()
    : ErrorImage_(MakeStatusPicture(true)), InitialImage_(MakeStatusPicture(false)) {
    UseApplicationClockForAnimations();
    InitializeDefaultSize(DefaultSize);
    SetTabStop(false);
    SetStyle(ControlStyles::Selectable, false);
    SetStyle(ControlStyles::OptimizedDoubleBuffer | ControlStyles::SupportsTransparentBackColor, true);
    // The timer is started only by UpdateAnimation; each tick advances the shared animator, not
    // this control alone.
    animationTimer_ = std::make_unique<Timer>();
    animationTimer_->SetInterval(ImageAnimator::MinimumFrameDelay);
    animationTimer_->Tick += [] { ImageAnimator::Tick(); };
}

PictureBox::~PictureBox() {
    StopAnimation();
    animationTimer_.reset();
}

void PictureBox::Dispose(bool disposing) {
    if (disposing) {
        StopAnimation();
        if (animationTimer_) animationTimer_->Dispose();
    }
    Control::Dispose(disposing);
}

// ---- images -----------------------------------------------------------------------------------

void PictureBox::SetImage(std::shared_ptr<Image> value) { Install(std::move(value), Installed::Application); }

void PictureBox::Install(std::shared_ptr<Image> image, Installed how) {
    // Recorded even when the image is the one already shown: an application that sets the current
    // error picture itself makes it its own, so clearing ImageLocation no longer removes it.
    installed_ = how;
    if (image == Image_) return;
    // The old image is released here: the picture box keeps no reference to it.
    Image_ = std::move(image);
    UpdateAnimation();
    // In AutoSize mode any installed picture sizes the control, the status pictures included: a
    // default one makes the client area 16 by 16 while it shows.
    AdjustAutoSize();
    Invalidate();
}

void PictureBox::SetSizeMode(PictureBoxSizeMode value) {
    Detail::CheckEnumArgument(value, PictureBoxSizeMode::Normal, PictureBoxSizeMode::Zoom, "value",
                              "PictureBoxSizeMode");
    if (value == SizeMode_) return;
    SizeMode_ = value;
    AdjustAutoSize();
    Invalidate();
    // The event comes last, so handlers see the adjusted size.
    EventArgs e;
    OnSizeModeChanged(e);
}

void PictureBox::OnSizeModeChanged(EventArgs& e) { RaiseEvent(SizeModeChanged, e); }

std::shared_ptr<Image> PictureBox::GetErrorImage() const { return ErrorImage_; }

void PictureBox::SetErrorImage(std::shared_ptr<Image> value) {
    if (value == ErrorImage_) return;
    // Decided before ErrorImage_ changes, as the comparison needs the old pointer. The origin
    // check matters too: the same picture set through SetImage belongs to the application and
    // stays.
    const bool shown = installed_ == Installed::ErrorOrInitial && Image_ == ErrorImage_;
    ErrorImage_ = std::move(value);
    if (shown) Install(ErrorImage_, Installed::ErrorOrInitial);
}

std::shared_ptr<Image> PictureBox::GetInitialImage() const { return InitialImage_; }

void PictureBox::SetInitialImage(std::shared_ptr<Image> value) {
    if (value == InitialImage_) return;
    const bool shown = installed_ == Installed::ErrorOrInitial && Image_ == InitialImage_;
    InitialImage_ = std::move(value);
    if (shown) Install(InitialImage_, Installed::ErrorOrInitial);
}

void PictureBox::SetImageLocation(const std::string& value) {
    if (value == ImageLocation_) return;
    ImageLocation_ = value;
    if (!ImageLocation_.empty()) {
        Load();
    } else if (installed_ != Installed::Application) {
        // Removes a loaded, error or initial picture; one set through SetImage stays.
        Install(nullptr, Installed::Application);
    }
}

void PictureBox::Load(const std::string& url) {
    if (url.empty()) throw InvalidOperationException("ImageLocation must be set.");
    // Assigned directly rather than through SetImageLocation, which returns early for an unchanged
    // text; this way the same address can be loaded again.
    ImageLocation_ = url;
    Load();
}

void PictureBox::Load() {
    if (ImageLocation_.empty()) throw InvalidOperationException("ImageLocation must be set.");
    // Installing InitialImage_ first also drops the previous picture, so the old one is not left
    // showing if the load fails.
    Install(InitialImage_, Installed::ErrorOrInitial);
    std::shared_ptr<Image> loaded;
    try {
        loaded = LoadImageLocation(ImageLocation_);
    } catch (const System::Exception&) {
        // A location that cannot be read, downloaded or decoded shows the
        // error picture; the failure is the picture box's visible answer.
        Install(ErrorImage_, Installed::ErrorOrInitial);
        return;
    }
    Install(std::move(loaded), Installed::Location);
}

std::shared_ptr<Image> PictureBox::LoadImageLocation(const std::string& location) {
    if (location.empty()) throw ArgumentException("The image location is empty.", "location");
    if (HasScheme(location)) {
        // Only downloads: a file: address or any other scheme is refused, so
        // a location from outside cannot reach local files or other services.
        if (System::Net::WebClient::SupportedScheme(location).empty())
            throw NotSupportedException("The URI prefix is not recognized.");
        const std::vector<std::uint8_t> body = System::Net::WebClient().DownloadData(location);
        return Image::FromStream(std::span<const std::uint8_t>(body));
    }
    std::error_code ec;
    // The error_code overload keeps a bad path from raising a std::filesystem exception, which the
    // handler in Load would not catch.
    const std::filesystem::path path = std::filesystem::absolute(location, ec);
    if (ec) throw ArgumentException("The image location is not a valid path.", "location");
    return Image::FromFile(path.string());
}

// ---- animation ----------------------------------------------------------------------------------

void PictureBox::UpdateAnimation() {
    std::shared_ptr<Image> wanted;
    if (Image_ && !IsDisposed() && GetVisible() && ImageAnimator::CanAnimate(Image_)) wanted = Image_;
    if (wanted == animated_) return;
    StopAnimation();
    if (!wanted) return;
    // The animator keeps the callback, so it holds a weak reference: once the control is gone, Get
    // gives null and nothing is invalidated.
    System::WeakRef<PictureBox> self(this);
    animationCookie_ = ImageAnimator::Animate(wanted, [self] {
        if (PictureBox* p = self.Get()) p->Invalidate();
    });
    animated_ = std::move(wanted);
    if (animationTimer_) animationTimer_->Start();
}

// Can be called twice in a row: the cookie is used only while animated_ is set, and both are
// cleared together.
void PictureBox::StopAnimation() {
    if (animated_) ImageAnimator::StopAnimate(animated_, animationCookie_);
    animated_.reset();
    animationCookie_ = 0;
    if (animationTimer_) animationTimer_->Stop();
}

void PictureBox::OnVisibleChanged(EventArgs& e) {
    UpdateAnimation();
    Control::OnVisibleChanged(e);
}

void PictureBox::OnParentChanged(EventArgs& e) {
    UpdateAnimation();
    Control::OnParentChanged(e);
}

// ---- layout and painting --------------------------------------------------------------------------

Rectangle PictureBox::GetImageRectangle(const Image* image, Rectangle bounds, Padding padding, PictureBoxSizeMode mode) {
    // In 64 bits, saturated: a padding may be extreme.
    using System::Drawing::Detail::SaturateToInt;
    // Padding may exceed the bounds: width 10 with 8 on each side gives -6, which PaintImage
    // rejects when the image is stretched.
    Rectangle r(SaturateToInt(std::int64_t{bounds.X} + padding.Left),
                SaturateToInt(std::int64_t{bounds.Y} + padding.Top),
                SaturateToInt(std::int64_t{bounds.Width} - (std::int64_t{padding.Left} + padding.Right)),
                SaturateToInt(std::int64_t{bounds.Height} - (std::int64_t{padding.Top} + padding.Bottom)));
    if (!image || mode == PictureBoxSizeMode::StretchImage) return r;
    const int iw = image->GetWidth(), ih = image->GetHeight();
    switch (mode) {
        case PictureBoxSizeMode::Normal:
        case PictureBoxSizeMode::AutoSize:
            r.Width = iw;
            r.Height = ih;
            break;
        case PictureBoxSizeMode::CenterImage:
            // Without padding, a 31-pixel image in a 100-pixel area starts at 34.5, rounded to 34.
            // A larger image gets a negative offset and is cut on both sides: 120 pixels wide
            // starts at -10.
            r.X = RoundHalfEven(r.X + (static_cast<double>(r.Width) - iw) / 2.0);
            r.Y = RoundHalfEven(r.Y + (static_cast<double>(r.Height) - ih) / 2.0);
            r.Width = iw;
            r.Height = ih;
            break;
        case PictureBoxSizeMode::Zoom: {
            // The smaller ratio keeps both sides inside bounds. An image of 200 by 200 in 100 by
            // 50 has ratios 0.5 and 0.25, so it becomes 50 by 50, placed at X 25 and Y 0.
            const float scale = std::min(static_cast<float>(bounds.Width) / static_cast<float>(iw),
                                         static_cast<float>(bounds.Height) / static_cast<float>(ih));
            r.Width = RoundHalfEven(static_cast<float>(iw) * scale);
            r.Height = RoundHalfEven(static_cast<float>(ih) * scale);
            r.X = RoundHalfEven((static_cast<double>(bounds.Width) - r.Width) / 2.0);
            r.Y = RoundHalfEven((static_cast<double>(bounds.Height) - r.Height) / 2.0);
            break;
        }
        default:
            break;
    }
    return r;
}

void PictureBox::PaintImage(Graphics& g) {
    if (!Image_ || Image_->IsDisposed()) return;
    // Selects the frame that is due before drawing; the animator's callback only asked for a
    // repaint.
    if (animated_ == Image_) ImageAnimator::UpdateFrames(Image_);
    // Status pictures ignore SizeMode, which could otherwise stretch or zoom a small one. In a 100
    // by 50 client area without padding, a 16 by 16 picture lands at 42, 17.
    const PictureBoxSizeMode mode =
        installed_ == Installed::ErrorOrInitial ? PictureBoxSizeMode::CenterImage : SizeMode_;
    const Rectangle r = GetImageRectangle(Image_.get(), GetClientRectangle(), GetPadding(), mode);
    if (r.Width <= 0 || r.Height <= 0) return;
    g.DrawImage(*Image_, r);
}

void PictureBox::OnPaint(PaintEventArgs& e) {
    PaintImage(e.GetGraphics());
    Control::OnPaint(e);
}

void PictureBox::OnPaddingChanged(EventArgs& e) {
    Invalidate();
    Control::OnPaddingChanged(e);
}

void PictureBox::OnResize(EventArgs& e) {
    // These three modes place the image relative to the control's size; Normal and AutoSize keep
    // it at the same corner.
    if (SizeMode_ == PictureBoxSizeMode::StretchImage || SizeMode_ == PictureBoxSizeMode::Zoom ||
        SizeMode_ == PictureBoxSizeMode::CenterImage)
        Invalidate();
    Control::OnResize(e);
}

void PictureBox::AdjustAutoSize() {
    if (SizeMode_ != PictureBoxSizeMode::AutoSize || !Image_) return;
    // Sets the client size, not the outer size, so a border does not take space from the image.
    SetClientSize(Image_->GetSize());
}

Size PictureBox::GetPreferredSizeCore(Size proposedSize) {
    if (!Image_) return Control::GetPreferredSizeCore(proposedSize);
    const Padding edge = GetNonClientEdge();
    // The preferred size is an outer size: a 64 by 48 image with an edge of 2 on each side needs
    // 68 by 52.
    return Size(Image_->GetWidth() + edge.Left + edge.Right, Image_->GetHeight() + edge.Top + edge.Bottom);
}

}  // namespace System::Windows::Forms
