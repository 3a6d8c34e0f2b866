/*
 * Implements the gauge, its action list and its designer, and registers the test types with their
 * properties. The designer builds one action list for its component; the list reads the gauge
 * directly but writes by property name through the gauge's descriptors. Property names therefore
 * have to agree between the two registrations, except for the entries that exist to fail.
 */
#include "DesignTestTypes.h"

#include <mutex>

#include "platform/componentmodel/PropertyDescriptor.h"
#include "platform/componentmodel/TypeDescriptor.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/design/DesignerActionHeaderItem.h"
#include "platform/design/DesignerActionPropertyItem.h"
#include "platform/design/DesignerRegistry.h"
#include "platform/system/Exception.h"

namespace Orva::DesignTest {

using namespace System::ComponentModel;
using namespace System::ComponentModel::Design;

// Counts before checking, so rejected calls are counted too. The limit is inclusive: with 100, a
// value of 100 is stored, while 101 throws and leaves the old value.
void Gauge::SetValue(int v) {
    ++setValueCalls;
    if (v > limit) throw System::ArgumentException("Value has to be at most " + std::to_string(limit), "value");
    value_ = v;
}

// The cast gives null for a null component or another type, and both throw. The other methods can
// thus use owner_ unchecked; the list does not own the gauge.
GaugeActionList::GaugeActionList(IComponent* component)
    : DesignerActionList(component), owner_(dynamic_cast<Gauge*>(component)) {
    if (!owner_) throw System::ArgumentException("The component is not a gauge.", "component");
}

// Looks the name up on the control, not on this list. A missing name throws with that name as the
// parameter, and exceptions from the control's setter pass through to the caller.
void GaugeActionList::Write(const std::string& name, const System::Any& value) {
    PropertyDescriptor* p = TypeDescriptor::GetProperties(*owner_)[name];
    if (!p) throw System::ArgumentException("Matching property not found!", name);
    p->SetValue(*owner_, value);
}

// The order matters to the grouping test: "Common Tasks" resumes after the "Checked" items, and
// the header's text equals the category it heads.
DesignerActionItemCollection GaugeActionList::GetSortedActionItems() {
    DesignerActionItemCollection items;
    items.Add(DesignerActionPropertyItem("Caption", "Caption", "Common Tasks", "The gauge's caption."));
    items.Add(DesignerActionHeaderItem("Checked"));
    items.Add(DesignerActionPropertyItem("Accent", "Accent", "Checked", "The accent colour."));
    items.Add(DesignerActionPropertyItem("Value", "Value", "Common Tasks", "The gauge's value."));
    items.Add(DesignerActionPropertyItem("Items", "Items", "Common Tasks", "The gauge's items."));
    items.Add(DesignerActionPropertyItem("Ghost", "Ghost", "Behaviour", "Stands for nothing."));
    // Unlike Ghost, this name is not registered on the list either, so its entry gets no
    // descriptor.
    items.Add(DesignerActionPropertyItem("Unlisted", "Unlisted", "Behaviour", "Not a list property."));
    return items;
}

// Builds the collection on the first call and returns the same one afterwards, so listsCreated
// stays at 1 however often it is asked.
DesignerActionListCollection& GaugeDesigner::GetActionLists() {
    if (!actionLists_) {
        actionLists_ = std::make_unique<DesignerActionListCollection>();
        actionLists_->Emplace<GaugeActionList>(GetComponent());
        ++listsCreated;
    }
    return *actionLists_;
}

// Can be called from every fixture constructor; call_once lets only the first call register.
void RegisterTestDesigners() {
    static std::once_flag once;
    std::call_once(once, [] { DesignerRegistry::Register<GaugeDesigner>(); });
}

}  // namespace Orva::DesignTest

using namespace Orva::DesignTest;

ORVA_DEFINE_TYPE(Orva::DesignTest::ItemList)

ORVA_REGISTER_TYPE(Orva::DesignTest::Gauge) {
    // The part before the comma matches the type name that GaugeDesigner declares.
    t.Designer("Orva.DesignTest.GaugeDesigner, Orva.DesignTest");
    t.Property("Value", &Gauge::GetValue, &Gauge::SetValue).DefaultValue(0);
    t.Property("Caption", &Gauge::GetCaption, &Gauge::SetCaption).DefaultValue(std::string());
    // The default is given as text and has to match the initial value of accent_.
    t.Property("Accent", &Gauge::GetAccent, &Gauge::SetAccent)
        .DefaultValue(System::TypeOf<System::Drawing::Color>(), "94, 148, 255");
    // Has a getter only: the gauge holds the collection itself, and editors change its contents in
    // place.
    t.Property("Items", &Gauge::GetItems).Browsable(false);
}

ORVA_DEFINE_TYPE(Orva::DesignTest::WideGauge)
ORVA_DEFINE_TYPE(Orva::DesignTest::PlainControl)

ORVA_REGISTER_TYPE(Orva::DesignTest::Orphan) { t.Designer("Orva.DesignTest.NobodysDesigner"); }

ORVA_REGISTER_TYPE(Orva::DesignTest::Counter) {
    t.Property("Count", &Counter::GetCount, &Counter::SetCount).DefaultValue(0);
}

// These are the descriptors that panel entries bind to. Caption and Items name an editor; Value
// has none, so editing it reports an error.
ORVA_REGISTER_TYPE(Orva::DesignTest::GaugeActionList) {
    t.Property("Caption", &GaugeActionList::GetCaption, &GaugeActionList::SetCaption)
        .Editor("System.ComponentModel.Design.MultilineStringEditor, System.Design", "System.Drawing.Design.UITypeEditor");
    t.Property("Accent", &GaugeActionList::GetAccent, &GaugeActionList::SetAccent);
    t.Property("Value", &GaugeActionList::GetValue, &GaugeActionList::SetValue);
    t.Property("Items", &GaugeActionList::GetItems, &GaugeActionList::SetItems)
        .Editor("System.Windows.Forms.Design.ListControlStringCollectionEditor, System.Design",
                "System.Drawing.Design.UITypeEditor");
    // Registered here but not on Gauge: reading gives 0, while writing fails in Write.
    t.Property("Ghost", &GaugeActionList::GetGhost, &GaugeActionList::SetGhost);
}

ORVA_DEFINE_TYPE(Orva::DesignTest::GaugeDesigner)
