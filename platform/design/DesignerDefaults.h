#pragma once
// What the design layer adds to the component model's registries, once per
// process: the converter of Padding and the names of the forms layer's enums
// (DockStyle, AnchorStyles, BorderStyle, ...), which the component model
// cannot know as it sits below the forms layer; the two editors that
// properties name by text (the multi-line string editor and the list
// controls' string-collection editor); and the platform's own designers by
// their names. The design host and the smart-tag panel call Ensure(); a
// program that converts forms values without them calls it itself.
namespace System::ComponentModel::Design {

class DesignerDefaults {
public:
    // Registers everything once; thread-safe, cheap after the first call.
    static void Ensure();
};

}  // namespace System::ComponentModel::Design
