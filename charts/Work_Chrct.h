#pragma once
// The working characteristics: current, input and shaft power, efficiency
// and speed of the current motor against its shaft torque at rated voltage.

#include <QPointer>

#include "Controls.h"
#include "Form.h"
#include "Work_Curves.h"

namespace kv {
class Module1;
}

namespace charts {

class Chrct_Wait;

class Work_Chrct : public ui::Form {
    Q_OBJECT
public:
    // `wait` is the progress window whose bar the load widens and which it
    // unloads as its last step.
    Work_Chrct(kv::Module1& m, Chrct_Wait* wait);

    ui::Shape* Shape1;
    // Torque axis.
    ui::Line* Line3;
    ui::Line* Line4;
    ui::Line* Line6;
    ui::Line* Line7;
    ui::Line* Line8;
    ui::Line* Line9;
    ui::Line* Line10;
    ui::Line* Line11;
    ui::Line* Line12;
    ui::Line* Line13;
    ui::Line* Line14;
    ui::Label* Label4;
    ui::Label* Label5;
    ui::Label* Label6;
    ui::Label* Label7;
    ui::Label* Label8;
    ui::Label* Label9;
    ui::Label* Label10;
    ui::Label* Label11;
    ui::Label* Label12;
    ui::Label* Label13;
    ui::Label* Label2;
    // Power (0), current (1) and efficiency (2) axes.
    ui::Line* Line1[3];
    ui::Line* Line19[3];
    ui::Line* Line20[3];
    ui::Line* Line21[3];
    ui::Line* Line22[3];
    ui::Line* Line23[3];
    ui::Label* Label16[3];
    ui::Label* Label17[3];
    ui::Label* Label18[3];
    ui::Label* Label19[3];
    ui::Label* Label20[3];
    ui::Label* Label15[3];
    ui::Line* Line26[3];
    // Speed axis.
    ui::Line* Line2;
    ui::Line* Line5;
    ui::Line* Line15;
    ui::Line* Line16;
    ui::Line* Line17;
    ui::Line* Line24;
    ui::Label* Label21;
    ui::Label* Label22;
    ui::Label* Label23;
    ui::Label* Label24;
    ui::Label* Label25;
    ui::Label* Label14;
    // Axis titles.
    ui::Label* Label3[3];
    ui::Label* Label34;
    ui::Label* Label32[2];
    ui::Label* Label33[2];
    ui::Label* Label1;
    // Legend.
    ui::Line* Line28;
    ui::Label* Label28;
    ui::Label* Label29;
    ui::Line* Line29;
    ui::Label* Label30;
    ui::Line* Line27;
    ui::Label* Label31;
    ui::Line* Line18;
    ui::Label* Label26;
    ui::Line* Line25;
    ui::Label* Label27;
    ui::CommandButton* Command1;

    void Command1_Click();

protected:
    void Form_Load() override;

private:
    kv::Module1& m_;
    QPointer<Chrct_Wait> wait_;
};

}  // namespace charts
