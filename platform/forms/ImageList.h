#pragma once
// A list of images that controls share by index or by key (a tab control's
// pages, a list view's items). Each image is drawn at ImageSize, scaled when
// its own size differs. Changing the images or their size raises
// RecreateHandle, on which the controls that show them repaint.
#include <memory>
#include <string>
#include <vector>

#include "platform/componentmodel/Component.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/Size.h"
#include "platform/system/Event.h"

namespace System::Drawing {
class Graphics;
}

namespace System::Windows::Forms {

class ImageList : public System::ComponentModel::Component {
    ORVA_OBJECT(ImageList, System::ComponentModel::Component, "System.Windows.Forms.ImageList")

public:
    // The images in order, each with an optional key (keys compare without
    // regard to case). A bad index throws ArgumentOutOfRangeException; a null
    // image throws ArgumentNullException; a missing key finds nothing.
    class ImageCollection {
    public:
        explicit ImageCollection(ImageList& owner) : owner_(owner) {}
        ImageCollection(const ImageCollection&) = delete;
        ImageCollection& operator=(const ImageCollection&) = delete;

        void Add(std::shared_ptr<System::Drawing::Image> image);
        void Add(const std::string& key, std::shared_ptr<System::Drawing::Image> image);
        void RemoveAt(int index);
        void RemoveByKey(const std::string& key);
        void Clear();
        int Count() const { return static_cast<int>(items_.size()); }
        int GetCount() const { return Count(); }
        bool IsEmpty() const { return items_.empty(); }
        std::shared_ptr<System::Drawing::Image> operator[](int index) const;
        // The image under the key, or null.
        std::shared_ptr<System::Drawing::Image> operator[](const std::string& key) const;
        void SetImage(int index, std::shared_ptr<System::Drawing::Image> image);
        int IndexOfKey(const std::string& key) const;
        bool ContainsKey(const std::string& key) const { return IndexOfKey(key) >= 0; }
        void SetKeyName(int index, const std::string& name);
        std::vector<std::string> GetKeys() const;

    private:
        struct Entry {
            std::string key;
            std::shared_ptr<System::Drawing::Image> image;
        };
        void CheckIndex(int index) const;

        ImageList& owner_;
        std::vector<Entry> items_;
    };

    ImageList();
    ~ImageList() override;

    ImageCollection& GetImages() { return Images_; }
    const ImageCollection& GetImages() const { return Images_; }
    System::Drawing::Size GetImageSize() const { return ImageSize_; }
    // Each side 1 to 256 pixels, else ArgumentException.
    void SetImageSize(System::Drawing::Size value);

    // The image at index scaled into (x, y, ImageSize); a bad index throws
    // ArgumentOutOfRangeException.
    void Draw(System::Drawing::Graphics& g, int x, int y, int index) const;

    EventHandler RecreateHandle;

private:
    void Changed();

    ImageCollection Images_{*this};
    System::Drawing::Size ImageSize_{16, 16};
};

}  // namespace System::Windows::Forms
