#include "Schema2.h"

#include "WiringDiagram.h"

namespace bench {

Schema2::Schema2() : ui::Form("Schema2", ui::Border::FixedToolWindow) {
    setCaption("Схема проведения эксперимента");
    setClientTwips(2145, 1755, 7815, 4875);

    Image1 = new ui::Image(this, "Image1", 480, 360, 6945, 3510);
    Image1->setBorder(true);
    Image1->setPicture(assets::wiringDiagram());
    // The box is a little larger than the diagram within its border: the
    // paper of the diagram fills the rest, not a strip of the window's grey.
    Image1->setBackColor(0x00FFFFFF);

    Command1 = new ui::CommandButton(this, "Command1", "OK", 3360, 4200, 1215, 495);
    Command1->setDesignFont("MS Sans Serif", 12, true);
    Command1->setFocus();
    connect(Command1, &ui::CommandButton::Click, this, &Schema2::Command1_Click);
}

void Schema2::Command1_Click() { Unload(); }

}  // namespace bench
