#pragma once
// The windows the benchmark times from the main menu, in the order of its
// table. Each is opened by the menu item of its snapshot recipe; a window whose
// item shows nothing yet is reported as not built and left out.

namespace benchmark {

inline constexpr const char* TimedWindows[] = {
    "Sel_Data", "Tech_Data", "Stend", "Schema2", "Schema", "About", "Work_Chrct", "Mech_Chrct", "Regl_Chrct",
};

}  // namespace benchmark
