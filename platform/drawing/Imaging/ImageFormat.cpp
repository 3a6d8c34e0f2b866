/*
 * Maps the kind held by an image format to its fixed name, one case per enumerator.
 */
#include "platform/drawing/Imaging/ImageFormat.h"

namespace System::Drawing::Imaging {

std::string ImageFormat::ToString() const {
    switch (kind_) {
    // The one name whose casing differs from its enumerator, so it can't be derived from the
    // identifier.
    case Kind::MemoryBmp: return "MemoryBMP";
    case Kind::Bmp: return "Bmp";
    case Kind::Emf: return "Emf";
    case Kind::Wmf: return "Wmf";
    case Kind::Gif: return "Gif";
    case Kind::Jpeg: return "Jpeg";
    case Kind::Png: return "Png";
    case Kind::Tiff: return "Tiff";
    case Kind::Exif: return "Exif";
    case Kind::Icon: return "Icon";
    case Kind::Heif: return "Heif";
    case Kind::Webp: return "Webp";
    }
    return "";
}

}  // namespace System::Drawing::Imaging
