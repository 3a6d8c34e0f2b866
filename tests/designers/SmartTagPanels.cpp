#include "SmartTagPanels.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "foundation/Enums/ButtonMode.h"
#include "foundation/Enums/FlipOrientation.h"
#include "foundation/Enums/ShapeType.h"
#include "foundation/Enums/ThumbStyle.h"
#include "foundation/Suite/CustomizableEdges.h"
#include "foundation/Enums/TrackBarStyle.h"
#include "platform/componentmodel/TypeDescriptor.h"
#include "platform/design/DesignerActionHeaderItem.h"
#include "platform/design/DesignerActionPropertyItem.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Drawing2D/DashStyle.h"
#include "platform/drawing/Drawing2D/LineCap.h"
#include "platform/drawing/Drawing2D/LinearGradientMode.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/Point.h"
#include "platform/drawing/Size.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Control.h"
#include "platform/forms/Orientation.h"
#include "platform/forms/Padding.h"
#include "platform/forms/PictureBoxSizeMode.h"
#include "platform/system/Decimal.h"

namespace Orva::DesignersTest {

namespace CM = System::ComponentModel;
namespace Design = System::ComponentModel::Design;
namespace D2 = System::Drawing::Drawing2D;
namespace Enums = Orva::Qiv::WinForms::Enums;
namespace Forms = System::Windows::Forms;
using System::Any;
using System::Drawing::Color;
using System::Drawing::Size;

const System::Type& TypeOfWord(const std::string& word) {
    if (word == "font") return System::TypeOf<System::Drawing::Font>();
    if (word == "string") return System::TypeOf<std::string>();
    if (word == "integer") return System::TypeOf<int>();
    if (word == "boolean") return System::TypeOf<bool>();
    if (word == "colour") return System::TypeOf<Color>();
    if (word == "image") return System::TypeOf<System::Drawing::Image>();
    if (word == "size") return System::TypeOf<Size>();
    if (word == "point") return System::TypeOf<System::Drawing::Point>();
    if (word == "single-precision number") return System::TypeOf<float>();
    if (word == "decimal number") return System::TypeOf<System::Decimal>();
    if (word == "`DashStyle`") return System::TypeOf<D2::DashStyle>();
    if (word == "`LinearGradientMode`") return System::TypeOf<D2::LinearGradientMode>();
    if (word == "`ButtonMode`") return System::TypeOf<Enums::ButtonMode>();
    if (word == "`FlipOrientation`") return System::TypeOf<Enums::FlipOrientation>();
    if (word == "`TrackBarStyle`") return System::TypeOf<Enums::TrackBarStyle>();
    if (word == "control reference") return System::TypeOf<Forms::Control>();
    if (word == "`ThumbStyle`") return System::TypeOf<Enums::ThumbStyle>();
    if (word == "`ShapeType`") return System::TypeOf<Enums::ShapeType>();
    if (word == "`Padding`") return System::TypeOf<Forms::Padding>();
    if (word == "`PictureBoxSizeMode`") return System::TypeOf<Forms::PictureBoxSizeMode>();
    if (word == "`Orientation`") return System::TypeOf<Forms::Orientation>();
    if (word == "`LineCap`") return System::TypeOf<D2::LineCap>();
    if (word == "`CustomizableEdges`") return System::TypeOf<Orva::Qiv::WinForms::Suite::CustomizableEdges>();
    if (word == "`ComboBox.ObjectCollection`") return System::TypeOf<System::Windows::Forms::ComboBox::ObjectCollection>();
    ADD_FAILURE() << "unknown type word " << word;
    return System::TypeOf<void>();
}

Any OtherValue(const System::Type& type, const Any& current) {
    static const auto imageA = std::make_shared<System::Drawing::Bitmap>(8, 8);
    static const auto imageB = std::make_shared<System::Drawing::Bitmap>(4, 4);
    std::vector<Any> candidates;
    if (type == System::TypeOf<bool>()) candidates = {Any(true), Any(false)};
    if (type == System::TypeOf<int>()) candidates = {Any(7), Any(3)};
    if (type == System::TypeOf<float>()) candidates = {Any(45.0f), Any(90.0f)};
    if (type == System::TypeOf<System::Decimal>())
        candidates = {Any(System::Decimal(25) / System::Decimal(2)), Any(System::Decimal(3))};
    if (type == System::TypeOf<std::string>()) candidates = {Any(std::string("Go")), Any(std::string("Stop"))};
    if (type == System::TypeOf<Color>()) candidates = {Any(Color::Red), Any(Color::Green)};
    if (type == System::TypeOf<System::Drawing::Font>())
        candidates = {Any(System::Drawing::Font("Segoe UI", 12.0f)), Any(System::Drawing::Font("Segoe UI", 14.0f))};
    if (type == System::TypeOf<D2::DashStyle>()) candidates = {Any(D2::DashStyle::Dash), Any(D2::DashStyle::Dot)};
    if (type == System::TypeOf<D2::LinearGradientMode>())
        candidates = {Any(D2::LinearGradientMode::Vertical), Any(D2::LinearGradientMode::ForwardDiagonal)};
    if (type == System::TypeOf<Enums::ButtonMode>())
        candidates = {Any(Enums::ButtonMode::ToogleButton), Any(Enums::ButtonMode::RadioButton)};
    if (type == System::TypeOf<Enums::FlipOrientation>())
        candidates = {Any(Enums::FlipOrientation::Vertical), Any(Enums::FlipOrientation::Horizontal)};
    if (type == System::TypeOf<Enums::TrackBarStyle>())
        candidates = {Any(Enums::TrackBarStyle::Metro), Any(Enums::TrackBarStyle::Default)};
    if (type == System::TypeOf<Enums::ThumbStyle>())
        candidates = {Any(Enums::ThumbStyle::Inset), Any(Enums::ThumbStyle::Default)};
    if (type == System::TypeOf<Enums::ShapeType>())
        candidates = {Any(Enums::ShapeType::Ellipse), Any(Enums::ShapeType::Line)};
    if (type == System::TypeOf<Forms::Padding>()) candidates = {Any(Forms::Padding(2)), Any(Forms::Padding(1, 2, 3, 4))};
    if (type == System::TypeOf<Forms::PictureBoxSizeMode>())
        candidates = {Any(Forms::PictureBoxSizeMode::StretchImage), Any(Forms::PictureBoxSizeMode::Zoom)};
    if (type == System::TypeOf<Forms::Orientation>())
        candidates = {Any(Forms::Orientation::Vertical), Any(Forms::Orientation::Horizontal)};
    if (type == System::TypeOf<D2::LineCap>()) candidates = {Any(D2::LineCap::Round), Any(D2::LineCap::Square)};
    if (type == System::TypeOf<Orva::Qiv::WinForms::Suite::CustomizableEdges>()) {
        // Edges objects of their own: the control takes the one it is given.
        static const auto edgesA = std::make_shared<Orva::Qiv::WinForms::Suite::CustomizableEdges>();
        static const auto edgesB = std::make_shared<Orva::Qiv::WinForms::Suite::CustomizableEdges>();
        candidates = {Any(edgesA), Any(edgesB)};
    }
    if (type == System::TypeOf<Size>()) candidates = {Any(Size(30, 40)), Any(Size(50, 60))};
    if (type == System::TypeOf<System::Drawing::Point>())
        candidates = {Any(System::Drawing::Point(3, 4)), Any(System::Drawing::Point(5, 6))};
    if (type == System::TypeOf<System::Drawing::Image>())
        candidates = {Any(std::shared_ptr<System::Drawing::Image>(imageA)),
                      Any(std::shared_ptr<System::Drawing::Image>(imageB))};
    for (const Any& c : candidates)
        if (!(c == current)) return c;
    ADD_FAILURE() << "no other value of " << type.GetFullName();
    return current;
}

void PrintTo(const Change& c, std::ostream* os) {
    *os << "{" << static_cast<const void*>(c.component) << ", " << c.member << "}";
}

SmartTagPanelTest::SmartTagPanelTest() {
    changingConnection = host.ComponentChanging.Connect([this](Design::ComponentChangingEventArgs& e) {
        changing.push_back({e.GetComponent(), e.GetMember() ? e.GetMember()->GetName() : std::string()});
    });
    changedConnection = host.ComponentChanged.Connect([this](Design::ComponentChangedEventArgs& e) {
        changed.push_back({e.GetComponent(), e.GetMember() ? e.GetMember()->GetName() : std::string()});
    });
}

Design::DesignerActionList& SmartTagPanelTest::ListOf(CM::IComponent* component) {
    Design::ComponentDesigner* designer = host.GetDesigner(component);
    EXPECT_NE(designer, nullptr);
    EXPECT_EQ(designer->GetActionLists().Count(), 1u);
    return *designer->GetActionLists()[0];
}

System::Windows::Forms::Design::DesignerActionPanel::Entry& SmartTagPanelTest::EntryOf(
    System::Windows::Forms::Design::DesignerActionPanel& panel, const char* category, const char* display) {
    auto* entry = panel.FindByDisplayName(category, display);
    EXPECT_NE(entry, nullptr) << category << " / " << display;
    if (!entry) throw std::runtime_error("no such entry");
    return *entry;
}

Any SmartTagPanelTest::TargetValue(System::Object& control, const std::string& target) {
    const auto dot = target.find('.');
    if (dot == std::string::npos) return CM::TypeDescriptor::GetProperties(control)[target]->GetValue(control);
    const Any held = CM::TypeDescriptor::GetProperties(control)[target.substr(0, dot)]->GetValue(control);
    System::Object* state = held.GetObject();
    EXPECT_NE(state, nullptr) << target;
    if (!state) return {};
    return CM::TypeDescriptor::GetProperties(*state)[target.substr(dot + 1)]->GetValue(*state);
}

void SmartTagPanelTest::ExpectItemsOfRows(const PanelCase& panel) {
    SCOPED_TRACE(panel.control);
    Design::DesignerActionList& list = ListOf(panel.create(host));
    EXPECT_EQ(list.GetType().GetFullName(), panel.listType);

    Design::DesignerActionItemCollection items = list.GetSortedActionItems();
    const std::vector<Row>& rows = *panel.rows;
    ASSERT_EQ(items.Count(), rows.size());
    auto properties = CM::TypeDescriptor::GetProperties(list);
    std::size_t propertyRows = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(testing::Message() << "row " << i + 1 << " " << row.display);
        EXPECT_EQ(items[i].GetDisplayName(), row.display);
        EXPECT_EQ(items[i].GetCategory(), row.category);
        EXPECT_EQ(items[i].GetDescription(), row.description);
        if (row.kind == Kind::Header) {
            EXPECT_NE(dynamic_cast<Design::DesignerActionHeaderItem*>(&items[i]), nullptr);
            continue;
        }
        ++propertyRows;
        auto* item = dynamic_cast<Design::DesignerActionPropertyItem*>(&items[i]);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetMemberName(), row.member);
        CM::PropertyDescriptor* d = properties[row.member];
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->GetPropertyType(), TypeOfWord(row.type));
        EXPECT_FALSE(d->IsReadOnly());
    }
    // The list properties without a row exist and have no item.
    const std::vector<Row> none;
    const std::vector<Row>& hidden = panel.hidden ? *panel.hidden : none;
    for (const Row& row : hidden) {
        SCOPED_TRACE(row.member);
        CM::PropertyDescriptor* d = properties[row.member];
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->GetPropertyType(), TypeOfWord(row.type));
        EXPECT_FALSE(d->IsReadOnly());
        for (const auto& item : items)
            if (auto* p = dynamic_cast<Design::DesignerActionPropertyItem*>(item.get())) {
                EXPECT_NE(p->GetMemberName(), row.member);
            }
    }
    // Exactly the table's properties, no others.
    EXPECT_EQ(properties.Count(), propertyRows + hidden.size());
}

void SmartTagPanelTest::ExpectRowsWriteTheirTargets(const PanelCase& panel,
                                                    const std::vector<std::pair<std::string, std::string>>& coupled,
                                                    const std::vector<std::string>& skip) {
    SCOPED_TRACE(panel.control);
    CM::IComponent* component = panel.create(host);
    auto& control = dynamic_cast<System::Object&>(*component);
    Design::DesignerActionList& list = ListOf(component);
    auto properties = CM::TypeDescriptor::GetProperties(list);
    auto isCoupled = [&](const std::string& written, const std::string& other) {
        // The radius that AutoRoundedCorners decides moves with it everywhere.
        if (written == "AutoRoundedCorners" && other == "BorderRadius") return true;
        return std::find(coupled.begin(), coupled.end(), std::pair(written, other)) != coupled.end();
    };

    for (const Row& row : *panel.rows) {
        if (row.kind == Kind::Header) continue;
        if (std::find(skip.begin(), skip.end(), row.member) != skip.end()) continue;
        SCOPED_TRACE(row.member);
        CM::PropertyDescriptor& entry = *properties[row.member];
        const std::string target = row.target;
        const bool onState = target.find('.') != std::string::npos;
        const std::string stateName = onState ? target.substr(0, target.find('.')) : std::string();

        const Any before = entry.GetValue(list);
        EXPECT_TRUE(before == TargetValue(control, target)) << "the entry reads " << target;
        std::vector<Any> others;
        for (const Row& other : *panel.rows)
            if (other.kind == Kind::Property) others.push_back(properties[other.member]->GetValue(list));
        const Any state = onState ? CM::TypeDescriptor::GetProperties(control)[stateName]->GetValue(control) : Any();

        const Any value = OtherValue(entry.GetPropertyType(), before);
        changing.clear();
        changed.clear();
        entry.SetValue(list, value);
        EXPECT_TRUE(entry.GetValue(list) == value);
        EXPECT_TRUE(TargetValue(control, target) == value) << target << " was not written";

        // No other entry moved, except the coupled ones.
        std::size_t k = 0;
        for (const Row& other : *panel.rows) {
            if (other.kind != Kind::Property) continue;
            const Any now = properties[other.member]->GetValue(list);
            if (other.member != row.member && !isCoupled(row.member, other.member)) {
                EXPECT_TRUE(now == others[k]) << other.member << " changed too";
            }
            ++k;
        }
        // A state row changes the member of the same state object; the
        // control keeps it.
        if (onState) {
            EXPECT_TRUE(CM::TypeDescriptor::GetProperties(control)[stateName]->GetValue(control) == state);
        }

        // One change of the control, named by the control property or by the
        // state object's property and member.
        const std::vector<Change> once = {{&control, target}};
        EXPECT_EQ(changing, once);
        EXPECT_EQ(changed, once);
        host.GetUndoEngine().Undo();
        EXPECT_TRUE(entry.GetValue(list) == before) << "undo did not restore " << target;
        EXPECT_TRUE(TargetValue(control, target) == before);

        // The unchanged value still goes through the descriptor once.
        changing.clear();
        changed.clear();
        entry.SetValue(list, before);
        EXPECT_EQ(changing, once);
        EXPECT_EQ(changed, once);
        EXPECT_TRUE(entry.GetValue(list) == before);
    }
}

}  // namespace Orva::DesignersTest
