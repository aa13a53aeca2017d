#pragma once
// The About window: the program's titles and credits, what it is for and what
// it needs, and the trigger of the hidden window on the developer's name.

#include <QDate>
#include <functional>

#include "Controls.h"
#include "Form.h"

namespace kv {
class Module1;
}

namespace info {

class About : public ui::Form {
    Q_OBJECT
public:
    explicit About(kv::Module1& m);

    // Where the load takes the current date from; tests put a fixed date in
    // place of the platform's. An empty function restores the platform's.
    static void setToday(std::function<QDate()> today);

    ui::Image* Image1;
    ui::Line* Line11;
    ui::Line* Line9;
    ui::Line* Line10;
    ui::Line* Line8;
    ui::Image* Image2[4];
    ui::Label* Label3;
    ui::Label* Label10;
    ui::Label* Label14;
    ui::Label* Label15;
    ui::Label* Label11;
    ui::Line* Line5;
    ui::Label* Label12;
    ui::Line* Line1;
    ui::Label* Label1;
    ui::Line* Line2;
    ui::Label* Label2;
    ui::Label* Label7;
    ui::Line* Line3;
    ui::Label* Label8;
    ui::Label* Label9;
    ui::Line* Line12;
    ui::MultiTextBox* Text1;
    ui::Line* Line4;
    ui::CommandButton* Command1;
    ui::Line* Line6;
    ui::Line* Line7;
    ui::Label* Label13;
    ui::Timer* Timer1;

    void Label2_DblClick();
    void Timer1_Timer();
    void Command1_Click();

protected:
    void Form_Load() override;

private:
    kv::Module1& m_;
};

}  // namespace info
