#pragma once
// A tab control that paints its whole tab strip itself: a solid menu band
// along one side (TabMenuOrientation) holding one flat button per page, in
// the idle, hover (the pointer rests on it) or selected look of its
// TabButtonState. A button shows its fill, a 4-pixel bar in the state's
// inner colour, a 1-pixel separator, the page's image from the ImageList
// and the page's text. The platform control keeps the pages, selection,
// keyboard and click switching, GetTabRect and the page layout.
//
// Sizes. TabButtonSize (and ItemSize) is the button size of a horizontal
// menu, width along the band; a vertical menu uses it turned (180 x 40
// gives a 180-pixel-wide band of 40-pixel-high buttons). Hiding the menu
// (TabMenuVisible false) shrinks the platform's tabs to 1 x 1 and fills the
// control with the selected page's colour; sizes and orientations set
// meanwhile apply when it shows again.
//
// The platform's SizeMode, Appearance, Multiline and DrawMode are fixed
// (Fixed, Normal, one row, OwnerDrawFixed): setting them changes nothing.
#include <memory>
#include <optional>
#include <string>

#include "controls/containers/TabMenuLook.h"
#include "controls/containers/TabMenuOrientation.h"
#include "foundation/Enums/MouseState.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/Point.h"
#include "platform/drawing/Size.h"
#include "platform/drawing/Text/TextRenderingHint.h"
#include "platform/forms/HorizontalAlignment.h"
#include "platform/forms/TabControl.h"
#include "platform/system/WeakRef.h"

namespace Orva::Qiv::WinForms {

class Orva2TabControl : public System::Windows::Forms::TabControl {
    ORVA_OBJECT(Orva2TabControl, System::Windows::Forms::TabControl, "Orva.Qiv.WinForms.Orva2TabControl")

public:
    // The look of the tab buttons in one state. Each setter stores a
    // changed value and repaints the owning control (colours compare by
    // value, and so does the font). A new state has Empty colours and no
    // font; Empty colours paint nothing and without a font the button shows
    // neither text nor image.
    class TabButtonState : public System::Object {
        ORVA_OBJECT(TabButtonState, System::Object, "Orva.Qiv.WinForms.Orva2TabControl+TabButtonState")

    public:
        TabButtonState();
        ~TabButtonState() override;

        System::Drawing::Color GetForeColor() const { return ForeColor_; }
        void SetForeColor(System::Drawing::Color value);
        System::Drawing::Color GetFillColor() const { return FillColor_; }
        void SetFillColor(System::Drawing::Color value);
        // The 1-pixel separator.
        System::Drawing::Color GetBorderColor() const { return BorderColor_; }
        void SetBorderColor(System::Drawing::Color value);
        // The 4-pixel bar.
        System::Drawing::Color GetInnerColor() const { return InnerColor_; }
        void SetInnerColor(System::Drawing::Color value);
        const std::optional<System::Drawing::Font>& GetFont() const { return Font_; }
        void SetFont(std::optional<System::Drawing::Font> value);

        // The control to repaint (held weakly); the control sets it.
        Orva2TabControl* GetParent() const;
        void SetParent(Orva2TabControl* value);

        std::string ToString() const override { return std::string(); }

    private:
        System::Drawing::Color ForeColor_;
        System::Drawing::Color FillColor_;
        System::Drawing::Color BorderColor_;
        System::Drawing::Color InnerColor_;
        std::optional<System::Drawing::Font> Font_;
        System::WeakRef<System::Windows::Forms::Control> Parent_;
    };

    // 500 x 300, the menu on the left with 180 x 40 buttons.
    Orva2TabControl();
    ~Orva2TabControl() override;

    // ---- sizes and orientation ------------------------------------------------------------
    // The platform's alignment; the platform's item size follows the menu.
    void SetAlignment(System::Windows::Forms::TabAlignment value) override;
    // The horizontal button size (not the platform's item size, which is
    // turned for a vertical menu and 1 x 1 while the menu is hidden). A
    // negative side throws ArgumentOutOfRangeException and keeps the size.
    System::Drawing::Size GetItemSize() const override { return ButtonSize_; }
    void SetItemSize(System::Drawing::Size value) override;
    System::Drawing::Size GetTabButtonSize() const { return GetItemSize(); }
    void SetTabButtonSize(System::Drawing::Size value) { SetItemSize(value); }
    TabMenuOrientation GetTabMenuOrientation() const;
    void SetTabMenuOrientation(TabMenuOrientation value);
    bool GetTabMenuVisible() const { return TabMenuVisible_; }
    void SetTabMenuVisible(bool value);

    // ---- look ---------------------------------------------------------------------------------
    System::Drawing::Color GetTabMenuBackColor() const { return TabMenuBackColor_; }
    void SetTabMenuBackColor(System::Drawing::Color value);
    System::Windows::Forms::HorizontalAlignment GetTabButtonImageAlign() const { return TabButtonImageAlign_; }
    void SetTabButtonImageAlign(System::Windows::Forms::HorizontalAlignment value);
    System::Drawing::Point GetTabButtonImageOffset() const { return TabButtonImageOffset_; }
    void SetTabButtonImageOffset(System::Drawing::Point value);
    // Left and Right swap with RightToLeft on.
    System::Windows::Forms::HorizontalAlignment GetTabButtonTextAlign() const { return TabButtonTextAlign_; }
    void SetTabButtonTextAlign(System::Windows::Forms::HorizontalAlignment value);
    System::Drawing::Point GetTabButtonTextOffset() const { return TabButtonTextOffset_; }
    void SetTabButtonTextOffset(System::Drawing::Point value);
    System::Drawing::Text::TextRenderingHint GetTabButtonTextRenderingHint() const {
        return TabButtonTextRenderingHint_;
    }
    void SetTabButtonTextRenderingHint(System::Drawing::Text::TextRenderingHint value);

    // Each made with its defaults on first read. Setting one adopts the new
    // object (its Parent becomes the control) without repainting.
    std::shared_ptr<TabButtonState> GetTabButtonIdleState();
    void SetTabButtonIdleState(std::shared_ptr<TabButtonState> value);
    std::shared_ptr<TabButtonState> GetTabButtonHoverState();
    void SetTabButtonHoverState(std::shared_ptr<TabButtonState> value);
    std::shared_ptr<TabButtonState> GetTabButtonSelectedState();
    void SetTabButtonSelectedState(std::shared_ptr<TabButtonState> value);

    // ---- fixed platform settings ----------------------------------------------------------------
    void SetSizeMode(System::Windows::Forms::TabSizeMode value) override;
    void SetAppearance(System::Windows::Forms::TabAppearance value) override;
    void SetDrawMode(System::Windows::Forms::TabDrawMode value) override;
    // The platform lays its tabs out in one row.
    bool GetMultiline() const { return false; }
    void SetMultiline(bool value);

    // ---- pointer ----------------------------------------------------------------------------------
    // The pointer state that the painting reads: HOVER while the pointer is
    // over the control, DOWN while a button is pressed, OUT otherwise.
    Enums::MouseState GetMouseState() const { return MouseState_; }
    void SetMouseState(Enums::MouseState value) { MouseState_ = value; }
    // The page whose button the pointer last touched (0 before any).
    int GetHoverSelectedIndex() const { return HoverSelectedIndex_; }

protected:
    // This paint's state, from the properties and pages (it makes the
    // button states on first use).
    TabMenuLook GatherLook();

    // The tab menu, then the Paint handlers.
    void OnPaint(System::Windows::Forms::PaintEventArgs& e) override;
    void OnSelected(System::Windows::Forms::TabControlEventArgs& e) override;
    void OnGotFocus(System::EventArgs& e) override;
    void OnLostFocus(System::EventArgs& e) override;
    void OnMouseDown(System::Windows::Forms::MouseEventArgs& e) override;
    void OnMouseUp(System::Windows::Forms::MouseEventArgs& e) override;
    void OnMouseEnter(System::EventArgs& e) override;
    void OnMouseLeave(System::EventArgs& e) override;
    // Hover tracking at run time, then the base handling in every case, so
    // the MouseMove handlers run also in the designer and without pages.
    void OnMouseMove(System::Windows::Forms::MouseEventArgs& e) override;

private:
    bool IsVerticalMenu() const;
    // The platform's item size for the current orientation while the menu shows.
    void ApplyButtonSize();
    // Along and across the band, from the platform's item size.
    int ItemWidth() const;
    int ItemHeight() const;
    bool InDesigner() const;
    void Adopt(std::shared_ptr<TabButtonState>& field, std::shared_ptr<TabButtonState> value);

    System::Drawing::Size ButtonSize_{180, 40};
    System::Drawing::Size VerticalButtonSize_{40, 180};
    System::Windows::Forms::HorizontalAlignment TabButtonImageAlign_ =
        System::Windows::Forms::HorizontalAlignment::Center;
    System::Drawing::Point TabButtonImageOffset_;
    System::Drawing::Point TabButtonTextOffset_;
    System::Windows::Forms::HorizontalAlignment TabButtonTextAlign_ =
        System::Windows::Forms::HorizontalAlignment::Center;
    System::Drawing::Text::TextRenderingHint TabButtonTextRenderingHint_ =
        System::Drawing::Text::TextRenderingHint::ClearTypeGridFit;
    bool TabMenuVisible_ = true;
    std::shared_ptr<TabButtonState> TabButtonHoverState_;
    std::shared_ptr<TabButtonState> TabButtonIdleState_;
    std::shared_ptr<TabButtonState> TabButtonSelectedState_;
    System::Drawing::Color TabMenuBackColor_;
    bool IsHover_ = false;
    Enums::MouseState MouseState_ = Enums::MouseState::OUT;
    int HoverSelectedIndex_ = 0;
};

}  // namespace Orva::Qiv::WinForms
