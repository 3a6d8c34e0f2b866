#pragma once
// A mouse pointer shape. Controls store the cursor they show; the back end
// maps the shape to the window system's pointer.
#include <memory>
#include <string>

namespace System::Windows::Forms {

class Cursor {
public:
    explicit Cursor(std::string name) : name_(std::move(name)) {}
    const std::string& GetName() const { return name_; }
    std::string ToString() const { return "[Cursor: " + name_ + "]"; }

private:
    std::string name_;
};

// The standard cursors, one shared instance each.
class Cursors {
public:
    Cursors() = delete;
    static std::shared_ptr<Cursor> GetDefault() { return Get("Default"); }
    static std::shared_ptr<Cursor> GetArrow() { return Get("Arrow"); }
    static std::shared_ptr<Cursor> GetHand() { return Get("Hand"); }
    static std::shared_ptr<Cursor> GetIBeam() { return Get("IBeam"); }
    static std::shared_ptr<Cursor> GetWaitCursor() { return Get("WaitCursor"); }
    static std::shared_ptr<Cursor> GetCross() { return Get("Cross"); }
    static std::shared_ptr<Cursor> GetSizeAll() { return Get("SizeAll"); }
    static std::shared_ptr<Cursor> GetSizeNS() { return Get("SizeNS"); }
    static std::shared_ptr<Cursor> GetSizeWE() { return Get("SizeWE"); }
    static std::shared_ptr<Cursor> GetSizeNWSE() { return Get("SizeNWSE"); }
    static std::shared_ptr<Cursor> GetSizeNESW() { return Get("SizeNESW"); }
    static std::shared_ptr<Cursor> GetNo() { return Get("No"); }

private:
    static std::shared_ptr<Cursor> Get(const char* name);
};

}  // namespace System::Windows::Forms
