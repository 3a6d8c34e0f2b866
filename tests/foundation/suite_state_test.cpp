// The state objects: CustomizableEdges and its converter, the state classes'
// setters and metadata, the palette, the embedded bitmaps and the native
// SendMessage.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/Enums/EnumNames.h"
#include "foundation/Enums/ShadowMode.h"
#include "foundation/Native/WinApi.h"
#include "foundation/Suite/CustomCheckBoxState.h"
#include "foundation/Suite/CustomRadionButtonState.h"
#include "foundation/Suite/CustomizableEdges.h"
#include "foundation/Suite/EdgesConverter.h"
#include "foundation/Suite/ImageControlState.h"
#include "foundation/Suite/Resources.h"
#include "foundation/Suite/ScrollBarState.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/componentmodel/TypeDescriptor.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/forms/Panel.h"
#include "platform/native/NativeConstants.h"
#include "support/FormsFixture.h"
#include "support/PixelProbe.h"

using namespace Orva::Qiv::WinForms::Suite;
using Orva::Test::ExpectPixel;
using System::Drawing::Color;
using System::Windows::Forms::Control;
using System::Windows::Forms::Panel;
namespace CM = System::ComponentModel;

namespace {

// Counts the invalidations of a control.
struct InvalidationCounter {
    // The handler captures `this`, so a counter has to stay where it was constructed. `connection`
    // is declared after `count`, so it is made last and destroyed first, and the handler never
    // runs without a live count.
    explicit InvalidationCounter(Control& c) : connection(c.Invalidated.Connect([this] { ++count; })) {}
    int count = 0;
    System::ScopedConnection connection;
};

}  // namespace

TEST(CustomizableEdgesText, RoundTripsInTheOrderBottomLeftBottomRightTopLeftTopRight) {
    CustomizableEdges edges;
    EXPECT_EQ(edges.ToString(), "True, True, True, True");
    // Mixed flags make a swapped order visible, which four equal ones would hide. Bottom left
    // false, bottom right true, top left true and top right false must read "False, True, True,
    // False", the order of the constructor arguments.
    CustomizableEdges mixed(/*bottomLeft*/ false, /*bottomRight*/ true, /*topLeft*/ true, /*topRight*/ false);
    EXPECT_FALSE(mixed.GetBottomLeft());
    EXPECT_TRUE(mixed.GetBottomRight());
    EXPECT_TRUE(mixed.GetTopLeft());
    EXPECT_FALSE(mixed.GetTopRight());
    EXPECT_EQ(mixed.ToString(), "False, True, True, False");

    auto converter = CM::TypeDescriptor::GetConverter(System::TypeOf<CustomizableEdges>());
    ASSERT_TRUE(converter);
    EXPECT_TRUE(converter->GetPropertiesSupported());
    EXPECT_TRUE(converter->CanConvertFrom(System::TypeOf<std::string>()));
    // The converter hands back a shared_ptr inside the Any, and the cast has to name exactly that
    // type. Comparing the texts of both objects then compares all four flags at once.
    auto back = System::AnyCast<std::shared_ptr<CustomizableEdges>>(converter->ConvertFromString(mixed.ToString()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToString(), mixed.ToString());
    EXPECT_EQ(converter->ConvertToString(System::Any(back)), "False, True, True, False");
    // Any case and spacing reads.
    EXPECT_EQ(EdgesConverter::Parse(" true,FALSE ,  True,false")->ToString(), "True, False, True, False");
    EXPECT_TRUE(System::AnyCast<std::shared_ptr<CustomizableEdges>>(converter->ConvertFromString("")) == nullptr);
}

TEST(CustomizableEdgesText, MalformedTextThrowsAClearArgumentError) {
    // Each text breaks the format in its own way: three parts, five parts, a word that is no
    // boolean, digits in place of words, and semicolons, which leave no comma to split at.
    for (const char* text : {"True, True, True", "True, True, True, True, True", "True, yes, True, True", "1, 0, 1, 0",
                             "True; True; True; True"}) {
        SCOPED_TRACE(text);
        try {
            EdgesConverter::Parse(text);
            // Reached only when Parse returns normally. An exception of another type is not caught
            // here and fails the test by itself.
            ADD_FAILURE() << "no exception";
        } catch (const System::ArgumentException& e) {
            // The error has to name the parameter, quote the text that was refused and spell out
            // the expected order, so that a user of a property grid can correct the entry.
            EXPECT_EQ(e.ParamName(), "value");
            EXPECT_NE(e.Message().find(text), std::string::npos);
            EXPECT_NE(e.Message().find("BottomLeft, BottomRight, TopLeft and TopRight"), std::string::npos);
        }
    }
}

TEST(CustomizableEdgesText, FlagsRepaintTheParentOnlyWhenTheyChange) {
    Panel panel;
    CustomizableEdges edges;
    edges.SetTopLeft(false);  // no parent yet: nothing to repaint
    edges.SetParent(&panel);
    // Connected only after SetParent, so a repaint caused by setting the parent would not be
    // counted. TopLeft is already false by now, which makes the next call a write without a
    // change.
    InvalidationCounter counter(panel);
    edges.SetTopLeft(false);
    EXPECT_EQ(counter.count, 0);
    edges.SetTopLeft(true);
    edges.SetBottomRight(false);
    // One repaint for TopLeft going from false to true and one for BottomRight leaving its default
    // of true.
    EXPECT_EQ(counter.count, 2);
    EXPECT_EQ(edges.GetParent(), &panel);
}

TEST(StateClasses, SettersStoreClampAndRepaintTheirParent) {
    // One panel and one running count serve all the state objects, so the order of the blocks
    // matters: 0 after the clamped radius, 2 after the check box, 4 after the radio button and
    // still 4 after the scroll bar.
    Panel panel;
    InvalidationCounter counter(panel);

    CustomCheckBoxState check;
    check.SetParent(&panel);
    // The value is clamped before it is compared with the stored one: -4 becomes 0, 0 is what the
    // state already holds, and so no repaint follows.
    check.SetBorderRadius(-4);
    EXPECT_EQ(check.GetBorderRadius(), 0);
    EXPECT_EQ(counter.count, 0);  // 0 was already stored
    check.SetFillColor(Color::Red);
    // Writing the same colour again adds nothing, so the count of 2 comes from the first fill
    // colour and the thickness.
    check.SetFillColor(Color::Red);
    check.SetBorderThickness(2);
    EXPECT_EQ(counter.count, 2);
    EXPECT_EQ(check.ToString(), "");

    CustomRadionButtonState radio;
    EXPECT_EQ(radio.GetInnerOffset(), 0);
    // Attaching a parent does not repaint it. The count goes from 2 to 4 through the two setters
    // that follow.
    radio.SetParent(&panel);
    radio.SetInnerColor(Color::Blue);
    radio.SetInnerOffset(3);
    EXPECT_EQ(counter.count, 4);

    ImageControlState image;
    EXPECT_EQ(image.GetImageSize(), System::Drawing::Size(20, 20));
    EXPECT_EQ(image.GetImageFlip(), Orva::Qiv::WinForms::Enums::FlipOrientation::Normal);
    EXPECT_FALSE(image.GetImage());
    image.SetImageRotate(90.0f);  // no parent: stored only
    EXPECT_EQ(image.GetImageRotate(), 90.0f);

    // The scroll bar state only stores (the bar repaints on its next change).
    ScrollBarState bar;
    bar.SetParent(&panel);
    bar.SetThumbColor(Color::Red);
    EXPECT_EQ(bar.GetThumbColor(), Color::Red);
    EXPECT_EQ(counter.count, 4);
    EXPECT_EQ(bar.ToString(), "");
}

TEST(StateClasses, MetadataNamesDescriptionsDefaultsAndHiddenParents) {
    const CM::TypeInfo& bar = CM::TypeRegistry::Get<ScrollBarState>();
    struct Case {
        const char* name;
        const char* description;
    } cases[] = {{"ThumbColor", "The scroll bar thumb color"},
                 {"FillColor", "The scroll bar fill color"},
                 {"BorderColor", "The scroll bar border color"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CM::PropertyInfo* p = bar.FindProperty(c.name);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->description, c.description);
        // This has to stop the test, because the cast below can only work when the metadata really
        // holds a default value. The expected default is the empty colour, meaning that none has
        // been set.
        ASSERT_EQ(p->defaultKind, CM::DefaultValueKind::Value);
        EXPECT_TRUE(System::AnyCast<Color>(p->defaultValue) == Color::Empty);
    }
    const CM::PropertyInfo* parent = bar.FindProperty("Parent");
    ASSERT_TRUE(parent);
    // Parent is a link back to the owning control and not a setting, so it is kept out of the
    // property grid, out of the code a designer writes and out of editor completion.
    EXPECT_FALSE(parent->browsable);
    EXPECT_EQ(parent->serializationVisibility, CM::DesignerSerializationVisibility::Hidden);
    EXPECT_EQ(parent->editorBrowsable, CM::EditorBrowsableState::Never);
    // Expandable in a property grid.
    EXPECT_TRUE(CM::TypeDescriptor::GetConverter(System::TypeOf<ScrollBarState>())->GetPropertiesSupported());
    EXPECT_TRUE(CM::TypeDescriptor::GetConverter(System::TypeOf<CustomCheckBoxState>())->GetPropertiesSupported());
    EXPECT_FALSE(CM::TypeRegistry::Get<CustomCheckBoxState>().FindProperty("Parent")->browsable);

    // The shared enums read and write by name.
    Orva::Qiv::WinForms::Enums::RegisterEnumNames();
    // Fetched after the names are registered, so that the member can be written as "Circle" and
    // not as a bare number.
    auto modes = CM::TypeDescriptor::GetConverter(System::TypeOf<Orva::Qiv::WinForms::Enums::ShadowMode>());
    EXPECT_EQ(modes->ConvertToString(System::Any(Orva::Qiv::WinForms::Enums::ShadowMode::Circle)), "Circle");
}

TEST(Palette, DefaultColoursAreOpaqueAndExact) {
    struct Case {
        Color c;
        int r, g, b;
    } cases[] = {{SuitePalette::Accent(), 94, 148, 255},   {SuitePalette::Green(), 139, 201, 77},
                 {SuitePalette::Sky(), 77, 196, 255},      {SuitePalette::Slate(), 139, 152, 166},
                 {SuitePalette::SlateDark(), 125, 137, 149}, {SuitePalette::Silver(), 193, 200, 207},
                 {SuitePalette::Cloud(), 213, 218, 223},   {SuitePalette::Orange(), 255, 136, 77},
                 {SuitePalette::Violet(), 160, 113, 255},  {SuitePalette::Pink(), 255, 77, 165}};
    // FromArgb with three channels gives an alpha of 255, so comparing the packed values also
    // fails for a colour with the right channels but some transparency.
    for (const Case& c : cases) EXPECT_EQ(c.c.ToArgb(), Color::FromArgb(c.r, c.g, c.b).ToArgb());
}

TEST(EmbeddedBitmaps, FiveBitmapsOfTheirSizesDrawnByTheLibrary) {
    auto checked = Resources::CheckedCheckbox_20px();
    auto unchecked = Resources::UncheckedCheckbox_20px();
    auto radioOn = Resources::CheckedRadioButton_20px();
    auto radioOff = Resources::UncheckedRadioButton_20px();
    auto picture = Resources::FullImage_64px();
    // The raw pointers are only borrowed for the loop; the five locals own the bitmaps until the
    // test ends.
    for (auto* b : {checked.get(), unchecked.get(), radioOn.get(), radioOff.get()})
        EXPECT_EQ(b->GetSize(), System::Drawing::Size(20, 20));
    EXPECT_EQ(picture->GetSize(), System::Drawing::Size(64, 64));
    // Checked box: accent fill with a white mark; empty box: white inside.
    ExpectPixel(*checked, 3, 3, SuitePalette::Accent(), 8);
    ExpectPixel(*checked, 9, 13, Color::White, 60);
    ExpectPixel(*unchecked, 10, 10, Color::White);
    EXPECT_LT(unchecked->GetPixel(10, 1).GetR(), 200);  // the outline
    // Radio: a dot when checked, none when not; corners stay clear.
    ExpectPixel(*radioOn, 10, 10, SuitePalette::Accent(), 8);
    ExpectPixel(*radioOff, 10, 10, Color::White);
    // Only alpha is checked, as the colour channels of a fully transparent pixel have no visible
    // effect.
    EXPECT_EQ(radioOn->GetPixel(0, 0).GetA(), 0);
    ExpectPixel(*picture, 22, 40, SuitePalette::Slate(), 8);
    ExpectPixel(*picture, 45, 19, Color::White, 8);  // the sun
    // Every call gives a copy of its own.
    EXPECT_NE(Resources::CheckedCheckbox_20px().get(), checked.get());
    // Different pointers could still share pixel data, so one copy is painted over and a fresh one
    // is fetched and checked. `checked` is spoiled from here on, so checks of its original picture
    // belong above.
    checked->SetPixel(3, 3, Color::Red);
    ExpectPixel(*Resources::CheckedCheckbox_20px(), 3, 3, SuitePalette::Accent(), 8);
}

class WinApiTest : public Orva::Test::FormsFixture {};

TEST_F(WinApiTest, SendMessageReachesTheWindowWithABooleanWParam) {
    Panel panel;
    System::IntPtr hwnd = panel.GetHandle();
    // The library and the platform each declare this constant. If they drifted apart, the panel
    // would receive a different message and the redraw checks below would fail.
    EXPECT_EQ(Orva::Qiv::Native::WinApi::WM_SETREDRAW, System::Native::WM_SETREDRAW);
    // The boolean travels as wParam: false suspends redrawing and true resumes it. Both directions
    // are sent, so the panel does not end the test suspended.
    Orva::Qiv::Native::WinApi::SendMessage(hwnd, Orva::Qiv::Native::WinApi::WM_SETREDRAW, false, 0);
    EXPECT_TRUE(panel.IsRedrawSuspended());
    Orva::Qiv::Native::WinApi::SendMessage(hwnd, Orva::Qiv::Native::WinApi::WM_SETREDRAW, true, 0);
    EXPECT_FALSE(panel.IsRedrawSuspended());
    // A window that does not exist answers 0.
    EXPECT_EQ(Orva::Qiv::Native::WinApi::SendMessage(987654, 0, true, 0), 0);
}
