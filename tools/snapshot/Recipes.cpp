#include "Recipes.h"

namespace snapshot {

const std::vector<Recipe>& recipes() {
    using S = Step;
    static const std::vector<Recipe> rows{
        {"Sel_Data", "smnuSel", {}},
        {"Tech_Data", "smnuTECH", {}},
        // Needs reference data that the equations refuse, e.g. --free with Ms = Mh.
        {"Err_Data", "smnuTECH", {{"Tech_Data", S::Click, "Command1", ""}}},
        {"Schema2", "mnuSchem", {}},
        {"Stend", "mnuHarak", {}},
        {"Err_U", "mnuHarak", {{"Stend", S::Type, "Text1", "\b\b\b1000\r"}}},
        {"Err_Uz", "mnuHarak", {{"Stend", S::Type, "Text1", "\b\b\b-1\r"}}},
        {"Err_M", "mnuHarak", {{"Stend", S::Type, "Text2", "\b\b\b\b\b\b100000\r"}}},
        {"Err_Mz", "mnuHarak", {{"Stend", S::Type, "Text2", "\b\b\b\b\b\b-1\r"}}},
        {"Chrct_Wait", "smnuRab", {}},
        {"Work_Chrct", "smnuRab", {}},
        {"Mech_Chrct", "smnuMec", {}},
        {"Regl_Chrct", "smnuReg", {}},
        {"Schema", "MnuDPR", {}},
        {"About", "mnuAbout", {}},
        {"MyMind", "mnuAbout", {{"About", S::DoubleClick, "Label2", "", 7}}},
    };
    return rows;
}

const Recipe* findRecipe(const QString& window) {
    for (const auto& r : recipes())
        if (r.window == window) return &r;
    return nullptr;
}

}  // namespace snapshot
