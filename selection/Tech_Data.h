#pragma once
// The ten reference values of the current motor with their names, symbols
// and units; editable for the arbitrary type only, written back on OK.

#include <array>
#include <cstdint>

#include "Controls.h"
#include "Form.h"

namespace kv {
class Module1;
struct Eq_Verdict;
}  // namespace kv

namespace selection {

class Tech_Data : public ui::Form {
    Q_OBJECT
public:
    explicit Tech_Data(kv::Module1& m);

    // Row by row: caption, letter (Δ and letter in row 10), subscript, box, unit.
    // clang-format off
    ui::Label* Label6;  ui::Label* Label23; ui::Label* Label24; ui::TextBox* Uht;   ui::Label* Label12;
    ui::Label* Label2;  ui::Label* Label27; ui::Label* Label28; ui::TextBox* P2ht;  ui::Label* Label14;
    ui::Label* Label3;  ui::Label* Label30; ui::Label* Label31; ui::TextBox* nht;   ui::Label* Label15;
    ui::Label* Label4;  ui::Label* Label32; ui::Label* Label33; ui::TextBox* Mht;   ui::Label* Label16;
    ui::Label* Label1;  ui::Label* Label5;  ui::Label* Label11; ui::TextBox* Iht;   ui::Label* Label42;
    ui::Label* Label13; ui::Label* Label25; ui::Label* Label26; ui::TextBox* KPDht; ui::Label* Label43;
    ui::Label* Label7;  ui::Label* Label34; ui::Label* Label35; ui::TextBox* I0t;   ui::Label* Label17;
    ui::Label* Label8;  ui::Label* Label36; ui::Label* Label37; ui::TextBox* Mst;   ui::Label* Label18;
    ui::Label* Label9;  ui::Label* Label38; ui::Label* Label39; ui::TextBox* Utt;   ui::Label* Label19;
    ui::Label* Label10; ui::Label* Label40; ui::Label* Label29; ui::Label* Label41; ui::TextBox* dUsht;
    ui::Label* Label20;
    // clang-format on
    ui::Line* Line1;
    ui::Label* Label21;
    ui::Label* Label22;
    ui::CommandButton* Command1;

    void Command1_Click();

protected:
    void Form_Load() override;

private:
    void Lock_Data(const std::int16_t& f);
    std::array<ui::TextBox*, 10> Boxes() const;
    std::array<ui::Label*, 10> Captions() const;
    // For data that the equations are not defined for: the message that
    // names the model's reason.
    QString RefusalMessage(const kv::Eq_Verdict& v) const;

    kv::Module1& m_;
};

}  // namespace selection
