#pragma once
// The construction window: the drawing and description of series ДПР or ДПМ,
// as `Sch_Ser` names it when the window loads.

#include "Controls.h"
#include "Form.h"

namespace kv {
class Module1;
}

namespace info {

class Schema : public ui::Form {
    Q_OBJECT
public:
    explicit Schema(kv::Module1& m);

    ui::Image* Image1;
    ui::Image* Image2;
    ui::Label* Label1[2];
    ui::Label* Label2[2];
    ui::Label* Label3[2];
    // The callout numbers 1 to 5 over the paragraph.
    ui::Label* Label4[2];
    ui::Label* Label5[2];
    ui::Label* Label6[2];
    ui::Label* Label7[2];
    ui::Label* Label8[2];
    ui::CommandButton* Command1;

    void Command1_Click();

protected:
    void Form_Load() override;

private:
    void showSeries(int i);

    kv::Module1& m_;
};

}  // namespace info
