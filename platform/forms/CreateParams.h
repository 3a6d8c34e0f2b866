/*
 * Carries the class name, caption, style bits, bounds and parent for a native window as plain
 * data, stored and returned without checks, and formats the main ones as text.
 */
#pragma once
// The parameters a control's native window is created with.
#include <cstdint>
#include <string>

#include "platform/system/IntPtr.h"

namespace System::Windows::Forms {

class CreateParams {
public:
    std::string ClassName;
    std::string Caption;
    int Style = 0;
    int ExStyle = 0;
    int ClassStyle = 0;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    System::IntPtr Parent = 0;
    System::IntPtr Param = 0;

    const std::string& GetClassName() const { return ClassName; }
    void SetClassName(std::string v) { ClassName = std::move(v); }
    const std::string& GetCaption() const { return Caption; }
    void SetCaption(std::string v) { Caption = std::move(v); }
    int GetStyle() const { return Style; }
    void SetStyle(int v) { Style = v; }
    int GetExStyle() const { return ExStyle; }
    void SetExStyle(int v) { ExStyle = v; }
    int GetX() const { return X; }
    void SetX(int v) { X = v; }
    int GetY() const { return Y; }
    void SetY(int v) { Y = v; }
    int GetWidth() const { return Width; }
    void SetWidth(int v) { Width = v; }
    int GetHeight() const { return Height; }
    void SetHeight(int v) { Height = v; }
    System::IntPtr GetParent() const { return Parent; }
    void SetParent(System::IntPtr v) { Parent = v; }

    // ClassStyle, Parent and Param do not appear in the text. A Style of 16 shows as 0x00000010.
    std::string ToString() const {
        return "CreateParams {'" + ClassName + "', '" + Caption + "', 0x" + Hex(Style) + ", 0x" + Hex(ExStyle) + ", {" +
               std::to_string(X) + ", " + std::to_string(Y) + ", " + std::to_string(Width) + ", " +
               std::to_string(Height) + "}}";
    }

private:
    // Returns exactly eight digits. The cast to unsigned makes the shift bring in zeros, so a
    // negative style shows its bit pattern: -1 becomes ffffffff.
    static std::string Hex(int v) {
        static const char* digits = "0123456789abcdef";
        auto u = static_cast<std::uint32_t>(v);
        std::string out(8, '0');
        // Fills from the right, lowest four bits first: for 0x1f, position 7 gets f, position 6
        // gets 1 and the rest get 0.
        for (int i = 7; i >= 0; --i, u >>= 4) out[static_cast<std::size_t>(i)] = digits[u & 15u];
        return out;
    }
};

}  // namespace System::Windows::Forms
