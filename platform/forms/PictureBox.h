#pragma once
// A control that shows an image, placed by SizeMode inside the client area
// less Padding:
//   Normal        at the top-left corner, unscaled (cut at the edges);
//   StretchImage  stretched over the whole area;
//   AutoSize      as Normal, and the control takes the image's size;
//   CenterImage   centred, unscaled;
//   Zoom          as large as fits, keeping the aspect ratio, centred.
//
// Images: Image is the image shown. ImageLocation (a file path or an http or
// https address) is loaded at once on the calling thread when it is set and
// by Load(); while it loads the InitialImage shows, and a failed load shows
// the ErrorImage (both centred, whatever the SizeMode). An image the picture
// box loaded itself is released when it is replaced.
//
// Animated images (several Time frames, as in an animated GIF) play through
// the ImageAnimator while the control is visible; a dispatcher timer steps
// them, so they follow the application clock (and the manual clock of tests).
//
// The picture box takes no focus and draws its image in OnPaint before it
// raises Paint; PaintImage lets a derived control draw the image the same way
// without raising Paint.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/drawing/Image.h"
#include "platform/drawing/Rectangle.h"
#include "platform/forms/Control.h"
#include "platform/forms/Padding.h"
#include "platform/forms/PictureBoxSizeMode.h"

namespace System::Drawing {
class Graphics;
}

namespace System::Windows::Forms {

class Timer;

class PictureBox : public Control {
    ORVA_OBJECT(PictureBox, Control, "System.Windows.Forms.PictureBox")

public:
    PictureBox();
    ~PictureBox() override;
    using Control::Dispose;

    // The image shown; null shows nothing. Setting a different image stops
    // the old one's animation and starts the new one's.
    std::shared_ptr<System::Drawing::Image> GetImage() const { return Image_; }
    void SetImage(std::shared_ptr<System::Drawing::Image> value);

    // A value outside the enum throws InvalidEnumArgumentException-style
    // ArgumentException. AutoSize makes the control as large as its image.
    PictureBoxSizeMode GetSizeMode() const { return SizeMode_; }
    void SetSizeMode(PictureBoxSizeMode value);

    // Shown when a load fails, and while a load runs. Each defaults to a small
    // picture of its own (drawn in code, one per picture box).
    std::shared_ptr<System::Drawing::Image> GetErrorImage() const;
    void SetErrorImage(std::shared_ptr<System::Drawing::Image> value);
    std::shared_ptr<System::Drawing::Image> GetInitialImage() const;
    void SetInitialImage(std::shared_ptr<System::Drawing::Image> value);

    // A file path (relative to the current directory) or an absolute http or
    // https address. Setting a different non-empty text loads it at once;
    // an empty text releases an image that came from the old location.
    virtual const std::string& GetImageLocation() const { return ImageLocation_; }
    virtual void SetImageLocation(const std::string& value);
    // Loads ImageLocation (InvalidOperationException "ImageLocation must be
    // set." when it is empty); Load(url) sets ImageLocation to url first.
    void Load();
    void Load(const std::string& url);

    // What a location holds, decoded: the image of the file at a path, or of
    // the body of an http or https address (downloaded through
    // System::Net::WebClient with its default limits). Throws on failure: an
    // empty location ArgumentException; another scheme (file:, ftp:, ...)
    // NotSupportedException; a missing file FileNotFoundException; a failed
    // download WebException; data that is no image ArgumentException.
    static std::shared_ptr<System::Drawing::Image> LoadImageLocation(const std::string& location);

    // Where an image of the given size mode goes inside bounds less the
    // padding: StretchImage fills that area; Normal and AutoSize put the
    // image unscaled at its top-left corner; CenterImage centres it
    // (rounding halves to even); Zoom scales it to fit bounds keeping its
    // aspect ratio and centres it in the unshrunk bounds. No image: the area.
    static System::Drawing::Rectangle GetImageRectangle(const System::Drawing::Image* image,
                                                        System::Drawing::Rectangle bounds, Padding padding,
                                                        PictureBoxSizeMode mode);

    EventHandler SizeModeChanged;

    static constexpr System::Drawing::Size DefaultSize{100, 50};

protected:
    // Draws the image as the picture box does (the due animation frame,
    // placed by SizeMode; ErrorImage and InitialImage centred) without
    // raising Paint.
    void PaintImage(System::Drawing::Graphics& g);
    // PaintImage, then Paint.
    void OnPaint(PaintEventArgs& e) override;
    void OnVisibleChanged(EventArgs& e) override;
    void OnParentChanged(EventArgs& e) override;
    void OnPaddingChanged(EventArgs& e) override;
    void OnResize(EventArgs& e) override;
    virtual void OnSizeModeChanged(EventArgs& e);
    void Dispose(bool disposing) override;
    System::Drawing::Size GetPreferredSizeCore(System::Drawing::Size proposedSize) override;

private:
    // Where the shown image came from: set by the application, loaded from
    // ImageLocation, or the error or initial picture.
    enum class Installed { Application, Location, ErrorOrInitial };
    void Install(std::shared_ptr<System::Drawing::Image> image, Installed how);
    void UpdateAnimation();
    void StopAnimation();
    void AdjustAutoSize();

    std::shared_ptr<System::Drawing::Image> Image_;
    Installed installed_ = Installed::Application;
    PictureBoxSizeMode SizeMode_ = PictureBoxSizeMode::Normal;
    mutable std::shared_ptr<System::Drawing::Image> ErrorImage_;
    mutable std::shared_ptr<System::Drawing::Image> InitialImage_;
    mutable bool errorImageSet_ = false;
    mutable bool initialImageSet_ = false;
    std::string ImageLocation_;
    // The image being animated, its animator cookie and the timer that steps
    // the animator while it plays.
    std::shared_ptr<System::Drawing::Image> animated_;
    std::uint64_t animationCookie_ = 0;
    std::unique_ptr<Timer> animationTimer_;
};

}  // namespace System::Windows::Forms
