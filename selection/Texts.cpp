#include "Texts.h"

namespace selection {

ui::Label* boldText(ui::Form* f, const QString& name, int left, int top, int width, int height,
                    const QString& caption, int index) {
    auto* l = new ui::Label(f, name, left, top, width, height, index);
    l->setDesignFont("MS Sans Serif", 9.75, true);
    l->setCaption(caption);
    return l;
}

ui::CommandButton* okButton(ui::Form* f, int left, int top, int width, int height) {
    auto* b = new ui::CommandButton(f, "Command1", "OK", left, top, width, height);
    b->setDesignFont("MS Sans Serif", 12, true);
    return b;
}

}  // namespace selection
