// ListView's plain painting: the Details rows and header, and the boxes and
// captions of the other views.
#include <algorithm>

#include "platform/drawing/Graphics.h"
#include "platform/drawing/GraphicsStateGuard.h"
#include "platform/drawing/KnownColor.h"
#include "platform/drawing/Pen.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/drawing/TextFormatFlags.h"
#include "platform/drawing/TextRenderer.h"
#include "platform/forms/ControlPaint.h"
#include "platform/forms/ListView.h"

namespace System::Windows::Forms {

using System::Drawing::Color;
using System::Drawing::Graphics;
using System::Drawing::KnownColor;
using System::Drawing::Rectangle;

namespace {

// Text inside a cell or a caption.
constexpr int kCellPadding = 4;
// NoPrefix draws an ampersand as itself instead of underlining the next letter. NoPadding leaves
// the inset to the rectangles the callers work out, so text widths are not reduced twice.
constexpr TextFormatFlags kCellFlags = TextFormatFlags::VerticalCenter | TextFormatFlags::SingleLine |
                                       TextFormatFlags::EndEllipsis | TextFormatFlags::NoPrefix |
                                       TextFormatFlags::NoPadding;

// Adds the column's alignment to the cell flags; a value other than Center or Right falls back to
// left.
TextFormatFlags AlignmentFlags(HorizontalAlignment a) {
    switch (a) {
        case HorizontalAlignment::Center: return kCellFlags | TextFormatFlags::HorizontalCenter;
        case HorizontalAlignment::Right: return kCellFlags | TextFormatFlags::Right;
        default: return kCellFlags;
    }
}

void Fill(Graphics& g, Color c, Rectangle r) {
    // Label widths come from subtractions and can reach zero or below in a small item, and a fully
    // transparent colour has nothing to show, so both end here before a brush is made.
    if (r.Width <= 0 || r.Height <= 0 || c.GetA() == 0) return;
    System::Drawing::SolidBrush b(c);
    g.FillRectangle(b, r);
}

// The box that stands for an item's icon.
void DrawIconBox(Graphics& g, Rectangle r) {
    Fill(g, Color::FromKnownColor(KnownColor::ControlLight), r);
    System::Drawing::Pen border(Color::FromKnownColor(KnownColor::ControlDark));
    // The outline's right and bottom edges fall on X + Width and Y + Height, so one is taken off
    // to stay inside the box: a 32 pixel box at 10 is outlined from 10 to 41.
    g.DrawRectangle(border, Rectangle(r.X, r.Y, r.Width - 1, r.Height - 1));
}

}  // namespace

// The order sets the priority: disabled, then selected in a focused list, then the item's own
// colour, then the list's. A selected item in an unfocused list keeps its normal colour, because
// PaintItemBackground then uses the Control colour and not Highlight.
Color ListView::ItemTextColor(const ListViewItem& item) const {
    if (!GetEnabled()) return Color::FromKnownColor(KnownColor::GrayText);
    if (item.GetSelected() && GetFocused()) return Color::FromKnownColor(KnownColor::HighlightText);
    return item.GetForeColor().IsEmpty() ? GetForeColor() : item.GetForeColor();
}

// Selection hides the item's own back colour. With neither, nothing is drawn and the background
// filled by OnPaint shows through.
void ListView::PaintItemBackground(Graphics& g, const ListViewItem& item, Rectangle r) const {
    if (item.GetSelected())
        Fill(g, Color::FromKnownColor(GetFocused() ? KnownColor::Highlight : KnownColor::Control), r);
    else if (!item.GetBackColor().IsEmpty())
        Fill(g, item.GetBackColor(), r);
}

void ListView::OnPaint(PaintEventArgs& e) {
    Graphics& g = e.GetGraphics();
    Fill(g, GetBackColor(), GetClientRectangle());
    if (IsDetails())
        PaintDetails(g);
    else
        PaintIcons(g);
    // Called last so that whatever the base class paints or raises lands on top of the items.
    Control::OnPaint(e);
}

void ListView::PaintDetails(Graphics& g) {
    const int header = GetHeaderHeight();
    const int clientHeight = GetClientSize().Height;
    const int width = ColumnsWidth();
    const Color grid = Color::FromKnownColor(KnownColor::ControlLight);
    {
        System::Drawing::GraphicsStateGuard guard(g);
        // Keeps rows out of the header strip; the max covers a client area shorter than the
        // header. The guard restores the clip at the end of this block.
        g.IntersectClip(Rectangle(0, header, GetClientSize().Width, std::max(0, clientHeight - header)));
        // In this view vPos_ is the index of the first row shown, not a pixel offset.
        for (int i = vPos_; i < Items_.Count(); ++i) {
            const Rectangle row = GetItemRect(i);
            // Rows run downwards in index order, so the first one that starts below the client
            // area ends the loop.
            if (row.Y >= clientHeight) break;
            const ListViewItem& item = *Items_[i];
            const int firstWidth = Columns_.Count() > 0 ? Columns_[0]->GetWidth() : 0;
            // The label is the part that shows selection and focus: the whole row, or just the
            // first column. Without columns and FullRowSelect its width is 0.
            const Rectangle label = FullRowSelect_ ? row : Rectangle(row.X, row.Y, firstWidth, row.Height);
            // The item's own colour covers the whole row even when the label is only the first
            // column, so this fill must come before the selection is drawn over the label.
            if (!item.GetBackColor().IsEmpty()) Fill(g, item.GetBackColor(), row);
            PaintItemBackground(g, item, label);
            int x = row.X;
            for (int c = 0; c < Columns_.Count(); ++c) {
                const ColumnHeader& column = *Columns_[c];
                const Rectangle cell(x + kCellPadding, row.Y, column.GetWidth() - 2 * kCellPadding, row.Height);
                // Advanced before the skip below, so that a cell with no text or no room still
                // takes up its column's width.
                x += column.GetWidth();
                // An item may have fewer cells than the list has columns, and a column of 8 pixels
                // or less has no room left after the padding on both sides.
                if (c >= item.GetSubItems().Count() || cell.Width <= 0) continue;
                const auto& sub = item.GetSubItems()[c];
                Color color = (c == 0 || FullRowSelect_) ? ItemTextColor(item) : GetForeColor();
                // A later cell's own colour wins, except on a highlighted full row, where it could
                // be unreadable against the Highlight background.
                if (c > 0 && !sub.GetForeColor().IsEmpty() && !(item.GetSelected() && FullRowSelect_ && GetFocused()))
                    color = sub.GetForeColor();
                // Repeated here because the cell's own colour, or the list's, may have replaced
                // the grey from ItemTextColor.
                if (!GetEnabled()) color = Color::FromKnownColor(KnownColor::GrayText);
                TextRenderer::DrawText(g, sub.GetText(), GetFont(), cell, color, AlignmentFlags(column.GetTextAlign()));
            }
            if (GridLines_) {
                System::Drawing::Pen pen(grid);
                g.DrawLine(pen, row.X, row.GetBottom() - 1, row.X + width - 1, row.GetBottom() - 1);
            }
            if (item.GetFocused() && GetFocused())
                ControlPaint::DrawFocusRectangle(g, label, GetForeColor(), GetBackColor());
        }
        // Column lines run down to the bottom of the client area, past the last row, and follow
        // the horizontal scroll: widths 100 and 50 with hPos_ at 30 put them at 69 and 119.
        if (GridLines_) {
            System::Drawing::Pen pen(grid);
            int x = -hPos_;
            for (int c = 0; c < Columns_.Count(); ++c) {
                x += Columns_[c]->GetWidth();
                g.DrawLine(pen, x - 1, header, x - 1, clientHeight - 1);
            }
        }
    }
    // Must stay outside the block above, whose clip excludes the header strip.
    PaintHeader(g);
}

void ListView::PaintHeader(Graphics& g) {
    const int header = GetHeaderHeight();
    if (header == 0) return;
    const Rectangle strip(0, 0, GetClientSize().Width, header);
    Fill(g, Color::FromKnownColor(KnownColor::Control), strip);
    System::Drawing::Pen line(Color::FromKnownColor(KnownColor::ControlDark));
    g.DrawLine(line, 0, header - 1, strip.Width - 1, header - 1);
    // The same start as the rows, which keeps captions over their columns when the list is
    // scrolled sideways.
    int x = -hPos_;
    const Color text = GetEnabled() ? GetForeColor() : Color::FromKnownColor(KnownColor::GrayText);
    for (int c = 0; c < Columns_.Count(); ++c) {
        const ColumnHeader& column = *Columns_[c];
        const int w = column.GetWidth();
        if (w > 2 * kCellPadding)
            TextRenderer::DrawText(g, column.GetText(), GetFont(),
                                   Rectangle(x + kCellPadding, 0, w - 2 * kCellPadding, header - 1), text,
                                   AlignmentFlags(column.GetTextAlign()));
        x += w;
        // x is already the column's right edge here. A column of width 0 gets no separator, which
        // would otherwise double the previous one.
        if (w > 0) g.DrawLine(line, x - 1, 2, x - 1, header - 4);
    }
}

void ListView::PaintIcons(Graphics& g) {
    const System::Drawing::Size client = GetClientSize();
    const int fontHeight = GetFont().GetHeight();
    for (int i = std::max(0, FirstVisibleIndex()); i < Items_.Count(); ++i) {
        const Rectangle r = GetItemRect(i);
        // List view stops at the right edge and the other views at the bottom; this relies on
        // later items never starting before earlier ones in that direction.
        if (View_ == View::List ? r.X >= client.Width : r.Y >= client.Height) break;
        // Skips rather than stops, since items after one that is scrolled out may still be in
        // view.
        if (r.GetRight() <= 0 || r.GetBottom() <= 0) continue;
        const ListViewItem& item = *Items_[i];
        Rectangle label;
        TextFormatFlags flags = kCellFlags;
        switch (View_) {
            case View::LargeIcon: {
                DrawIconBox(g, Rectangle(r.X + (r.Width - 32) / 2, r.Y + 2, 32, 32));
                // The offset of 36 is a margin of 2, the box of 32 and a gap of 2. The height
                // leaves room for two lines, so the flags below wrap words and leave out
                // SingleLine.
                label = Rectangle(r.X + 2, r.Y + 36, r.Width - 4, 2 * fontHeight + 2);
                flags = TextFormatFlags::HorizontalCenter | TextFormatFlags::WordBreak | TextFormatFlags::EndEllipsis |
                        TextFormatFlags::NoPrefix | TextFormatFlags::NoPadding;
                break;
            }
            case View::Tile: {
                DrawIconBox(g, Rectangle(r.X + 4, r.Y + (r.Height - 32) / 2, 32, 32));
                label = Rectangle(r.X + 42, r.Y + 4, r.Width - 46, fontHeight);
                // The second line starts where the label ends, so the label's background, painted
                // later, does not cover it.
                if (item.GetSubItems().Count() > 1)
                    TextRenderer::DrawText(g, item.GetSubItems()[1].GetText(), GetFont(),
                                           Rectangle(label.X, label.GetBottom(), label.Width, fontHeight),
                                           Color::FromKnownColor(KnownColor::GrayText), kCellFlags);
                break;
            }
            default: {  // SmallIcon and List
                DrawIconBox(g, Rectangle(r.X + 2, r.Y + (r.Height - 16) / 2, 16, 16));
                // The 22 is a margin of 2, the box of 16 and a gap of 4; the width leaves 2 pixels
                // free at the right.
                label = Rectangle(r.X + 22, r.Y, r.Width - 24, r.Height);
                break;
            }
        }
        PaintItemBackground(g, item, label);
        TextRenderer::DrawText(g, item.GetText(), GetFont(), label, ItemTextColor(item), flags);
        if (item.GetFocused() && GetFocused())
            ControlPaint::DrawFocusRectangle(g, label, GetForeColor(), GetBackColor());
    }
}

}  // namespace System::Windows::Forms
