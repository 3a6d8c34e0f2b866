#include "platform/design/DesignerDefaults.h"

#include <mutex>

#include "platform/componentmodel/EnumConverter.h"
#include "platform/componentmodel/TypeConverter.h"
#include "platform/componentmodel/UITypeEditor.h"
#include "platform/design/ControlDesigner.h"
#include "platform/design/DesignerRegistry.h"
#include "platform/design/ListControlStringCollectionEditor.h"
#include "platform/design/MultilineStringEditor.h"
#include "platform/design/PaddingConverter.h"
#include "platform/forms/AnchorStyles.h"
#include "platform/forms/BorderStyle.h"
#include "platform/forms/DockStyle.h"
#include "platform/forms/FormEnums.h"
#include "platform/forms/HorizontalAlignment.h"
#include "platform/forms/ImageLayout.h"
#include "platform/forms/Padding.h"
#include "platform/forms/RightToLeft.h"

namespace System::ComponentModel::Design {

namespace {

void RegisterFormsEnums() {
    using namespace System::Windows::Forms;
    RegisterEnum<DockStyle>({{DockStyle::None, "None"},
                             {DockStyle::Top, "Top"},
                             {DockStyle::Bottom, "Bottom"},
                             {DockStyle::Left, "Left"},
                             {DockStyle::Right, "Right"},
                             {DockStyle::Fill, "Fill"}});
    RegisterFlagsEnum<AnchorStyles>({{AnchorStyles::None, "None"},
                                     {AnchorStyles::Top, "Top"},
                                     {AnchorStyles::Bottom, "Bottom"},
                                     {AnchorStyles::Left, "Left"},
                                     {AnchorStyles::Right, "Right"}});
    RegisterEnum<BorderStyle>(
        {{BorderStyle::None, "None"}, {BorderStyle::FixedSingle, "FixedSingle"}, {BorderStyle::Fixed3D, "Fixed3D"}});
    RegisterEnum<ImageLayout>({{ImageLayout::None, "None"},
                               {ImageLayout::Tile, "Tile"},
                               {ImageLayout::Center, "Center"},
                               {ImageLayout::Stretch, "Stretch"},
                               {ImageLayout::Zoom, "Zoom"}});
    RegisterEnum<RightToLeft>({{RightToLeft::No, "No"}, {RightToLeft::Yes, "Yes"}, {RightToLeft::Inherit, "Inherit"}});
    RegisterEnum<HorizontalAlignment>({{HorizontalAlignment::Left, "Left"},
                                       {HorizontalAlignment::Right, "Right"},
                                       {HorizontalAlignment::Center, "Center"}});
    RegisterEnum<FormBorderStyle>({{FormBorderStyle::None, "None"},
                                   {FormBorderStyle::FixedSingle, "FixedSingle"},
                                   {FormBorderStyle::Fixed3D, "Fixed3D"},
                                   {FormBorderStyle::FixedDialog, "FixedDialog"},
                                   {FormBorderStyle::Sizable, "Sizable"},
                                   {FormBorderStyle::FixedToolWindow, "FixedToolWindow"},
                                   {FormBorderStyle::SizableToolWindow, "SizableToolWindow"}});
    RegisterEnum<FormStartPosition>({{FormStartPosition::Manual, "Manual"},
                                     {FormStartPosition::CenterScreen, "CenterScreen"},
                                     {FormStartPosition::WindowsDefaultLocation, "WindowsDefaultLocation"},
                                     {FormStartPosition::WindowsDefaultBounds, "WindowsDefaultBounds"},
                                     {FormStartPosition::CenterParent, "CenterParent"}});
}

void RegisterAll() {
    using System::Drawing::Design::EditorRegistry;
    using System::Windows::Forms::Design::ControlDesigner;
    using System::Windows::Forms::Design::ListControlStringCollectionEditor;
    TypeConverterRegistry::Register<System::Windows::Forms::Padding, System::Windows::Forms::PaddingConverter>();
    RegisterFormsEnums();
    // By the class name: a name with an assembly part ("..., System.Design") resolves to it too.
    EditorRegistry::Register<MultilineStringEditor>(MultilineStringEditor::OrvaFullName);
    EditorRegistry::Register<ListControlStringCollectionEditor>(ListControlStringCollectionEditor::OrvaFullName);
    DesignerRegistry::Register<ComponentDesigner>();
    DesignerRegistry::Register<ControlDesigner>();
}

}  // namespace

void DesignerDefaults::Ensure() {
    static std::once_flag once;
    std::call_once(once, RegisterAll);
}

}  // namespace System::ComponentModel::Design
