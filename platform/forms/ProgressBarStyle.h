#pragma once
// How a progress bar shows its progress: in blocks, as one continuous part,
// or as a block that slides along the track while the amount is unknown.
namespace System::Windows::Forms {

enum class ProgressBarStyle : int { Blocks = 0, Continuous = 1, Marquee = 2 };

}  // namespace System::Windows::Forms
