#pragma once
// The wiring diagram of the experiment, opened from the main menu.

#include "Controls.h"
#include "Form.h"

namespace bench {

class Schema2 : public ui::Form {
    Q_OBJECT
public:
    Schema2();

    ui::Image* Image1;
    ui::CommandButton* Command1;

    void Command1_Click();
};

}  // namespace bench
