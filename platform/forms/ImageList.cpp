/*
 * Keeps an ordered list of images, each with a key that may be empty or duplicated, and one size
 * at which they are all drawn. Access by index goes through CheckIndex, which throws, while access
 * by key goes through IndexOfKey, which gives -1 for no match. Adding, removing or replacing an
 * image, or changing the size, ends in Changed, which raises RecreateHandle.
 */
#include "platform/forms/ImageList.h"

#include <algorithm>

#include "platform/componentmodel/ConverterText.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/drawing/Graphics.h"
#include "platform/forms/Detail/InvalidIndex.h"
#include "platform/system/Exception.h"

namespace System::Windows::Forms {

using System::Drawing::Image;
using System::Drawing::Size;

ORVA_REGISTER_TYPE(ImageList) {
    t.Property("ImageSize", &ImageList::GetImageSize, &ImageList::SetImageSize)
        .Category("Behavior")
        .Localizable(true)
        .DefaultValue(Size(16, 16));
}

// ---- ImageCollection --------------------------------------------------------------

void ImageList::ImageCollection::CheckIndex(int index) const {
    if (index < 0 || index >= Count())
        throw Detail::InvalidIndex("index", index);
}

void ImageList::ImageCollection::Add(std::shared_ptr<Image> image) { Add(std::string(), std::move(image)); }

void ImageList::ImageCollection::Add(const std::string& key, std::shared_ptr<Image> image) {
    // Null is refused here and in SetImage, which lets Draw dereference an entry without a check.
    if (!image) throw ArgumentNullException("value");
    items_.push_back(Entry{key, std::move(image)});
    owner_.Changed();
}

void ImageList::ImageCollection::RemoveAt(int index) {
    CheckIndex(index);
    items_.erase(items_.begin() + index);
    owner_.Changed();
}

// Removes the first match only; an unknown or empty key changes nothing and raises nothing.
void ImageList::ImageCollection::RemoveByKey(const std::string& key) {
    const int index = IndexOfKey(key);
    if (index >= 0) RemoveAt(index);
}

void ImageList::ImageCollection::Clear() {
    if (items_.empty()) return;
    items_.clear();
    owner_.Changed();
}

std::shared_ptr<Image> ImageList::ImageCollection::operator[](int index) const {
    CheckIndex(index);
    return items_[static_cast<std::size_t>(index)].image;
}

std::shared_ptr<Image> ImageList::ImageCollection::operator[](const std::string& key) const {
    const int index = IndexOfKey(key);
    return index >= 0 ? items_[static_cast<std::size_t>(index)].image : nullptr;
}

void ImageList::ImageCollection::SetImage(int index, std::shared_ptr<Image> image) {
    CheckIndex(index);
    if (!image) throw ArgumentNullException("value");
    items_[static_cast<std::size_t>(index)].image = std::move(image);
    owner_.Changed();
}

int ImageList::ImageCollection::IndexOfKey(const std::string& key) const {
    // An image added without a key has an empty one, so an empty search must not match it.
    if (key.empty()) return -1;
    // The first match wins: with keys a, b, a, looking up a gives 0, and the last image is
    // reachable by index only.
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (System::ComponentModel::detail::IEquals(items_[i].key, key)) return static_cast<int>(i);
    return -1;
}

void ImageList::ImageCollection::SetKeyName(int index, const std::string& name) {
    CheckIndex(index);
    items_[static_cast<std::size_t>(index)].key = name;
}

std::vector<std::string> ImageList::ImageCollection::GetKeys() const {
    std::vector<std::string> keys;
    keys.reserve(items_.size());
    for (const Entry& e : items_) keys.push_back(e.key);
    return keys;
}

// ---- ImageList ------------------------------------------------------------------------

ImageList::ImageList() = default;
ImageList::~ImageList() = default;

void ImageList::SetImageSize(Size value) {
    // Sides of 1 and 256 pass, 0 and 257 throw; the check precedes the assignment, so a refused
    // size leaves the old one.
    auto valid = [](int side) { return side >= 1 && side <= 256; };
    if (!valid(value.Width) || !valid(value.Height))
        throw ArgumentException("Image size '" + value.ToString() + "' is not valid: each side must be between 1 and "
                                "256 pixels.", "ImageSize");
    if (value == ImageSize_) return;
    ImageSize_ = value;
    Changed();
}

// Scales the image to the list's size, whatever its own; a bad index throws before anything is
// drawn.
void ImageList::Draw(System::Drawing::Graphics& g, int x, int y, int index) const {
    std::shared_ptr<Image> image = Images_[index];
    g.DrawImage(*image, System::Drawing::Rectangle(x, y, ImageSize_.Width, ImageSize_.Height));
}

void ImageList::Changed() {
    // After disposal a change is still stored, but handlers are no longer told.
    if (IsDisposed()) return;
    RecreateHandle.Raise(this);
}

}  // namespace System::Windows::Forms
