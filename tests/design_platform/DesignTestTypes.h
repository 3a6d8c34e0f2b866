#pragma once
// Controls, designers and action lists that the design-platform tests host.
#include <memory>
#include <string>
#include <vector>

#include "platform/componentmodel/Component.h"
#include "platform/design/ControlDesigner.h"
#include "platform/design/DesignerActionList.h"
#include "platform/design/DesignerActionListCollection.h"
#include "platform/drawing/Color.h"
#include "platform/forms/Control.h"
#include "platform/system/IList.h"

namespace Orva::DesignTest {

// An items collection that editors rewrite in place.
class ItemList : public System::Object, public System::Collections::IList {
    ORVA_OBJECT(ItemList, System::Object, "Orva.DesignTest.ItemList")
public:
    int GetListCount() const override { return static_cast<int>(items.size()); }
    System::Any GetListItem(int index) const override { return System::Any(items.at(static_cast<std::size_t>(index))); }
    void ClearList() override { items.clear(); }
    void AddListItem(const System::Any& item) override { items.push_back(item.ToString()); }
    std::vector<std::string> items;
};

// Names its designer by text; its Value setter rejects values above `limit`.
class Gauge : public System::Windows::Forms::Control {
    ORVA_OBJECT(Gauge, System::Windows::Forms::Control, "Orva.DesignTest.Gauge")
public:
    int GetValue() const { return value_; }
    void SetValue(int v);
    const std::string& GetCaption() const { return caption_; }
    void SetCaption(const std::string& v) { caption_ = v; }
    System::Drawing::Color GetAccent() const { return accent_; }
    void SetAccent(System::Drawing::Color c) { accent_ = c; }
    ItemList* GetItems() { return &items_; }
    int setValueCalls = 0;
    int limit = 100;

private:
    int value_ = 0;
    std::string caption_;
    System::Drawing::Color accent_ = System::Drawing::Color::FromArgb(94, 148, 255);
    ItemList items_;
};

// Takes its base's designer.
class WideGauge : public Gauge {
    ORVA_OBJECT(WideGauge, Gauge, "Orva.DesignTest.WideGauge")
};

// A control without a designer of its own.
class PlainControl : public System::Windows::Forms::Control {
    ORVA_OBJECT(PlainControl, System::Windows::Forms::Control, "Orva.DesignTest.PlainControl")
};

// Names a designer that no one registered.
class Orphan : public System::Windows::Forms::Control {
    ORVA_OBJECT(Orphan, System::Windows::Forms::Control, "Orva.DesignTest.Orphan")
};

// A component that is not a control.
class Counter : public System::ComponentModel::Component {
    ORVA_OBJECT(Counter, System::ComponentModel::Component, "Orva.DesignTest.Counter")
public:
    int GetCount() const { return count_; }
    void SetCount(int v) { count_ = v; }

private:
    int count_ = 0;
};

// The smart-tag list of a gauge: reads the control directly, writes through
// the control's descriptors.
class GaugeActionList : public System::ComponentModel::Design::DesignerActionList {
    ORVA_OBJECT(GaugeActionList, System::ComponentModel::Design::DesignerActionList, "Orva.DesignTest.GaugeDesigner+GaugeActionList")
public:
    explicit GaugeActionList(System::ComponentModel::IComponent* component);
    int GetValue() const { return owner_->GetValue(); }
    void SetValue(int v) { Write("Value", System::Any(v)); }
    std::string GetCaption() const { return owner_->GetCaption(); }
    void SetCaption(const std::string& v) { Write("Caption", System::Any(v)); }
    System::Drawing::Color GetAccent() const { return owner_->GetAccent(); }
    void SetAccent(System::Drawing::Color c) { Write("Accent", System::Any(c)); }
    ItemList* GetItems() const { return owner_->GetItems(); }
    void SetItems(ItemList* v) { Write("Items", System::Any(v)); }
    // An entry whose control property does not exist.
    int GetGhost() const { return 0; }
    void SetGhost(int v) { Write("Ghost", System::Any(v)); }
    System::ComponentModel::Design::DesignerActionItemCollection GetSortedActionItems() override;

private:
    void Write(const std::string& name, const System::Any& value);
    Gauge* owner_;
};

class GaugeDesigner : public System::Windows::Forms::Design::ControlDesigner {
    ORVA_OBJECT(GaugeDesigner, System::Windows::Forms::Design::ControlDesigner, "Orva.DesignTest.GaugeDesigner")
public:
    System::ComponentModel::Design::DesignerActionListCollection& GetActionLists() override;
    int listsCreated = 0;

private:
    std::unique_ptr<System::ComponentModel::Design::DesignerActionListCollection> actionLists_;
};

// Registers the designers above once.
void RegisterTestDesigners();

}  // namespace Orva::DesignTest
