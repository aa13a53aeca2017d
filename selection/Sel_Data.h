#pragma once
// Choice of the motor under study: series ДПР, series ДПМ or the arbitrary
// type, and one of the five models of the series. Works on copies of the
// selection and commits them only on OK.

#include <array>
#include <cstdint>

#include "Controls.h"
#include "Form.h"

namespace kv {
class Module1;
}

namespace selection {

class Sel_Data : public ui::Form {
    Q_OBJECT
public:
    explicit Sel_Data(kv::Module1& m);

    // Working copies of the selection; MtrSel = Loc_Ser + row of the option.
    std::uint8_t MtrSel = 0;
    std::uint8_t Loc_Ser = 0;
    std::int16_t Fr_Dm = 0;

    ui::Label* Label1;
    ui::OptionButton* Option1;
    ui::OptionButton* Option2;
    ui::OptionButton* Option3;
    ui::OptionButton* Option4;
    ui::OptionButton* Option5;
    std::array<ui::Label*, 5> Label7;
    ui::Line* Line1;
    ui::Label* Label2;
    std::array<ui::Label*, 3> Label6;  // the marks of ДПР, ДПМ and the arbitrary type
    ui::Label* Label3;
    ui::Label* Label4;
    ui::Label* Label5;
    ui::CommandButton* Command1;

    void Label6_Click(std::int16_t Index);
    void option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void Command1_Click();

protected:
    void Form_Load() override;

private:
    void Fill_Names(const std::uint8_t& s);
    void Enbl_Opt(const std::int16_t& f);
    // Ticks mark `ticked` and blanks the two others.
    void Tick(int ticked);
    std::array<ui::OptionButton*, 5> Options() const;

    kv::Module1& m_;
};

}  // namespace selection
