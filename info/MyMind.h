#pragma once
// The hidden joke window that the About window opens: a scratch card that
// the user rubs with the left button held; it closes itself.

#include <QPointer>

#include "Controls.h"
#include "Form.h"

namespace kv {
class Module1;
}

namespace info {

class MyMind : public ui::Form {
    Q_OBJECT
public:
    // `about` is the window that opened this one; the load unloads it.
    MyMind(kv::Module1& m, ui::Form* about);

    ui::Label* Label1;
    ui::Label* Label2;
    ui::Label* Label3;
    ui::Label* Label5;
    ui::Label* Label6;
    ui::Label* Label4;
    ui::Timer* Timer1;
    ui::Timer* Timer2;
    ui::Timer* Timer3;

    void Label4_MouseMove(int Button, int Shift, float X, float Y);
    void Timer1_Timer();
    void Timer2_Timer();
    void timer3_Timer();

protected:
    void Form_Load() override;

private:
    kv::Module1& m_;
    QPointer<ui::Form> about_;
};

}  // namespace info
