#include "Warning.h"

namespace ui {

namespace {
constexpr std::uint32_t Yellow = 0x0000FFFF;
constexpr std::uint32_t Red = 0x000000FF;
}  // namespace

Warning::Warning(const WarningDesign& d) : Form(d.name, Border::FixedToolWindow) {
    setCaption(d.caption);
    setClientTwips(d.left, d.top, d.width, d.height);
    setBackColor(Yellow);

    Label1 = new Label(this, "Label1", d.labelLeft, d.labelTop, d.labelWidth, d.labelHeight);
    Label1->setCaption(d.message);
    Label1->setBackColor(Yellow);
    Label1->setForeColor(Red);
    Label1->setDesignFont("MS Sans Serif", 12, true);
    Label1->setAlignment(d.align);
    Label1->setWordWrap(true);

    Command1 = new CommandButton(this, "Command1", "OK", d.okLeft, d.okTop, 1215, 495);
    Command1->setDesignFont("MS Sans Serif", 12, true);
    Command1->setFocus();
    connect(Command1, &CommandButton::Click, this, &Warning::Command1_Click);
}

void Warning::Command1_Click() { Unload(); }

}  // namespace ui
