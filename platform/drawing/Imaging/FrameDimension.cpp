/*
 * Turns a frame dimension's kind into its name, with a fallback after the switch for other values.
 */
#include "platform/drawing/Imaging/FrameDimension.h"

namespace System::Drawing::Imaging {

std::string FrameDimension::ToString() const {
    switch (kind_) {
    case Kind::Time: return "Time";
    case Kind::Page: return "Page";
    case Kind::Resolution: return "Resolution";
    }
    return "";
}

}  // namespace System::Drawing::Imaging
