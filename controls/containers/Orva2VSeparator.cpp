/*
 * Registers the vertical separator with its designer description and toolbox entry; the
 * constructor only sets the orientation and leaves the rest to the base.
 */
#include "controls/containers/Orva2VSeparator.h"

#include "platform/componentmodel/TypeRegistry.h"

namespace Orva::Qiv::WinForms {

ORVA_REGISTER_TYPE(Orva2VSeparator) { t.Description("A vertical Separator Control").ToolboxItem(true); }

Orva2VSeparator::Orva2VSeparator() { SetOrientation(System::Windows::Forms::Orientation::Vertical); }

Orva2VSeparator::~Orva2VSeparator() = default;

}  // namespace Orva::Qiv::WinForms
