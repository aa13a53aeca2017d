#pragma once
// The texts that both windows of motor choice share the look of.

#include "Controls.h"

namespace selection {

// A label in MS Sans Serif 9.75 bold, the font of every heading, name and unit.
ui::Label* boldText(ui::Form* f, const QString& name, int left, int top, int width, int height,
                    const QString& caption, int index = -1);

// The button "OK" in MS Sans Serif 12 bold.
ui::CommandButton* okButton(ui::Form* f, int left, int top, int width, int height);

}  // namespace selection
