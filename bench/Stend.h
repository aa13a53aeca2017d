#pragma once
// The virtual test bench: the user sets the supply voltage and the shaft
// torque and reads the current and the speed, each with a scatter of +-2 %.

#include <cstdint>

#include "Controls.h"
#include "Form.h"

namespace kv {
class Module1;
}

namespace bench {

class Stend : public ui::Form {
    Q_OBJECT
public:
    explicit Stend(kv::Module1& m);

    ui::Image* Image1;
    ui::Line* Line2;
    ui::Line* Line4;
    ui::Line* Line1;
    ui::Line* Line3;
    ui::TextBox* Text1;
    ui::Label* Label1;
    ui::Label* Label3;
    ui::TextBox* Text2;
    ui::Label* Label2;
    ui::Label* Label4;
    ui::Label* Label5;
    ui::Label* Label6;
    ui::Label* Label8;
    ui::Label* Label7;
    ui::CommandButton* Command1;

    void Text1_KeyPress(int KeyAscii);
    void Text1_LostFocus();
    void Text2_KeyPress(int KeyAscii);
    void Text2_LostFocus();
    void Command1_Click();

protected:
    void Form_Load() override;

private:
    void Voltage_Rule();
    void Torque_Rule();
    void Meas_Upd();
    void ErrU_Show();
    void ErrUz_Show();
    void ErrM_Show();
    void ErrMz_Show();
    void Key_Press(int KeyAscii, void (Stend::*rule)());
    template <class Warning>
    void Refuse(ui::TextBox* field, const double& accepted);

    kv::Module1& m_;
    // True while the lost-focus handlers may apply their rule; false only
    // while a key press handles an Enter, so that Enter applies it once.
    std::int16_t Foc_Chk = 0;
};

}  // namespace bench
