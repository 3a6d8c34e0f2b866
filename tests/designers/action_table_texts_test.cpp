// Where a panel row's texts come from: the words the table gives, else the
// property as the control (or the state object) registered it, with the
// table's current category before the registered one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/buttons/Orva2ImageButton.h"
#include "design/ActionTable.h"
#include "design/ControlActionList.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/design/DesignerActionPropertyItem.h"
#include "platform/design/DesignerHost.h"
#include "support/FormsFixture.h"

namespace CM = System::ComponentModel;
namespace Design = System::ComponentModel::Design;
using Orva::Qiv::Designer::ActionTable;
using Orva::Qiv::Designer::ControlActionList;
using Orva::Qiv::WinForms::Orva2ImageButton;

namespace Orva::DesignersTest {

// Adds no rows in code: what the list shows comes from the table registered for its type below.
// StaticType() goes to the base constructor, which ties an instance to that registration.
class TextsProbeList : public ControlActionList<Orva2ImageButton> {
    ORVA_OBJECT(TextsProbeList, System::ComponentModel::Design::DesignerActionList,
                "Orva.DesignersTest.TextsProbeList")
public:
    explicit TextsProbeList(System::ComponentModel::IComponent* c) : ControlActionList(c, StaticType()) {}
};

}  // namespace Orva::DesignersTest

using Orva::DesignersTest::TextsProbeList;

ORVA_REGISTER_TYPE(Orva::DesignersTest::TextsProbeList) {
    // Row order and the place of the Category and Header calls matter. ImageSize comes before any
    // Category call and so keeps its registered category; later rows fall under the category
    // current at that point.
    ActionTable<TextsProbeList> e(t);
    e.Property("ImageSize", &Orva2ImageButton::GetImageSize);                 // all registered
    e.Category("Appearance");
    e.Property("ImageRotate", &Orva2ImageButton::GetImageRotate);             // the current category
    e.Property("ImageFlip", &Orva2ImageButton::GetImageFlip, {.display = "Flip", .category = "Odd"});
    e.Property("Text", &Orva2ImageButton::GetText, {.description = ""});      // an empty text is a text
    // The getter is borrowed from another property, because the lookup goes by the name "Nope".
    // With no registration to draw on, the member name doubles as the display name and the
    // description stays empty.
    e.Property("Nope", &Orva2ImageButton::GetIndicateFocus);                  // nothing registered
    e.Header("Hover");
    e.State("HoverStateImageSize", &Orva2ImageButton::GetHoverState, "ImageSize",
            &Orva::Qiv::WinForms::Suite::ImageControlState::GetImageSize);   // the control's ImageSize texts
}

namespace {

class ActionTableTextsTest : public Orva::Test::FormsFixture {
protected:
    Design::DesignerHost host;
};

struct Texts {
    std::string member, display, category, description;
    // EXPECT_EQ on the two vectors needs this comparison. PrintTo below has to stay in the same
    // namespace as Texts, since GoogleTest finds it by argument-dependent lookup.
    bool operator==(const Texts&) const = default;
};
void PrintTo(const Texts& t, std::ostream* os) {
    *os << "{" << t.member << ", " << t.display << ", " << t.category << ", " << t.description << "}";
}

TEST_F(ActionTableTextsTest, RowsTakeTheRegisteredTextsUnlessTheTableGivesOthers) {
    // Expected texts are read from the registry, so rewording a property's description does not
    // break this test.
    const auto& control = CM::TypeRegistry::Get<Orva2ImageButton>();
    const CM::PropertyInfo* imageSize = control.FindProperty("ImageSize");
    const CM::PropertyInfo* rotate = control.FindProperty("ImageRotate");
    const CM::PropertyInfo* text = control.FindProperty("Text");
    ASSERT_TRUE(imageSize && rotate && text);
    // The registered texts are what the rows must show, so they must be there.
    ASSERT_FALSE(imageSize->description.empty());
    ASSERT_FALSE(rotate->description.empty());

    TextsProbeList list(host.CreateComponent<Orva2ImageButton>("image"));
    std::vector<Texts> rows;
    // The cast drops the "Hover" header item, which leaves six property rows to compare.
    for (const auto& item : list.GetSortedActionItems())
        if (auto* p = dynamic_cast<Design::DesignerActionPropertyItem*>(item.get()))
            rows.push_back({p->GetMemberName(), p->GetDisplayName(), p->GetCategory(), p->GetDescription()});

    // The "Odd" category given to ImageFlip holds for that row alone: Text, the next row, is back
    // under "Appearance". The header then moves the state row to "Hover".
    const std::vector<Texts> expected = {
        {"ImageSize", imageSize->GetDisplayName(), imageSize->category, imageSize->description},
        {"ImageRotate", rotate->GetDisplayName(), "Appearance", rotate->description},
        {"ImageFlip", "Flip", "Odd", control.FindProperty("ImageFlip")->description},
        {"Text", text->GetDisplayName(), "Appearance", ""},
        {"Nope", "Nope", "Appearance", ""},
        {"HoverStateImageSize", imageSize->GetDisplayName(), "Hover", imageSize->description},
    };
    EXPECT_EQ(rows, expected);
}

}  // namespace
