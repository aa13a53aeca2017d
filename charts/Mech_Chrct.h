#pragma once
// The mechanical characteristics: speed against shaft torque of the current
// motor at five supply voltages.

#include <QPointer>

#include "Controls.h"
#include "Form.h"
#include "Mech_Curves.h"

namespace kv {
class Module1;
}

namespace charts {

class Chrct_Wait;

class Mech_Chrct : public ui::Form {
    Q_OBJECT
public:
    // `wait` is the progress window whose bar the load widens and which it
    // unloads as its last step.
    Mech_Chrct(kv::Module1& m, Chrct_Wait* wait);

    ui::Shape* Shape1;
    ui::Line* Line1;  // torque axis
    ui::Line* Line2;  // speed axis
    ui::Line* Line3;
    ui::Line* Line4;
    ui::Line* Line5;
    ui::Line* Line6;
    ui::Line* Line7;
    ui::Line* Line8;
    ui::Line* Line9;
    ui::Line* Line10;
    ui::Line* Line11;
    ui::Line* Line12;
    ui::Line* Line13;
    ui::Line* Line14;
    ui::Line* Line15;
    ui::Line* Line16;
    ui::Line* Line17;
    ui::Label* Label9;
    ui::Label* Label10;
    ui::Label* Label11;
    ui::Label* Label12;
    ui::Label* Label13;
    ui::Label* Label14;
    ui::Label* Label15;
    ui::Label* Label16;
    ui::Label* Label17;
    ui::Label* Label18;
    ui::Label* Label4;
    ui::Label* Label5;
    ui::Label* Label6;
    ui::Label* Label7;
    ui::Label* Label8;
    ui::Label* Label3;
    ui::Label* Label1;
    ui::Label* Label2;
    ui::Line* Line18;
    ui::Line* Line19;
    ui::Line* Line20;
    ui::Line* Line21;
    ui::Line* Line22;
    ui::Label* Label19;
    ui::Label* Label20;
    ui::Label* Label21;
    ui::Label* Label22;
    ui::Label* Label23;
    ui::CommandButton* Command1;

    void Command1_Click();

protected:
    void Form_Load() override;

private:
    kv::Module1& m_;
    QPointer<Chrct_Wait> wait_;
};

}  // namespace charts
