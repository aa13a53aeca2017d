#pragma once
// How the snapshot tool reaches each window: the menu item of the main window
// that starts the path, then what a user does in the windows on the way.

#include <QString>
#include <vector>

namespace snapshot {

struct Step {
    enum Kind { Type, Click, DoubleClick };
    QString window;  // the step runs once this window is up
    Kind kind;
    QString control;  // design name, "Text1", "Label6(1)"
    QString text;     // Type: keys; '\r' is Enter, '\t' is Tab, '\b' is Backspace
    int times = 1;    // DoubleClick: how many
};

struct Recipe {
    QString window;
    QString menu;  // objectName of the Form1 menu item
    std::vector<Step> steps;
};

const std::vector<Recipe>& recipes();
const Recipe* findRecipe(const QString& window);

}  // namespace snapshot
