#pragma once
// The file format of an image. Formats are compared by identity (which of the
// well-known formats they are), not by any registry key.
#include <string>

namespace System::Drawing::Imaging {

class ImageFormat {
public:
    enum class Kind { MemoryBmp, Bmp, Emf, Wmf, Gif, Jpeg, Png, Tiff, Exif, Icon, Heif, Webp };

    static ImageFormat MemoryBmp() { return ImageFormat(Kind::MemoryBmp); }
    static ImageFormat Bmp() { return ImageFormat(Kind::Bmp); }
    static ImageFormat Emf() { return ImageFormat(Kind::Emf); }
    static ImageFormat Wmf() { return ImageFormat(Kind::Wmf); }
    static ImageFormat Gif() { return ImageFormat(Kind::Gif); }
    static ImageFormat Jpeg() { return ImageFormat(Kind::Jpeg); }
    static ImageFormat Png() { return ImageFormat(Kind::Png); }
    static ImageFormat Tiff() { return ImageFormat(Kind::Tiff); }
    static ImageFormat Exif() { return ImageFormat(Kind::Exif); }
    static ImageFormat Icon() { return ImageFormat(Kind::Icon); }
    static ImageFormat Heif() { return ImageFormat(Kind::Heif); }
    static ImageFormat Webp() { return ImageFormat(Kind::Webp); }

    Kind GetKind() const { return kind_; }
    // The format's name: "Png", "Jpeg", "MemoryBMP", ...
    std::string ToString() const;

    friend bool operator==(const ImageFormat& a, const ImageFormat& b) { return a.kind_ == b.kind_; }
    friend bool operator!=(const ImageFormat& a, const ImageFormat& b) { return a.kind_ != b.kind_; }

private:
    explicit ImageFormat(Kind kind) : kind_(kind) {}
    Kind kind_;
};

}  // namespace System::Drawing::Imaging
